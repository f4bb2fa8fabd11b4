#!/usr/bin/env bash
# Without a working X display in a Wayland session the program runs natively:
# its window appears at its full-layout size, wherever the compositor puts it,
# and Esc ends the program. An X display that cannot be reached (a stale
# DISPLAY) is no error either.
source "$(dirname "$0")/wayland-lib.sh"
start_weston

# run WHAT [X-DISPLAY]: one run of the program, ended with Esc.
run() {
  start_native_pelkora "${2:-}"
  local width height
  read -r width height < <(native_window_size)
  # The full layout's outer width: 11205 twips at 15 twips to a pixel.
  [[ $width -eq 747 ]] || fail "$1: the window is $width wide, not 747"
  type_into_weston Escape
  expect_exit "after Esc, $1"
  echo "$1: native Wayland window ${width}x${height}; Esc ended the program"
}

run "no X display"
if grep -qi 'warning\|error\|could not' "$WORK/pelkora.log"; then
  cat "$WORK/pelkora.log" >&2
  fail "the program complained on Wayland"
fi

# A display number with no X server behind it.
stale=90
while [[ -e /tmp/.X11-unix/X$stale || -e /tmp/.X$stale-lock ]]; do
  stale=$((stale + 1))
done
run "stale DISPLAY=:$stale" ":$stale"
echo "PASS: the program ran natively on Wayland and Esc ended it"
