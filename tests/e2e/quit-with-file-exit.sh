#!/usr/bin/env bash
# File > Exit ends the program.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora
activate
press_for_menu alt+f
xdotool key --clearmodifiers x
expect_exit "after File > Exit"
echo "PASS: File > Exit ended the program"
