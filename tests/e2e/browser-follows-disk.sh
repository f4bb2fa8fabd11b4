#!/usr/bin/env bash
# A file made by another program shows in the file list without leaving the
# folder: the list is the one the Delete question then names.
source "$(dirname "$0")/lib.sh"

# Asks to delete the current file, waits for the question naming it, and answers No.
ask_and_keep() {
  xdotool key --clearmodifiers Delete
  local question
  question=$(wait_for_window "$1")
  activate_box "$question"
  xdotool key --clearmodifiers Escape
  wait_until_gone "$1"
  wait_until_active_after "$question"
}

start_x
mkdir -p "$WORK/home"
printf 'second\n' >"$WORK/home/second.txt"
start_pelkora

choose_first_file
ask_and_keep "/second.txt"

# Made elsewhere; it sorts first.
printf 'first\n' >"$WORK/home/a-first.txt"
sleep 1.5
choose_first_file
ask_and_keep "/a-first.txt"
[[ -e "$WORK/home/a-first.txt" ]] || fail "No deleted a-first.txt"
kill -0 "$APPPID" 2>/dev/null || fail "pelkora ended"
echo "PASS: a file made by another program showed in the list"
