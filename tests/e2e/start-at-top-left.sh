#!/usr/bin/env bash
# The window opens at the top left corner with a caption that starts "Pelkora".
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora
read -r left top width height < <(frame_geometry)
[[ $left -eq 0 && $top -eq 0 ]] || fail "the frame is at $left,$top"
caption=$(xdotool getwindowname "$WINDOW")
[[ $caption == Pelkora* ]] || fail "the caption is '$caption'"
echo "PASS: frame at 0,0 (${width}x${height}), caption '$caption'"
