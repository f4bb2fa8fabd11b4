#!/usr/bin/env bash
# A folder on a disk that hangs (a preloaded shim holds the calls under it
# while a flag file exists): Delete and Rename there wait for the disk
# without stopping the window, whose caption clock goes on ticking; the
# delete applies once the disk answers, and SIGTERM during the hung rename
# ends the program within 2 s, the rename never made.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/hang-lib.sh"

# caption_ticks WHAT: the caption, a clock with seconds, changes.
caption_ticks() {
  local first second
  first=$(xdotool getwindowname "$WINDOW")
  sleep 1.5
  second=$(xdotool getwindowname "$WINDOW")
  [[ $first != "$second" ]] || fail "$1: the caption clock stopped at '$first'"
}

start_x
mkdir -p "$HUNG"
printf 'first\n' >"$HUNG/first.txt"
printf 'second\n' >"$HUNG/second.txt"
start_pelkora

choose_first_file
hang
xdotool key --clearmodifiers Delete
answer_box "/first.txt"
wait_until_held "the delete"
caption_ticks "a hung delete"
[[ -e "$HUNG/first.txt" ]] || fail "first.txt went while the disk hung"
rm "$PELKORA_HANG_FLAG"
for _ in $(seq 50); do
  [[ -e "$HUNG/first.txt" ]] || break
  sleep 0.1
done
[[ ! -e "$HUNG/first.txt" ]] || fail "the delete did not apply once the disk answered"

# The list was read again: second.txt comes first now.
choose_first_file
activate
press_for_menu alt+f
press_in_menu r
rename=$(wait_for_window "/second.txt")
activate_box "$rename"
hang
xdotool type --delay 20 renamed.txt
xdotool key --clearmodifiers Return
wait_until_held "the rename"
caption_ticks "a hung rename"
kill -TERM "$APPPID"
for _ in $(seq 20); do
  kill -0 "$APPPID" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$APPPID" 2>/dev/null; then
  fail "pelkora still runs 2 s after SIGTERM during a hung rename"
fi
wait "$APPPID" || fail "pelkora ended with status $?"
APPPID=
rm "$PELKORA_HANG_FLAG"
[[ -e "$HUNG/second.txt" && ! -e "$HUNG/renamed.txt" ]] || fail "the rename was made after the program ended"
echo "PASS: the clock ticked through a hung delete and a hung rename; SIGTERM ended the program"
