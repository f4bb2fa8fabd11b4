#!/usr/bin/env bash
# The caption is a live clock, and it follows a change on the Title tab at once.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora
first=$(xdotool getwindowname "$WINDOW")
for _ in $(seq 50); do
  second=$(xdotool getwindowname "$WINDOW")
  [[ $second != "$first" ]] && break
  sleep 0.1
done
[[ $first == "Pelkora - "* ]] || fail "the caption is '$first'"
[[ $first != "$second" ]] || fail "the caption did not change: '$first'"

activate
press_for_menu alt+o
xdotool key --clearmodifiers p
wait_for_dialog "the Preferences window"
# To the Title tab, then its first box, "Display Pelkora in the Title", off.
xdotool key --clearmodifiers ctrl+Tab ctrl+Tab
sleep 0.2
xdotool key --clearmodifiers Tab space
for _ in $(seq 50); do
  changed=$(xdotool getwindowname "$WINDOW")
  [[ $changed != Pelkora* ]] && break
  sleep 0.1
done
[[ $changed != Pelkora* && -n $changed ]] || fail "the caption did not follow the Title tab: '$changed'"
echo "PASS: '$first' then '$second', then '$changed'"
