#!/usr/bin/env bash
# In a Wayland session with XWayland the program runs through XWayland, where
# it can place its window, and Esc ends it there too.
source "$(dirname "$0")/wayland-lib.sh"
start_weston --xwayland
display=$(xwayland_display)
[[ -n $display ]] || fail "weston started no XWayland"
DISPLAY=$display start_pelkora
type_into_weston Escape
expect_exit "after Esc"
echo "PASS: the window came up through XWayland on $display; Esc ended the program"
