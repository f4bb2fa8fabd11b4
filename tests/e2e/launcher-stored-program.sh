#!/usr/bin/env bash
# A program added to the stored programs starts from there with a
# double-click.
source "$(dirname "$0")/launcher-lib.sh"
make_recorder
mkdir -p "$WORK/home"
cp "$RECORDER" "$WORK/home/tool"
start_x
start_pelkora
activate
click_at "$(first_file_row)"
xdotool key --clearmodifiers alt+a
sleep 0.5
# The new entry is selected; one click clears its mark, the double-click's
# first click sets it again.
click_at "$(first_stored_row)"
sleep 0.6
double_click_at "$(first_stored_row)"
run=$(recorded_run)
[[ "$run" == "/" ]] || fail "the stored program ran as: $run"
echo "PASS: the stored program started from the list"
