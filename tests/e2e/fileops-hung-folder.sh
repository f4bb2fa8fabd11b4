#!/usr/bin/env bash
# A folder on a disk that hangs (a preloaded shim holds the calls under it
# while a flag file exists): Delete and Rename there wait for the disk
# without stopping the window, whose caption clock goes on ticking; the
# delete applies once the disk answers, and SIGTERM during the hung rename
# ends the program within 2 s, the rename never made.
source "$(dirname "$0")/lib.sh"
SHIM=${2:?usage: $0 PATH-TO-PELKORA PATH-TO-HANG-SHIM}
HUNG="$WORK/home/hung"
export PELKORA_HANG_FOLDER="$HUNG" PELKORA_HANG_FLAG="$WORK/hang"

# As lib.sh starts it, but in the folder that hangs, with the shim.
launch_pelkora() {
  export HOME="$WORK/home"
  unset XDG_CONFIG_HOME XDG_RUNTIME_DIR QT_QPA_PLATFORM
  (cd "$HUNG" && LD_PRELOAD="$SHIM" exec "$PELKORA") >"$WORK/pelkora.log" 2>&1 &
  APPPID=$!
}

# hang: from now on the calls under the folder wait.
hang() {
  rm -f "$PELKORA_HANG_FLAG.held"
  touch "$PELKORA_HANG_FLAG"
}

# wait_until_held WHAT: waits until a call of the program hangs.
wait_until_held() {
  for _ in $(seq 100); do
    [[ -e "$PELKORA_HANG_FLAG.held" ]] && return 0
    sleep 0.1
  done
  fail "$1 never reached the disk"
}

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
