#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# completion/tsurphu.bash, sourced into bash and asked as bash asks it
# (COMP_WORDS, COMP_CWORD): commands, subcommands, each command's options,
# the formats of each export and the traditions.  Where the commands are
# built, it offers every command and option of the program's help, and no
# option that a command of the program lacks.
. "$(dirname "$0")/lib.sh"

# shellcheck source=/dev/null
source "$TSURPHU_SOURCE/completion/tsurphu.bash"
complete -p tsurphu | grep -- '-F _tsurphu tsurphu$' >/dev/null || fail "the completion is not registered for tsurphu"

# The candidates for the command line "$@", the last word being completed,
# sorted, on one line.
complete_line() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _tsurphu tsurphu "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | xargs
}
check() {
    local expected=$1
    shift
    complete_line "$@" | expect_eq "completion of [$*]" "$expected"
}

check "calendar date export help losar month new-years observances print serve western year" tsurphu ""
check "new-years" tsurphu ne
check "--help --version" tsurphu --
check "days events" tsurphu export ""
check "events" tsurphu export e
check "--anniversaries --compare --help --json --lang --output --short --tradition" tsurphu date --
check "--anniversaries --compare --help --lang --output --short --tradition" tsurphu date 2026-02-18 --json --
check "--anniversaries --delayed --help --intercalary --json --lang --output --royal --tradition" tsurphu western 2026 5 10 --
check "--anniversaries --help --json --lang --output --royal --tradition" tsurphu western 2026 5 10 --intercalary --
check "--anniversaries --help --json --lang --output --royal --tradition" tsurphu western 2026 5 10 --delayed --
check "--anniversaries --compare --help --json --lang --monday --output --tradition" tsurphu month --
check "--anniversaries --compare --help --json --lang --monday --output --tradition -3" tsurphu month -
check "--help --json --lang --lunar --monday --output --tradition" tsurphu year 2026 --
check "--compare --help --json --lang --output --royal --tradition" tsurphu losar 2026 --
check "--anniversaries --compare --help --json --lang --short" tsurphu date -o day.txt --tradition phugpa --
check "--dir --help" tsurphu calendar 2013 2014 --
check "--dir --help" tsurphu new-years 2013 --
check "--format --from --help --lang --output --tibetan-year --to --tradition --year" tsurphu export days --
check "--anniversaries --format --from --help --lang --only --output --tibetan-year --to --tradition --year" tsurphu export events --
check "festivals" tsurphu export events --only f
check "anniversaries" tsurphu observances --only a
check "losar,festivals" tsurphu export events --year 2026 --only losar,f
check "losar,25 losar,29" tsurphu export events --only losar,2
check "--from --help --lang --output --tibetan-year --to --tradition --year" tsurphu export days --format csv --
check "--almanac --anniversaries --embed-font --font --format --help --lang --mark-today --monday --output --paper --tibetan-year --tradition" tsurphu print 2026 --
check "letter" tsurphu print 2026 --paper l
check "--help --listen --per-client --public-url --quiet --threads" tsurphu serve --
check "--help --per-client --public-url --quiet --threads" tsurphu serve --listen 127.0.0.1:8080 --
check "csv jsonl" tsurphu export days --format ""
check "jsonl" tsurphu export days --format j
check "csv ics json" tsurphu export events --format ""
check "json" tsurphu export events --year 2026 --format js
check "csv ics json" tsurphu export events --format = ""
check "ics" tsurphu export events --format = i
check "phugpa tsurphu" tsurphu date --tradition ""
check "phugpa" tsurphu losar 2026 2030 --tradition p
check "bo en" tsurphu date --lang ""
check "bo" tsurphu month --lang b
check "bo en en+bo" tsurphu export events --lang ""
check "bo en" tsurphu export days --lang ""
check "tsurphu" tsurphu export days --tradition = ts
check "calendar date export help losar month new-years observances print serve terms western year" tsurphu help ""
check "days events" tsurphu help export ""
check "" tsurphu date 2026-02-18 ""
check "" tsurphu export days --year ""

# Files and folders for --output and --dir.
mkdir -p "$work/files/out-dir"
touch "$work/files/out-file.csv"
check "$work/files/out-dir $work/files/out-file.csv" tsurphu export days --output "$work/files/out"
check "$work/files/out-dir $work/files/out-file.csv" tsurphu date -o "$work/files/out"
check "$work/files/out-dir" tsurphu calendar 2013 --dir "$work/files/out"

# The program's own commands and options, where it has them.
if [[ $TSURPHU_COMMANDS == 1 ]]; then
    . "$(dirname "$0")/help.sh"
    offered_commands=" $(complete_line tsurphu "") "
    while IFS= read -r c; do
        first=${c%% *}
        [[ $offered_commands == *" $first "* ]] || fail "the completion does not offer the command $first"
        # shellcheck disable=SC2086
        offered=" $(complete_line tsurphu $c --) "
        program=" $(program_options "$c" | xargs) "
        for o in $program; do
            [[ $offered == *" $o "* ]] || fail "the completion does not offer $o for $c"
        done
        for o in $offered; do
            [[ $program == *" $o "* ]] || fail "the completion offers $o for $c, which the program lacks"
        done
    done < <(program_commands)
fi
echo "completion: all checks passed"
