#!/usr/bin/env bash
# Delete with Confirm Deletions on: Yes removes the file from disk and from
# the file list.
source "$(dirname "$0")/lib.sh"

start_x
mkdir -p "$WORK/home"
printf 'first\n' >"$WORK/home/first.txt"
printf 'second\n' >"$WORK/home/second.txt"
printf 'third\n' >"$WORK/home/third.txt"
start_pelkora

choose_first_file
xdotool key --clearmodifiers Delete
question=$(wait_for_window "/first.txt")
activate_box "$question"
xdotool key --clearmodifiers Return
for _ in $(seq 50); do
  [[ -e "$WORK/home/first.txt" ]] || break
  sleep 0.1
done
[[ ! -e "$WORK/home/first.txt" ]] || fail "first.txt is still on disk"
[[ -e "$WORK/home/second.txt" ]] || fail "second.txt went too"
# One press, one command: no second question follows the answer.
sleep 0.5
if xdotool search --onlyvisible --name '/first.txt$' >/dev/null 2>&1; then
  fail "one Delete press asked about first.txt twice"
fi

# The list was read again: its first entry is now second.txt. Asked about
# it, answer No.
choose_first_file
xdotool key --clearmodifiers Delete
question=$(wait_for_window "/second.txt")
activate_box "$question"
xdotool key --clearmodifiers Escape
wait_until_gone "/second.txt"
[[ -e "$WORK/home/second.txt" ]] || fail "No deleted second.txt"
kill -0 "$APPPID" 2>/dev/null || fail "pelkora ended"
echo "PASS: Yes deleted first.txt from disk and list; No kept second.txt"
