# SPDX-License-Identifier: MIT
# bash completion for tsurphu, the Tibetan calendar calculator.
# Installed as share/bash-completion/completions/tsurphu; works on its own
# too (`source tsurphu.bash`), without the bash-completion package.

_tsurphu_commands="date western month year losar observances calendar new-years export print serve help"
_tsurphu_export_commands="days events"

# The options of a command ("export days" for a subcommand of export).
_tsurphu_options() {
    case $1 in
        "") echo "--help --version" ;;
        date) echo "--json --compare --short --anniversaries --tradition --lang --output --help" ;;
        western) echo "--intercalary --delayed --royal --json --anniversaries --tradition --lang --output --help" ;;
        month) echo "--json --compare -3 --monday --anniversaries --tradition --lang --output --help" ;;
        year) echo "--monday --lunar --json --tradition --lang --output --help" ;;
        losar) echo "--json --compare --royal --tradition --lang --output --help" ;;
        calendar | new-years) echo "--dir --help" ;;
        "export days")
            echo "--format --from --to --year --tibetan-year --output --tradition --lang --help" ;;
        "export events")
            echo "--format --only --from --to --year --tibetan-year --anniversaries --output --tradition --lang --help" ;;
        observances)
            echo "--only --from --to --year --tibetan-year --anniversaries --json --output --tradition --lang --help" ;;
        export) echo "--help" ;;
        print) echo "--tibetan-year --paper --monday --mark-today --output --tradition --lang --format --font --almanac --embed-font --anniversaries --help" ;;
        serve) echo "--listen --threads --per-client --public-url --quiet --help" ;;
        help) echo "--help" ;;
    esac
}

# Whether option $1 takes a value (the next word).
_tsurphu_takes_value() {
    case $1 in
        --tradition | --lang | --anniversaries | --embed-font | --font | --format | --only | --paper | --output | -o | --dir | --from | --to | --year | --tibetan-year | --listen | --threads | --per-client | --public-url) return 0 ;;
    esac
    return 1
}

_tsurphu() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    # "--format=cs": bash splits the word at "=" (COMP_WORDBREAKS).
    local option=""
    if [[ $cur == "=" ]]; then
        option=$prev
        cur=""
    elif [[ $prev == "=" ]] && ((COMP_CWORD > 1)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    elif _tsurphu_takes_value "$prev"; then
        option=$prev
    fi

    # The command so far, the options given and the arguments after it.
    local command="" word i skip=0
    local -a used=() args=()
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if ((skip)); then
            skip=0
            continue
        fi
        if [[ $word == "=" ]]; then
            skip=1
            continue
        fi
        if [[ $word == -* ]]; then
            [[ $word == -o ]] && used+=(--output) || used+=("$word")
            _tsurphu_takes_value "$word" && [[ ${COMP_WORDS[i + 1]} != "=" ]] && skip=1
            continue
        fi
        if [[ -z $command ]]; then
            command=$word
        elif [[ $command == export ]]; then
            command="export $word"
        else
            args+=("$word")
        fi
    done

    if [[ -n $option ]]; then
        case $option in
            --tradition) mapfile -t COMPREPLY < <(compgen -W "tsurphu phugpa" -- "$cur") ;;
            --paper) mapfile -t COMPREPLY < <(compgen -W "a4 letter" -- "$cur") ;;
            --lang)
                case $command in
                    "export events") mapfile -t COMPREPLY < <(compgen -W "en bo en+bo" -- "$cur") ;;
                    *) mapfile -t COMPREPLY < <(compgen -W "en bo" -- "$cur") ;;
                esac
                ;;
            --format)
                case $command in
                    "export days") mapfile -t COMPREPLY < <(compgen -W "csv jsonl" -- "$cur") ;;
                    "export events") mapfile -t COMPREPLY < <(compgen -W "ics csv json" -- "$cur") ;;
                    print) mapfile -t COMPREPLY < <(compgen -W "pdf html" -- "$cur") ;;
                    *) mapfile -t COMPREPLY < <(compgen -W "csv jsonl ics json" -- "$cur") ;;
                esac
                ;;
            --only)
                # A comma list: the kinds after the last comma.
                local head=""
                [[ $cur == *,* ]] && head=${cur%,*},
                mapfile -t COMPREPLY < <(compgen -P "$head" -W "losar festivals practice anniversaries 8 10 15 25 29 30" -- "${cur##*,}")
                compopt -o nospace 2>/dev/null || true
                ;;
            --output | -o | --embed-font | --font | --anniversaries)
                compopt -o filenames 2>/dev/null || true
                mapfile -t COMPREPLY < <(compgen -f -- "$cur")
                ;;
            --dir)
                compopt -o filenames 2>/dev/null || true
                mapfile -t COMPREPLY < <(compgen -d -- "$cur")
                ;;
        esac
        return 0
    fi

    if [[ $cur == -* ]]; then
        local candidates="" o u
        for o in $(_tsurphu_options "$command"); do
            for u in "${used[@]}"; do
                [[ $u == "$o" || $u == "$o="* ]] && continue 2
                # One half of a doubled month at a time.
                [[ $o == --intercalary && $u == --delayed ]] && continue 2
                [[ $o == --delayed && $u == --intercalary ]] && continue 2
            done
            candidates+=" $o"
        done
        mapfile -t COMPREPLY < <(compgen -W "$candidates" -- "$cur")
        return 0
    fi

    case $command in
        "") mapfile -t COMPREPLY < <(compgen -W "$_tsurphu_commands" -- "$cur") ;;
        export) mapfile -t COMPREPLY < <(compgen -W "$_tsurphu_export_commands" -- "$cur") ;;
        help)
            # "help COMMAND", "help terms", and "help export days|events".
            if ((${#args[@]} == 0)); then
                mapfile -t COMPREPLY < <(compgen -W "$_tsurphu_commands terms" -- "$cur")
            elif ((${#args[@]} == 1)) && [[ ${args[0]} == export ]]; then
                mapfile -t COMPREPLY < <(compgen -W "$_tsurphu_export_commands" -- "$cur")
            fi
            ;;
    esac
    return 0
}

complete -F _tsurphu tsurphu
