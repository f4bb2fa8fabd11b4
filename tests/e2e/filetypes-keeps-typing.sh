#!/usr/bin/env bash
# The File Types dialog keeps what was typed when it becomes active again
# after its own warning: "*.t x" is refused, not replaced by the list's
# pattern; corrected, it is applied and saved.
source "$(dirname "$0")/lib.sh"

# Waits for a visible window with exactly this caption and prints its id.
wait_for_window() {
  local id=
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window captioned $1"
}

wait_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window $1 is still open"
}

# Closes the message box that is up with Return; the dialog is active again.
answer_message() {
  local box
  box=$(wait_for_window "Pelkora - File Types")
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  sleep 0.3
  xdotool key --clearmodifiers Return
  wait_gone "Pelkora - File Types"
  sleep 0.5
}

start_x
start_pelkora
activate
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key --clearmodifiers o
dialog=$(wait_for_window "File Types")
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
sleep 0.3

# The last "*" of "*.*" is selected: typing over it gives "*.*.t", then the
# blank brings the warning.
xdotool type --delay 100 '*.t'
xdotool key --clearmodifiers space
answer_message
xdotool type --delay 100 'x'
xdotool key --clearmodifiers Return
# "*.*.t x" holds a blank: refused, and the dialog stays.
answer_message
xdotool search --onlyvisible --name '^File Types$' >/dev/null 2>&1 \
  || fail "the dialog accepted what the user did not type"

# Take back " x", tick "Save these file types" (text, Cancel, OK, check box) and confirm.
xdotool key --clearmodifiers BackSpace BackSpace Tab Tab Tab space Return
wait_gone "File Types"
activate
xdotool key --clearmodifiers Escape
expect_exit "after Esc"
conf="$HOME/.config/Pelkora/Pelkora.conf"
grep -q '^File%20Types=\*\.\*\.t$' "$conf" || fail "the saved file types are not *.*.t: $(grep 'File' "$conf")"
echo "PASS: the typed text survived the warning; *.t x refused, *.*.t applied and saved"
