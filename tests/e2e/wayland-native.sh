#!/usr/bin/env bash
# With no X display in a Wayland session the program runs natively: its
# window appears at its full-layout size, wherever the compositor puts it,
# and Esc ends the program.
source "$(dirname "$0")/wayland-lib.sh"
start_weston
start_native_pelkora
read -r width height < <(native_window_size)
# The full layout's outer width: 11205 twips at 15 twips to a pixel.
[[ $width -eq 747 ]] || fail "the window is $width wide, not 747"
type_into_weston Escape
expect_exit "after Esc"
if grep -qi 'warning\|error\|could not' "$WORK/pelkora.log"; then
  cat "$WORK/pelkora.log" >&2
  fail "the program complained on Wayland"
fi
echo "PASS: native Wayland window ${width}x${height}; Esc ended the program"
