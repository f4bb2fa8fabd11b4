#!/usr/bin/env bash
# In the File Types dialog a return to the text box from another control
# (Tab and Shift+Tab) shows the list's pattern again, while a return after
# the dialog's own warnings or another window (help) keeps what was typed.
# Ctrl+A, Ctrl+C and Ctrl+V each bring the warning and then act.
source "$(dirname "$0")/lib.sh"

start_x
start_pelkora
activate
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key --clearmodifiers o
dialog=$(wait_for_window "^File Types")
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
sleep 0.3

# Over the selected last "*": "*.doc". Out to Cancel and back: "*.*" again,
# its last "*" selected, so "txt" gives "*.txt".
xdotool type --delay 100 'doc'
xdotool key --clearmodifiers Tab
sleep 0.3
xdotool key --clearmodifiers shift+Tab
sleep 0.3
xdotool type --delay 100 'txt'

# Select all, copy, go to the end and paste after a ";": "*.txt;*.txt".
for key in ctrl+a ctrl+c; do
  xdotool key "$key"
  answer_box "^Pelkora - File Types"
done
xdotool key --clearmodifiers End
xdotool type --delay 100 ';'
xdotool key ctrl+v
answer_box "^Pelkora - File Types"

# Help takes the activation; back in the dialog the typing goes on.
xdotool key --clearmodifiers F1
wait_for_window "^Pelkora Help" >/dev/null
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
sleep 0.5
xdotool type --delay 100 ';*.c'

# Tick "Save these file types" (text, Cancel, OK, check box) and confirm.
xdotool key --clearmodifiers Tab Tab Tab space Return
wait_until_gone "^File Types"
activate
xdotool key --clearmodifiers Escape
expect_exit "after Esc"
conf="$HOME/.config/Pelkora/Pelkora.conf"
grep -q '^File%20Types="\*\.txt;\*\.txt;\*\.c"$' "$conf" ||
  fail "the saved file types are not *.txt;*.txt;*.c: $(grep 'File' "$conf")"
echo "PASS: Tab and Shift+Tab started the box afresh; the warnings and help kept the typing; Ctrl+A, C, V warned and acted"
