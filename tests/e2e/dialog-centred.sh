#!/usr/bin/env bash
# Dialogs centre their outer frame, title bar included, on the screen once the
# window manager has framed them.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')

# expect_centred WHAT: DIALOG's frame lies in the middle of the screen, to a pixel.
expect_centred() {
  local left top width height want_left want_top
  read -r left top width height < <(frame_geometry_of "$DIALOG")
  want_left=$(((screen_width - width) / 2)) want_top=$(((screen_height - height) / 2))
  ((left - want_left <= 1 && want_left - left <= 1)) || fail "$1: the frame's left is $left, not $want_left"
  ((top - want_top <= 1 && want_top - top <= 1)) || fail "$1: the frame's top is $top, not $want_top"
  echo "$1: ${width}x${height} at $left,$top"
}

# open_from MENU-KEY ITEM-KEY WHAT
open_from() {
  activate
  press_for_menu "alt+$1"
  xdotool key --clearmodifiers "$2"
  wait_for_dialog "$3"
}

open_from o p "the Preferences window"
expect_centred "the Preferences window"
xdotool key --clearmodifiers Escape
wait_until_active_after "$DIALOG"
open_from f n "the New File dialog"
expect_centred "the New File dialog"
xdotool key --clearmodifiers Escape
echo "PASS: the dialogs are centred by their outer frames"
