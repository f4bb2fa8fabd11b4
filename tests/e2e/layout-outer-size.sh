#!/usr/bin/env bash
# Each Screen Size command gives the window its outer size, frame and title
# bar included, on a real window manager.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora
activate

# Outer sizes in pixels: 15 twips to a pixel.
FULL_WIDTH=747 HALF_WIDTH=418 FULL_HEIGHT=547 QUARTER_HEIGHT=331

# expect_size WHAT WIDTH [HEIGHT]
expect_size() {
  local left top width height
  read -r left top width height < <(frame_geometry)
  [[ $width -eq $2 ]] || fail "$1: the frame is $width wide, not $2"
  [[ -z ${3:-} || $height -eq $3 ]] || fail "$1: the frame is $height high, not $3"
  echo "$1: ${width}x${height}"
}

expect_size "at start" $FULL_WIDTH
read -r _ _ _ start_height < <(frame_geometry)
choose_screen_size h
expect_size "half" $HALF_WIDTH "$start_height"
choose_screen_size f
expect_size "half, then full" $FULL_WIDTH "$start_height"
choose_screen_size q
expect_size "quarter" $HALF_WIDTH $QUARTER_HEIGHT
choose_screen_size f
expect_size "quarter, then full" $FULL_WIDTH $FULL_HEIGHT
# A height the user gives the window stays through Full and Half.
xdotool windowsize --sync "$WINDOW" "$((FULL_WIDTH - 40))" 400
read -r _ _ _ dragged_height < <(frame_geometry)
choose_screen_size f
expect_size "dragged, then full" $FULL_WIDTH "$dragged_height"
choose_screen_size h
expect_size "dragged, then half" $HALF_WIDTH "$dragged_height"
echo "PASS: every command gave its outer size"
