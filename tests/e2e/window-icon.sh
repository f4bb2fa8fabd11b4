#!/usr/bin/env bash
# The window carries the program's icon in all seven sizes once it has
# painted; the largest follows the first paint.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora

# icon_sizes: the sizes in the window's _NET_WM_ICON (xprop shows only the
# start of a long property unless told more).
icon_sizes() {
  xprop -len 2000000 -id "$WINDOW" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | tr '\n' ' '
}

want="16x16 24x24 32x32 48x48 64x64 128x128 256x256 "
for _ in $(seq 50); do
  [[ $(icon_sizes) == "$want" ]] && break
  sleep 0.1
done
sizes=$(icon_sizes)
[[ $sizes == "$want" ]] || fail "the window's icon sizes are '$sizes', not '$want'"
echo "PASS: the window's icon has every size: $sizes"
