#!/usr/bin/env bash
# On X11 too, Esc with the volume drop-down open closes the drop-down and
# leaves the program running; the next Esc ends it.
source "$(dirname "$0")/lib.sh"

# Whether a drop-down of the program is shown: a mapped override-redirect
# window of its class.
drop_down_shown() {
  local id
  for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
    xwininfo -id "$id" -all 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
    xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '"Pelkora"' && return 0
  done
  return 1
}

# wait_for_drop_down yes|no WHAT
wait_for_drop_down() {
  for _ in $(seq 50); do
    if drop_down_shown; then [[ $1 == yes ]] && return 0; else [[ $1 == no ]] && return 0; fi
    sleep 0.1
  done
  fail "$2"
}

start_x
start_pelkora
activate
# The drive list has the focus when the window opens.
xdotool key --clearmodifiers alt+Down
wait_for_drop_down yes "Alt+Down did not open the drop-down"
xdotool key --clearmodifiers Escape
wait_for_drop_down no "Esc did not close the drop-down"
# Time to end, were the key to reach the window too.
sleep 1
kill -0 "$APPPID" 2>/dev/null || fail "Esc that closed the drop-down ended the program"
xdotool key --clearmodifiers Escape
expect_exit "after the second Esc"
echo "PASS: Esc closed the drop-down only; the next Esc ended the program"
