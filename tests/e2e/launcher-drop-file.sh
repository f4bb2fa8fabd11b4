#!/usr/bin/env bash
# A file dragged from the file list and dropped on the stored programs is
# stored as Add stores it; the drag starts only once the mouse has moved.
source "$(dirname "$0")/launcher-lib.sh"
mkdir -p "$WORK/home"
printf 'dragged\n' >"$WORK/home/dragged.txt"
start_x
start_pelkora
activate

read -r file_x file_y <<<"$(first_file_row)"
stored_y=$(($(menu_bar_height) + 300))
xdotool mousemove --window "$WINDOW" "$file_x" "$file_y" mousedown 1
sleep 0.3
# A few steps, so the drag passes its distance and the drop target sees it come.
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --window "$WINDOW" $((file_x - step * 25)) $((file_y + step * (stored_y - file_y) / 8))
  sleep 0.1
done
xdotool mousemove --window "$WINDOW" 150 $((stored_y + 2))
sleep 0.3
xdotool mouseup 1
sleep 1

xdotool key --clearmodifiers Escape
expect_exit "after Esc"
listing="$HOME/.config/Pelkora/Pelkora.ini"
printf '[LISTINGS]\r\nList Count=01\r\n"%s","%s","",0\r\n\r\n' "$HOME/dragged.txt" "$HOME/dragged.txt" \
  | cmp -s - "$listing" || fail "the dropped file was not stored: $(od -c "$listing" | head -5)"
echo "PASS: the dragged file was stored"
