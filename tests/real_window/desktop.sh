# shellcheck shell=bash disable=SC2034
# A virtual desktop, and a player's hands and eyes on it.

step() { echo "== $1"; }
not() { ! "$@"; }

# await COMMAND...: waits until the command succeeds.
await() {
    local deadline=$((SECONDS + 40))
    until "$@"; do
        if ((SECONDS > deadline)); then
            echo "Waited in vain for: $*"
            return 1
        fi
        sleep 0.02
    done
}

stop_desktop() {
    local job
    for job in $(jobs -p | tac); do { kill "$job" && wait "$job"; } 2>/dev/null || true; done
    rm -rf "$scratch"
}

start_desktop() {
    scratch=$(mktemp -d)
    cd "$scratch" || exit
    trap stop_desktop EXIT
    unset WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_CURRENT_DESKTOP "${!QT_@}"
    export HOME=$scratch XDG_RUNTIME_DIR=$scratch

    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 3>display &
    await test -s display
    export DISPLAY
    DISPLAY=:$(<display)
    openbox --sm-disable --startup "touch $scratch/managed" &>/dev/null &
    await test -e managed
}

# --- Windows

active_window() { xdotool getactivewindow 2>/dev/null; }
main_is_active() { [[ $(active_window) == "$window" ]]; }

# Whether the active window is a new one, whose title starts so.
is_active() {
    local active
    active=$(active_window) && [[ $active != "$window" && $(xdotool getwindowname "$active" 2>/dev/null) == "$1"* ]]
}

await_dialog() { await is_active "$1"; }

answer() {
    xdotool key "$1"
    await main_is_active
}

start_program() {
    "$1" &
    program=$!
    window=none
    await is_active Quorvex
    window=$(active_window)
    await find_board
}

# Fails unless the program exits with status 0.
quit_program() {
    xdotool key alt+F4
    wait "$program"
}

# --- Hands

click() { xdotool mousemove --window "$window" "$1" "$2" click "${@:3}" 1; }

# choose N: the N-th item of the menu "Fichier".
choose() {
    click 20 8
    await menu_is_open
    for ((item = 0; item < $1; ++item)); do xdotool key Down; done
    xdotool key Return
}

press_button() {
    declare -A left=(['<<']=28 ['<']=88 ['>']=152 ['>>']=212)
    click "${left[$1]}" $((board_top - 60))
}

# tap SQUARE [CLICK OPTIONS], with white at the bottom.
tap() {
    local column=$(($(printf %d "'${1:0:1}") - 97)) row=$((8 - ${1:1:1}))
    click $((column * 30 + 15)) $((board_top + row * 30 + 15)) "${@:2}"
}

play() {
    tap "$1"
    tap "$2"
}

# --- Eyes

look() { import -silent -window "$window" png:- | convert - "$@"; }

# The height of the menu bar is the toolkit's, so the board is found by its dark squares.
find_board() {
    [[ $(look -fill black +opaque 'rgb(0,128,128)' -format %@ info: 2>/dev/null) =~ ^239x239\+1\+([0-9]+)$ ]] || return
    board_top=$((BASH_REMATCH[1] - 1))
}

look_at_board() { look -crop "240x240+0+$board_top" +repage "$@"; }

# The number of colours on the board once all but that one are painted black.
colours_left() { look_at_board -fill black +opaque "$1" -format %k info:; }
has_colour() { [[ $(colours_left "$1") == 2 ]]; }
lacks_colour() { [[ $(colours_left "$1") == 1 ]]; }
menu_is_open() { [[ $(look -format '%[hex:p{8,2}]' info:) == 0*80*80* ]]; }

colours_in_evaluations() { look -crop "110x14+48+$((board_top - 16))" -format %k info:; }
evaluations_are_blank() { [[ $(colours_in_evaluations) == 1 ]]; }
evaluations_are_shown() { [[ $(colours_in_evaluations) -gt 1 ]]; }

# A letter a square, from a8 to h1, by the colour where a piece has its foot: W, B or a dot.
board_on_screen() {
    look_at_board -define sample:offset=50x85 -sample 8x8 -depth 8 rgb:- | od -An -v -tx1 -w3 |
        sed 's/ ff ff ff/W/; s/ 00 00 00/B/; s/^ .*/./' | tr -d '\n'
}

board_shows() { [[ $(board_on_screen) == "$1" ]]; }
board_has() { [[ $(board_on_screen | cut -c $(($1 + 1))) == "$2" ]]; }

# --- Game files

# board_after FROM TO ...: what board_on_screen should give after these plain moves.
board_after() {
    local board=BBBBBBBBBBBBBBBB................................WWWWWWWWWWWWWWWW
    while (($# > 0)); do
        board=${board:0:$2}${board:$1:1}${board:$2+1}
        board=${board:0:$1}.${board:$1+1}
        shift 2
    done
    echo "$board"
}

# Sets header to "COLOUR POSITION COUNT", and moves to the from- and to-square of every half-move.
read_game() {
    header=$({ od -An -tu1 -N1 "$1" && od -An -td4 -j1 -N8 "$1"; } | xargs)
    read -ra moves < <(od -An -v -td4 -w16 -j9 "$1" | while read -r from to _; do echo "$from $to"; done | xargs)
}
