#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# man/tsurphu.1: groff and man find nothing to warn about, it carries the
# project's version, and it documents every command, option, format,
# tradition, menu and explorer key, file, the range, the exit statuses and
# the environment.  Where the commands are built, every command and option
# the program's help lists is in the page too.
. "$(dirname "$0")/lib.sh"

page=$TSURPHU_SOURCE/man/tsurphu.1
have groff || skip "groff not found"

# Page $1 of section $2: groff and man (as lintian reads manual pages) find
# nothing to warn about, and its .TH line names the version.
check_page() {
    local page=$1 section=$2 warnings
    warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff -man -ww -z $page failed: $warnings"
    [[ -z $warnings ]] || fail "groff -man -ww -z $page: $warnings"
    if have man; then
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [[ -z $warnings ]] || fail "man --warnings $page: $warnings"
    fi
    grep -q "^\.TH TSURPHU $section \"[0-9-]*\" \"tsurphu $TSURPHU_VERSION\" " "$page" ||
        fail "the .TH line of $page does not name version $TSURPHU_VERSION"
}
check_page "$page" 1

# The page as text, on lines long enough that nothing is hyphenated.
text=$(groff -man -Tascii -rLL=2000n -P-c -P-b -P-u "$page" 2>/dev/null)
mentions() {
    local t
    for t in "$@"; do
        grep -qF -- "$t" <<<"$text" || fail "the manual page does not mention \"$t\""
    done
}
mentions "tsurphu date [YYYY-MM-DD] [--json] [--compare] [--short] [--anniversaries file] [--tradition tradition] [--output file]" \
    "tsurphu western year month day [--intercalary|--delayed] [--royal] [--json] [--tradition tradition] [--output file]" \
    "tsurphu month [YYYY-MM] [-3] [--monday] [--json] [--compare] [--tradition tradition] [--output file]" \
    "tsurphu year [year] [--monday] [--lunar] [--json] [--tradition tradition] [--output file]" \
    "tsurphu losar [from [to]] [--royal] [--json] [--compare] [--tradition tradition] [--output file]" \
    "tsurphu calendar from [to] [--dir dir]" "tsurphu new-years from [to] [--dir dir]" \
    "tsurphu export days span [--format csv|jsonl] [--output file]" \
    "tsurphu export events span [--format ics|csv|json] [--only kinds] [--output file]" \
    "tsurphu help terms" \
    "tsurphu print {year | --tibetan-year year} [--paper a4|letter] [--monday] [--mark-today] [--output file]" "tsurphu help [command]" "tsurphu --help|--version" \
    "--tradition tsurphu|phugpa" "-o, --output file" \
    "--from YYYY-MM-DD --to YYYY-MM-DD" "--year year" "--tibetan-year year"
mentions "1      Set epoch" "2      Print calendar" "3      Calendar cycle" "4      Run search test" \
    "5      Calculate New Years" "9      Finish"
for key in N T P M Y R E; do
    grep -qE "^ +$key +[a-z]" <<<"$text" || fail "the manual page does not describe the explorer's key $key"
done
mentions "Scripted use" "each byte is a key press" "ts_NNNN.txt" "years.dat" "report.dat" "CR LF" \
    "Tibetan years 1853 to 9999" "9 February 1853 to 22 September 10000"
mentions "EXIT STATUS" "ENVIRONMENT" "EXAMPLES" "TZ" "NO_COLOR" "SOURCE_DATE_EPOCH" \
    "TSURPHU_TRADITION" "GLOSSARY" "SEE ALSO"
# The calendar files take no tradition: the synopsis offers none.
grep -qE "tsurphu (calendar|new-years) .*--tradition" <<<"$text" &&
    fail "the synopsis offers --tradition to calendar or new-years"
for status in 0 1 2; do
    sed -n '/^EXIT STATUS/,/^ENVIRONMENT/p' <<<"$text" | grep -E "^ +$status +[A-Z]" >/dev/null ||
        fail "EXIT STATUS does not describe status $status"
done

# The program's own help, where it has commands: each command it lists
# and each option of each command is in the page.
if [[ $TSURPHU_COMMANDS == 1 ]]; then
    . "$(dirname "$0")/help.sh"
    while IFS= read -r c; do
        mentions "tsurphu $c "
        for o in $(program_options "$c"); do mentions "$o"; done
    done < <(program_commands)
    # Every term of `help terms`, with its text, in the GLOSSARY.
    glossary=$(sed -n '/^GLOSSARY/,/^[A-Z]/p' <<<"$text" | tr -s ' \n' '  ')
    terms=$("$TSURPHU_PROGRAM" help terms | tail -n +2)
    while IFS= read -r name; do
        [[ -z $name || $name == " "* ]] && continue
        body=$(awk -v n="$name" '$0 == n {on = 1; next} on && /^$/ {exit} on' <<<"$terms" | tr -s ' \n' '  ')
        grep -qF -- "$name ${body# }" <<<"$glossary" || fail "GLOSSARY lacks \"$name\" as help terms gives it"
    done <<<"$terms"
fi
echo "manual page: all checks passed"

# --- man/tsurphu.3, the C interface ------------------------------------------------
page3=$TSURPHU_SOURCE/man/tsurphu.3
check_page "$page3" 3
text3=$(groff -man -Tascii -rLL=2000n -P-c -P-b -P-u "$page3" 2>/dev/null)
names=$(sed -n '/^NAME/,/^LIBRARY/p' <<<"$text3")
for f in $(c_functions); do
    grep -qF "$f" <<<"$names" || fail "tsurphu.3 does not name $f in its NAME section"
    grep -qF "$f(" <<<"$text3" || fail "tsurphu.3 does not declare $f"
done
