#!/usr/bin/env bash
# A double-click on a document opens it in the desktop's default application
# for its type, started in the root directory with the path as one argument.
source "$(dirname "$0")/launcher-lib.sh"
make_recorder
mkdir -p "$WORK/home"
make_desktop_defaults
touch "$WORK/home/a;touch pwned.pelkoratest"
start_x
start_pelkora
activate
double_click_at "$(first_file_row)"
run=$(recorded_run)
expected=$(printf '/\n%s' "$WORK/home/a;touch pwned.pelkoratest")
[[ "$run" == "$expected" ]] || fail "the opener ran as: $run"
[[ ! -e "$WORK/home/pwned" && ! -e /pwned ]] || fail "a name became a command"
echo "PASS: a double-click opened the file in its default application"
