#!/usr/bin/env bash
# A blank caption is blank for the window manager too: the New File dialog's,
# and the main window's with the name, date and time all off.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora

# expect_blank WHAT ID: both caption properties hold an empty text.
expect_blank() {
  local net_wm_name wm_name
  net_wm_name=$(xprop -id "$2" _NET_WM_NAME)
  wm_name=$(xprop -id "$2" WM_NAME)
  [[ $net_wm_name =~ ^_NET_WM_NAME\(UTF8_STRING\)\ =\ *$ ]] || fail "$1: $net_wm_name"
  [[ $wm_name =~ ^WM_NAME\([A-Z_]+\)\ =\ *$ ]] || fail "$1: $wm_name"
  echo "$1: blank"
}

activate
press_for_menu alt+f
xdotool key --clearmodifiers n
wait_for_dialog "the New File dialog"
expect_blank "the New File dialog" "$DIALOG"
xdotool key --clearmodifiers Escape
wait_until_active_after "$DIALOG"

activate
press_for_menu alt+o
xdotool key --clearmodifiers p
wait_for_dialog "the Preferences window"
# On the Title tab: the name and the date off; once the clock has greyed the
# date choices, the week day group and then the time box follow.
xdotool key --clearmodifiers ctrl+Tab ctrl+Tab
sleep 0.2
xdotool key --clearmodifiers Tab space Tab space
sleep 1.5
xdotool key --clearmodifiers Tab Tab space
sleep 0.2
xdotool key --clearmodifiers Return
for _ in $(seq 50); do
  [[ -z $(xdotool getwindowname "$WINDOW") ]] && break
  sleep 0.1
done
expect_blank "the main window" "$WINDOW"
# Every tick writes the caption again.
sleep 1.2
expect_blank "the main window a tick later" "$WINDOW"
echo "PASS: blank captions are blank"
