#!/usr/bin/env bash
# A running copy that is hung, or gone and has left its socket behind, never
# blocks a start: the new start opens its own window and is the copy later
# starts reach.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora
hung=$APPPID
trap 'kill -CONT "$hung" 2>/dev/null || true; stop_process "$hung"; cleanup' EXIT
kill -STOP "$hung"

start_pelkora
kill -CONT "$hung"
took_over=$APPPID
# A third start reaches the copy that took over, not the one that hung.
(cd "$HOME" && exec "$PELKORA") >"$WORK/third.log" 2>&1 &
third=$!
for _ in $(seq 100); do
  kill -0 "$third" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$third" 2>/dev/null && { stop_process "$third"; fail "the third start is still running"; }
wait "$third" || fail "the third start failed: $(cat "$WORK/third.log")"
[[ $(xdotool getactivewindow) == "$WINDOW" ]] || fail "the window that took over did not come to the front"

# Gone: both end at once, and the socket stays behind.
kill -0 "$hung" || fail "the hung copy ended"
kill -0 "$took_over" || fail "the copy that took over ended"
kill -KILL "$hung" "$took_over"
wait "$hung" "$took_over" 2>/dev/null || true
APPPID=
ls "$XDG_RUNTIME_DIR"/pelkora-*.socket >/dev/null || fail "no socket was left behind"
start_pelkora
echo "PASS: a hung copy and a gone one were taken over"
