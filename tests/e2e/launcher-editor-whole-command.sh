#!/usr/bin/env bash
# At the first start the editor is the desktop's text editor with its whole
# command, as a Flatpak's "flatpak run ... %f" is: its arguments stay, its
# field codes go, and the file is the last argument.
source "$(dirname "$0")/launcher-lib.sh"
make_recorder
mkdir -p "$WORK/home"
make_desktop_defaults
sed -i "s|^Exec=.*|Exec=$RECORDER run --command=editor \"org.x.Y two\" %f|" \
  "$WORK/home/.local/share/applications/pelkora-recorder.desktop"
printf 'some notes\n' >"$WORK/home/notes.txt"
start_x
start_pelkora
activate
click_at "$(first_file_row)"
click_at "$(first_file_row)" 3
run=$(recorded_run)
expected=$(printf '%s\n' "$WORK/home" run --command=editor "org.x.Y two" "$WORK/home/notes.txt")
[[ "$run" == "$expected" ]] || fail "the editor ran as: $run"
echo "PASS: the desktop's editor started with its whole command"
