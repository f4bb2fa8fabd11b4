#!/usr/bin/env bash
# Esc ends the program, wherever the focus is.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora
activate
xdotool key --clearmodifiers Tab Tab Escape
expect_exit "after Esc"
echo "PASS: Esc ended the program"
