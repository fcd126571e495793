# SPDX-License-Identifier: MIT
# What the built program's help says (sourced; needs lib.sh): its commands
# and the long options of each, for the checks of the manual page and the
# completion against the program.

# The commands the program lists, with the subcommands of export as
# "export days" and "export events".
program_commands() {
    local c s
    for c in $(help_commands "$TSURPHU_PROGRAM" --help); do
        [[ $c == help ]] && continue
        local subs
        subs=$(help_commands "$TSURPHU_PROGRAM" "$c" --help)
        if [[ -n $subs ]]; then
            for s in $subs; do echo "$c $s"; done
        else
            echo "$c"
        fi
    done
}

# The names in the "Subcommands:" part of the help of "$@".
help_commands() {
    "$@" </dev/null 2>/dev/null | awk '/^[A-Za-z ]*[Ss]ubcommands:/ { on = 1; next }
        on && /^  [a-z]/ { print $1; next }
        on && /^[^ ]/ { on = 0 }'
}

# The long options of command "$1" ("export days" for a subcommand).
program_options() {
    # shellcheck disable=SC2086
    "$TSURPHU_PROGRAM" $1 --help </dev/null 2>/dev/null | grep -oE -- '--[a-z][a-z-]*' | sort -u
}
