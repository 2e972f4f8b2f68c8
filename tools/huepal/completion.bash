# bash completion for huepal: its commands, each command's options, the names an option takes
# and file names where a file is asked. The commands and options come from huepal's own help,
# so that they stay those of the huepal being completed.

# The words of huepal's help that stand for the commands ("  export   write ...").
_huepal_commands() {
    "$1" --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z]*\) .*/\1/p'
}

# The options that the help of one command names.
_huepal_options() {
    "$1" "$2" --help 2>/dev/null | grep -o -- '\(^\|[^A-Za-z0-9-]\)--\?[a-z][a-z-]*' |
        sed 's/^[^-]*//' | sort -u
}

_huepal() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local program=${COMP_WORDS[0]} values= at=1
    COMPREPLY=()
    # --variant, which every command takes, may come before the command.
    while [[ $at -lt $COMP_CWORD && ${COMP_WORDS[at]} == --variant* ]]; do
        [[ ${COMP_WORDS[at]} == --variant ]] && ((at++))
        ((at++))
    done
    local command=${COMP_WORDS[at]}
    if [[ $COMP_CWORD -eq $at && $prev != --variant ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_huepal_commands "$program") --help --version -V --variant" -- "$cur")
        return
    fi
    case $prev in
        --palette) values="AllColor AllBlackWhite AllMonochrome AllOther_3 0 1 2 3" ;;
        --screen)
            values="about windows dialogs gray-dialog blue-dialog cyan-dialog colors menus blue-window gray-window cyan-window windows-menu gray-history blue-history cyan-history gray-cluster blue-cluster cyan-cluster gray-pressed blue-pressed cyan-pressed stacked file-dialog specimens"
            [[ ${COMP_WORDS[1]} == diff ]] && values="$values all"
            ;;
        --render) values="svg html" ;;
        --format)
            values="svg html ansi cells"
            [[ $command == import ]] && values="cfg text"
            [[ $command == check ]] && values="text json"
            [[ $command == map ]] && values="text json"
            ;;
        --screen-mode) values="0003 0103 0002 0102 0007" ;;
        --selector) values="AllColor AllBlackWhite AllMonochrome AllOther_3 0 1 2 3 -1" ;;
        --size) values="80x25 80x50" ;;
        --adapter) values="color bw mono" ;;
        --vision) values="normal protanopia deuteranopia tritanopia achromatopsia all" ;;
        --colors) values="16 256 24bit" ;;
        --terminal-palette)
            values="vga xterm tango linux windows macos solarized-dark"
            [[ $command == check || $command == gallery ]] && values+=" all"
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -W "$values" -- "$cur"; compgen -f -- "$cur")
            return
            ;;
        --focus) values="groups items" ;;
        --variant) values="x huedemo" ;;
        --menu) values="system Demo Windows Options" ;;
        --min-ratio | --inactive-ratio | --merge-distance | --group | --item | --at) return ;;
        --baseline | -o)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return
            ;;
    esac
    if [[ -n $values ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$values" -- "$cur")
    elif [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_huepal_options "$program" "$command") --help" -- "$cur")
    else
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}

complete -F _huepal huepal
