#!/usr/bin/env bash
# The caption is a live clock, and it follows a change on the Title tab at once.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora
first=$(xdotool getwindowname "$WINDOW")
sleep 1.5
second=$(xdotool getwindowname "$WINDOW")
[[ $first == "Pelkora - "* ]] || fail "the caption is '$first'"
[[ $first != "$second" ]] || fail "the caption did not change: '$first'"

activate
xdotool key --clearmodifiers alt+o
sleep 0.3
xdotool key --clearmodifiers p
PREFS=
for _ in $(seq 50); do
  PREFS=$(xdotool search --onlyvisible --pid "$APPPID" --name '^Preferences$' 2>/dev/null | head -n1 || true)
  [[ -n "$PREFS" ]] && break
  sleep 0.1
done
[[ -n "$PREFS" ]] || fail "the Preferences window did not open"
sleep 0.3
# To the Title tab, then its first box, "Display Pelkora in the Title", off.
xdotool key --clearmodifiers ctrl+Tab ctrl+Tab
sleep 0.2
xdotool key --clearmodifiers Tab space
sleep 1.5
changed=$(xdotool getwindowname "$WINDOW")
[[ $changed != Pelkora* && -n $changed ]] || fail "the caption did not follow the Title tab: '$changed'"
echo "PASS: '$first' then '$second', then '$changed'"
