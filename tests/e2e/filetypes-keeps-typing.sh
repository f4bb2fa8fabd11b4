#!/usr/bin/env bash
# The File Types dialog keeps what was typed when it becomes active again
# after its own warning: "*.t x" is refused, not replaced by the list's
# pattern; corrected, it is applied and saved.
source "$(dirname "$0")/lib.sh"

start_x
start_pelkora
activate
press_for_menu alt+f
xdotool key --clearmodifiers o
dialog=$(wait_for_window "^File Types")
activate_box "$dialog"

# The last "*" of "*.*" is selected: typing over it gives "*.*.t", then the
# blank brings the warning.
xdotool type --delay 100 '*.t'
xdotool key --clearmodifiers space
answer_box "^Pelkora - File Types"
xdotool type --delay 100 'x'
xdotool key --clearmodifiers Return
# "*.*.t x" holds a blank: refused, and the dialog stays.
answer_box "^Pelkora - File Types"
xdotool search --onlyvisible --name '^File Types$' >/dev/null 2>&1 \
  || fail "the dialog accepted what the user did not type"

# Take back " x", tick "Save these file types" (text, Cancel, OK, check box) and confirm.
xdotool key --clearmodifiers BackSpace BackSpace Tab Tab Tab space Return
wait_until_gone "^File Types"
activate
xdotool key --clearmodifiers Escape
expect_exit "after Esc"
conf="$HOME/.config/Pelkora/Pelkora.conf"
grep -q '^File%20Types=\*\.\*\.t$' "$conf" || fail "the saved file types are not *.*.t: $(grep 'File' "$conf")"
echo "PASS: the typed text survived the warning; *.t x refused, *.*.t applied and saved"
