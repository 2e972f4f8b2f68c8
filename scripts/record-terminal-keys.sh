#!/usr/bin/env bash
# Records the bytes a terminal emulator sends for keys and mouse clicks, with the modes the
# program sets (ESC-prefixed Alt, SGR mouse, bracketed paste): runs the terminal under Xvfb,
# types with xdotool and prints one line per input, "name<TAB>bytes" (\e for ESC, \xNN for
# other bytes outside printable ASCII).
#
#   scripts/record-terminal-keys.sh xterm|xterm-mse|xterm-nomodes|urxvt|st|mlterm|vte|tmux|tmux-xterm
#
# xterm-mse is xterm with metaSendsEscape; xterm-nomodes is xterm as it comes, without the
# program's modes (Alt+letter as an 8-bit meta byte). vte is sakura. tmux runs in an xterm with
# metaSendsEscape, tmux-xterm in one as it comes (tmux does not pass mode 1036 on).
# Needs xterm, xvfb, xdotool, and rxvt-unicode, stterm, mlterm or sakura for those.
set -euo pipefail
terminal=${1:?terminal}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

modes='\033[?1036;1039h\033[?1000h\033[?1002h\033[?1006h\033[?2004h'
[ "$terminal" = xterm-nomodes ] && modes=''
# Appended to: a key that makes the terminal open a new pty (mlterm's Ctrl+F2) starts another
# recorder there, which takes the keys from then on.
recorder="printf '$modes'; stty raw -echo; touch $work/ready; exec cat >> $work/out"

Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

case $terminal in
xterm | xterm-nomodes) xterm -e sh -c "$recorder" & ;;
xterm-mse) xterm -xrm 'XTerm*metaSendsEscape: true' -e sh -c "$recorder" & ;;
urxvt) urxvt -e sh -c "$recorder" & ;;
st) stterm -e sh -c "$recorder" & ;;
mlterm) mlterm -e sh -c "$recorder" & ;;
vte) sakura -e "sh -c \"$recorder\"" & ;;
tmux) xterm -xrm 'XTerm*metaSendsEscape: true' \
    -e tmux -L "record$$" -f /dev/null new-session sh -c "$recorder" & ;;
tmux-xterm) xterm -e tmux -L "record$$" -f /dev/null new-session sh -c "$recorder" & ;;
*) echo "unknown terminal: $terminal" >&2; exit 2 ;;
esac
pid=$!
for _ in $(seq 100); do [ -e "$work/ready" ] && break; sleep 0.1; done
[ -e "$work/ready" ] || { echo "$terminal did not start" >&2; exit 1; }
window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
[ -n "$window" ] || window=$(xdotool search --sync --onlyvisible --name . | head -1)
xdotool mousemove --window "$window" 40 40
sleep 0.3

keys=(alt+a alt+x alt+o alt+shift+x alt+1 alt+0 alt+minus alt+space
      Escape Tab shift+Tab BackSpace Return ctrl+a ctrl+z eacute odiaeresis)
for mod in "" shift+ ctrl+ alt+; do
    for n in $(seq 12); do keys+=("${mod}F$n"); done
    for k in Up Down Left Right Home End Insert Delete Prior Next; do keys+=("$mod$k"); done
done

# Each input is followed by Ctrl+\ (0x1C in raw mode), which no other input sends.
for k in "${keys[@]}"; do
    xdotool key --delay 20 "$k" ctrl+backslash
done
clicks=("click 1" "click 3" "click 4" "click 5")
for c in "${clicks[@]}"; do
    xdotool $c key ctrl+backslash
done
sleep 1

od -An -v -tx1 "$work/out" | tr -s ' \n' '\n\n' | sed '/^$/d' | {
    names=("${keys[@]}" "${clicks[@]/#/mouse }")
    i=0 bytes=''
    while read -r b; do
        if [ "$b" = 1c ]; then
            printf '%s\t%s\n' "${names[$i]:-?}" "$bytes"
            i=$((i + 1)) bytes=''
            continue
        fi
        v=$((16#$b))
        if [ "$b" = 1b ]; then
            bytes+='\e'
        elif [ "$v" -ge 33 ] && [ "$v" -le 126 ] && [ "$b" != 5c ]; then
            bytes+=$(printf "\\x$b")
        else
            bytes+="\\x$b"
        fi
    done
}
