#!/usr/bin/env bash
# On a screen scaled by 2 (QT_SCALE_FACTOR=2) the main window and the About
# box keep their proportions. A screenshot of the main window, frame
# included, is twice its unscaled size: its outer size is the program's to
# set. The window manager draws its frame unscaled, so the frame's odd pixels
# round to whole ones of the program: up to 2 pixels either way. The About box
# sets its inside, which is exactly twice as large. The screenshots stay in
# PELKORA_SCREENSHOTS when that names a folder.
source "$(dirname "$0")/lib.sh"
SHOTS=${PELKORA_SCREENSHOTS:-$WORK}
SCREEN_SIZE=2400x2000x24 start_x

# shot NAME WINDOW: saves the window with its frame and gives its size.
shot() {
  import -frame -window "$2" "$SHOTS/$1.png"
  identify -format '%w %h' "$SHOTS/$1.png"
}

# measure SCALE: the outer size of the main window in the full layout (after
# the quarter one, which sets its height) and the inner size of the About box.
measure() {
  QT_SCALE_FACTOR=$1 start_pelkora
  activate
  choose_screen_size q
  choose_screen_size f
  shot "main-at-$1" "$WINDOW"
  echo -n " "
  # Help > About; Alt+H is the Help button's, so the menu is reached from Options.
  press_for_menu alt+o
  press_for_menu Right
  xdotool key --clearmodifiers a
  local about=
  for _ in $(seq 100); do
    about=$(xdotool search --onlyvisible --name '^About Pelkora$' 2>/dev/null | head -n1 || true)
    [[ -n $about ]] && break
    sleep 0.1
  done
  [[ -n $about ]] || fail "no About box at scale $1"
  wait_until_framed "$about"
  shot "about-at-$1" "$about" >/dev/null
  xwininfo -id "$about" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}'
  xdotool key --clearmodifiers Return
  wait_until_active "$WINDOW"
  xdotool key --clearmodifiers Escape
  expect_exit "after Esc at scale $1"
}

# twice WHAT UNSCALED SCALED [LEEWAY]
twice() {
  local difference=$(($3 - 2 * $2)) leeway=${4:-0}
  ((difference >= -leeway && difference <= leeway)) || fail "$1 is $3 at scale 2 and $2 unscaled"
}

# One program after the other: each measure runs to the end of its program.
read -r main_w main_h about_w about_h <<<"$(measure 1)"
read -r main_w2 main_h2 about_w2 about_h2 <<<"$(measure 2)"
echo "main window ${main_w}x${main_h}, at scale 2 ${main_w2}x${main_h2}"
echo "inside of the About box ${about_w}x${about_h}, at scale 2 ${about_w2}x${about_h2}"
twice "the main window's width" "$main_w" "$main_w2" 2
twice "the main window's height" "$main_h" "$main_h2" 2
twice "the About box's width" "$about_w" "$about_w2"
twice "the About box's height" "$about_h" "$about_h2"
echo "PASS: at scale 2 the main window and the About box are twice their size"
