#!/usr/bin/env bash
# Previews of many files in a folder on a disk that hangs (a preloaded shim
# holds the calls under it while a flag file exists) take only a few of the
# reading threads: the folder above, on the same disk, still lists.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/hang-lib.sh"

start_x
mkdir -p "$HUNG"
for i in $(seq -w 1 42); do
  printf 'text %s\n' "$i" >"$HUNG/file-$i.txt"
done
printf 'above\n' >"$WORK/home/above.txt"
start_pelkora

choose_first_file
hang
# Each file chosen in turn starts a preview that hangs.
xdotool key --clearmodifiers --delay 60 $(printf 'Down %.0s' $(seq 41))
wait_until_held "the previews"

# Up to the folder above from the directory list: its last row is the
# folder shown, the one before it the folder above.
xdotool mousemove --window "$WINDOW" 100 120 click 1
sleep 0.2
xdotool key --clearmodifiers End Up Return
sleep 1
choose_first_file
xdotool key --clearmodifiers Delete
question=$(wait_for_window "/above.txt")
xdotool windowactivate --sync "$question" >/dev/null 2>&1 || true
sleep 0.2
xdotool key --clearmodifiers Escape
sleep 0.3
rm "$PELKORA_HANG_FLAG"
[[ -e "$WORK/home/above.txt" ]] || fail "No deleted above.txt"
kill -0 "$APPPID" 2>/dev/null || fail "pelkora ended"
echo "PASS: the folder above a hung one listed while 41 previews hung"
