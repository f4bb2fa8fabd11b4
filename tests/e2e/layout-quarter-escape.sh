#!/usr/bin/env bash
# Esc quits from the quarter layout, where the Quit button lies outside the window.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora
activate
choose_screen_size q
read -r _ _ width height < <(frame_geometry)
[[ $width -eq 418 && $height -eq 331 ]] || fail "the quarter layout's frame is ${width}x${height}"
activate
xdotool key --clearmodifiers Escape
expect_exit "after Esc in the quarter layout"
echo "PASS: Esc ended the program from the quarter layout"
