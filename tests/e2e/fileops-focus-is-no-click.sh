#!/usr/bin/env bash
# The file list getting the focus back when the window is activated again
# after a message box chooses no file: with Confirm Deletions off, deleting
# b.txt, then Delete again (the failure message, b.txt is gone), then Delete
# once more brings the message again and leaves a.txt alone.
source "$(dirname "$0")/lib.sh"

start_x
mkdir -p "$WORK/home"
printf 'A\n' >"$WORK/home/a.txt"
printf 'B\n' >"$WORK/home/b.txt"
start_pelkora
activate
xdotool key --clearmodifiers alt+d
sleep 0.2
# Into the file list's empty lower part (focus, no file chosen); the first
# End chooses the first file, the second the last: b.txt.
xdotool mousemove --window "$WINDOW" 319 190 click 1
sleep 0.2
xdotool key --clearmodifiers End
sleep 0.2
xdotool key --clearmodifiers End
sleep 0.2
xdotool key --clearmodifiers Delete
for _ in $(seq 50); do
  [[ -e "$WORK/home/b.txt" ]] || break
  sleep 0.1
done
[[ ! -e "$WORK/home/b.txt" ]] || fail "b.txt was not deleted"

xdotool key --clearmodifiers Delete
answer_box "Pelkora - File Deleteion"
xdotool key --clearmodifiers Delete
# The message shows once the command has run.
wait_for_window "Pelkora - File Deleteion" >/dev/null
[[ -e "$WORK/home/a.txt" ]] || fail "a.txt, which nobody chose, was deleted"
answer_box "Pelkora - File Deleteion"
kill -0 "$APPPID" 2>/dev/null || fail "pelkora ended"
echo "PASS: the focus coming back chose no file; a.txt stayed"
