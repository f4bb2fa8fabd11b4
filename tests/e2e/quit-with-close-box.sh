#!/usr/bin/env bash
# The close box of the window frame ends the program.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora
activate
read -r left top width _ < <(frame_geometry)
extents=$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
read -r _ _ title _ <<<"$extents"
# The close button is the last one at the right end of the title bar.
xdotool mousemove $((left + width - 10)) $((top + title / 2)) click 1
expect_exit "after a click on the close box"
echo "PASS: the close box ended the program"
