#!/usr/bin/env bash
# On native Wayland the compositor sends the keys to the main window while the
# volume drop-down is open: Esc there closes the drop-down and leaves the
# program running; the next Esc ends it.
source "$(dirname "$0")/wayland-lib.sh"
start_weston

# wait_in_run_log PATTERN WHAT: waits until weston's log of this run has a
# line of the program's that matches.
wait_in_run_log() {
  for _ in $(seq 100); do
    run_log | grep -q "client $CLIENT $1" && return 0
    sleep 0.1
  done
  fail "$2"
}

start_native_pelkora
# The drive list has the focus when the window opens. The keys stay down
# until the drop-down asks for its grab: weston refuses a grab whose key
# event is no longer the latest.
xdotool_in_weston keydown Alt_L Down
wait_in_run_log "rq xdg_popup@[0-9]*\.grab(" "Alt+Down did not open the drop-down"
xdotool_in_weston keyup Down Alt_L
sleep 0.3
! run_log | grep -q "client $CLIENT ev xdg_popup@[0-9]*\.popup_done(" || fail "weston closed the drop-down at once"
type_into_weston Escape
wait_in_run_log "rq xdg_popup@[0-9]*\.destroy(" "Esc did not close the drop-down"
# Time to end, were the key to reach the window too.
sleep 1
kill -0 "$APPPID" 2>/dev/null || fail "Esc that closed the drop-down ended the program"
type_into_weston Escape
expect_exit "after the second Esc"
echo "PASS: Esc closed the drop-down only; the next Esc ended the program"
