#!/usr/bin/env bash
# The command line: --help and --version need no display, a wrong option and
# a missing path end before any window, no display ends with one clear line,
# and a folder or a file opens where the window starts.
source "$(dirname "$0")/launcher-lib.sh"
VERSION=${2:?usage: $0 PATH-TO-PELKORA VERSION}

# run_alone EXPECTED-STATUS ARGUMENT...: runs the program without a display.
run_alone() {
  local expected=$1 status
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PELKORA" "$@" >"$WORK/out" 2>"$WORK/err" && status=0 || status=$?
  [[ $status -eq $expected ]] || fail "pelkora $* ended with $status, not $expected: $(cat "$WORK/err")"
}

run_alone 0 --help
grep -q '^Usage: pelkora \[FOLDER | FILE\]$' "$WORK/out" || fail "--help printed: $(cat "$WORK/out")"
[[ ! -s $WORK/err ]] || fail "--help wrote to stderr: $(cat "$WORK/err")"
run_alone 0 --version
[[ $(cat "$WORK/out") == "Pelkora $VERSION" ]] || fail "--version printed: $(cat "$WORK/out")"
run_alone 2 --frobnicate
grep -q '^Usage: pelkora' "$WORK/err" && [[ ! -s $WORK/out ]] || fail "a wrong option printed: $(cat "$WORK/out" "$WORK/err")"
run_alone 1 "$WORK/not here"
[[ $(cat "$WORK/err") == "pelkora: cannot open '$WORK/not here': No such file or directory" ]] \
  || fail "a missing path printed: $(cat "$WORK/err")"
run_alone 1
[[ $(wc -l <"$WORK/err") -eq 1 ]] && grep -q 'display' "$WORK/err" || fail "without a display: $(cat "$WORK/err")"
DISPLAY=:987 run_alone 1
[[ $(wc -l <"$WORK/err") -eq 1 ]] || fail "with a display that is not there: $(cat "$WORK/err")"

make_recorder
mkdir -p "$WORK/home" "$WORK/docs"
make_desktop_defaults
printf 'some notes\n' >"$WORK/docs/notes.txt"
# Listed first: the file given is chosen, not the first one.
printf 'first\n' >"$WORK/docs/a-first.txt"
start_x
# A missing path ends before any window shows, also with a display.
"$PELKORA" "$WORK/not here" 2>/dev/null && fail "a missing path started" || true

# start_with ARGUMENT: the program started in HOME with one argument.
start_with() {
  launch_pelkora_with "$1"
  WINDOW=
  for _ in $(seq 300); do
    WINDOW=$(xdotool search --all --onlyvisible --pid "$APPPID" --name '^Pelkora' 2>/dev/null | head -n1 || true)
    [[ -n $WINDOW ]] && break
    sleep 0.1
  done
  [[ -n $WINDOW ]] || fail "no window for pelkora $1"
  sleep 0.5
}
launch_pelkora_with() {
  (cd "$HOME" && exec "$PELKORA" "$1") >"$WORK/pelkora.log" 2>&1 &
  APPPID=$!
}

# The editor opens what the window has chosen.
expect_chosen() {
  rm -f "$MARKERS"/run.*
  activate
  click_at "$(first_file_row)" 3
  run=$(recorded_run)
  [[ $run == *$'\n'"$1" ]] || fail "the window had not chosen $1: the editor ran as $run"
}

start_with ../docs/notes.txt
expect_chosen "$WORK/docs/notes.txt"
# The launch minimised the window: TERM ends it, and the fresh settings
# make the next start show it again.
stop_process "$APPPID"
rm -rf "$HOME/.config/Pelkora"
start_with "$WORK/docs"
choose_first_file
expect_chosen "$WORK/docs/a-first.txt"
echo "PASS: help, version, usage, a missing path, no display, a file and a folder"
