#!/usr/bin/env bash
# play_test.sh QUORVEX: plays the real program on a display of its own, and judges by the screen and the saved bytes.
set -euo pipefail
source "$(dirname "$0")/desktop.sh"
quorvex=$(realpath "$1")
new_game_as_white=1 save=3 open=4
start_desktop

step "The program opens on the start position"
start_program "$quorvex"
await board_shows "$(board_after)"

step "A new game: the book answers 1. e4"
choose $new_game_as_white
play e2 e4
await has_colour blue
after_book=$(board_on_screen)
[[ $after_book != "$(board_after 52 36)" ]]
evaluations_are_blank

step "The search answers 2. Ke2"
play e1 e2
await board_has 60 .
await has_colour blue
after_search=$(board_on_screen)
await evaluations_are_shown

step "One step back it is not our turn, and the first click after the box lands"
press_button '<'
await lacks_colour blue
tap d2
await_dialog Quorvex
answer Return
press_button '<'
await board_shows "$after_book"

step "The saved file holds the game that was on the screen"
choose $save
await_dialog Enregistrer
xdotool type "$PWD/partie"
answer Return
await test -e partie.qvx
read_game partie.qvx
[[ $header == '1 2 4' && ${moves[*]:0:2} == '52 36' && ${moves[*]:4:2} == '60 52' ]]
[[ $(board_after "${moves[@]:0:4}") == "$after_book" && $(board_after "${moves[@]}") == "$after_search" ]]
quit_program

step "A second run opens it and steps through it"
start_program "$quorvex"
choose $open
await_dialog Ouvrir
xdotool type "$PWD/partie"
answer Return
await board_shows "$after_book"
press_button '>>'
await board_shows "$after_search"
press_button '<'
press_button '<'
await board_shows "$after_book"

step "Two quick taps are two taps"
tap g1 --repeat 2 --delay 20
tap a2
await has_colour red

step "Playing on replaces the rest of the game, and saving replaces the file"
tap a3
await has_colour blue
cp partie.qvx earlier
choose $save
await_dialog Enregistrer
xdotool type "$PWD/partie"
xdotool key Return
await_dialog Quorvex
answer alt+o
await not cmp --silent partie.qvx earlier
read_game partie.qvx
[[ $header == '1 4 4' && ${moves[*]:4:2} == '48 40' ]]
await board_shows "$(board_after "${moves[@]}")"
quit_program

step "Nothing else was written"
[[ ! -e $HOME/.config ]]
