#!/usr/bin/env bash
# One window per display: a second start hands its folder, or the file it was
# given, to the running window, which comes to the front and opens it; the
# second start ends with status 0 and no second window shows.
source "$(dirname "$0")/launcher-lib.sh"
make_recorder
mkdir -p "$WORK/home"
make_desktop_defaults
other="$WORK/other folder"
mkdir -p "$other" "$WORK/third"
printf 'bee\n' >"$other/b.txt"
start_x
start_pelkora

# second_start DIRECTORY [ARGUMENT]: starts the program there and checks it
# ends with 0 by itself.
second_start() {
  local pid status
  (cd "$1" && exec "$PELKORA" "${@:2}") >"$WORK/second.log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    stop_process "$pid"
    fail "the second start is still running"
  fi
  wait "$pid" && status=0 || status=$?
  [[ $status -eq 0 ]] || fail "the second start ended with $status: $(cat "$WORK/second.log")"
  sleep 1
  [[ $(xdotool search --onlyvisible --name '^Pelkora' | wc -l) -eq 1 ]] || fail "a second window showed"
}

# The editor opens what the window has chosen: the folder, or the file.
expect_chosen() {
  rm -f "$MARKERS"/run.*
  click_at "$(first_file_row)" 3
  run=$(recorded_run)
  [[ $run == *$'\n'"$1" ]] || fail "the window had not chosen $1: the editor ran as $run"
}

xdotool windowminimize --sync "$WINDOW"
second_start "$WORK" "$other/b.txt"
[[ $(xdotool getactivewindow) == "$WINDOW" ]] || fail "the running window did not come to the front"
expect_chosen "$other/b.txt"

xdotool windowminimize --sync "$WINDOW"
second_start "$WORK/third"
[[ $(xdotool getactivewindow) == "$WINDOW" ]] || fail "the running window did not come to the front again"
# A folder change leaves the folder itself as the current path.
expect_chosen "$WORK/third"
kill -0 "$APPPID" || fail "the running window ended"
echo "PASS: second starts handed the file and the folder over, the window came to the front"
