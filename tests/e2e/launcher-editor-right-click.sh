#!/usr/bin/env bash
# The right mouse button opens the chosen file in the editor: the desktop's
# text editor, with the file's path as its one argument.
source "$(dirname "$0")/launcher-lib.sh"
make_recorder
mkdir -p "$WORK/home"
make_desktop_defaults
printf 'some notes\n' >"$WORK/home/-rf notes.txt"
start_x
start_pelkora
activate
click_at "$(first_file_row)"
click_at "$(first_file_row)" 3
run=$(recorded_run)
expected=$(printf '%s\n%s' "$WORK/home" "$WORK/home/-rf notes.txt")
[[ "$run" == "$expected" ]] || fail "the editor ran as: $run"
[[ -e "$WORK/home/-rf notes.txt" ]] || fail "the file is gone"
echo "PASS: the right button opened the file in the editor"
