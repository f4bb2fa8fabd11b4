#!/usr/bin/env bash
# The first run makes a fresh listing file; options, the window position and
# the stored programs survive a restart through the real files.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora
config="$HOME/.config/Pelkora"
printf '[LISTINGS]\r\nList Count=00\r\n' | cmp -s - "$config/Pelkora.ini" || fail "the first run's listing file is $(od -c "$config/Pelkora.ini" | head -3)"

# Confirm Deletions off with its access key, the window moved, then quit.
activate
xdotool key --clearmodifiers alt+d
xdotool windowmove "$WINDOW" 120 90
sleep 1.5
read -r moved_left moved_top _ _ < <(frame_geometry)
xdotool key --clearmodifiers Escape
expect_exit "after Esc"
grep -q '^File%20Deletion=0' "$config/Pelkora.conf" || fail "Confirm Deletions was not saved: $(cat "$config/Pelkora.conf")"
printf '[LISTINGS]\r\nList Count=01\r\n"Shell, plain","/bin/sh","",5\r\n\r\n' > "$config/Pelkora.ini"

start_pelkora
read -r left top _ _ < <(frame_geometry)
[[ $left -eq $moved_left && $top -eq $moved_top ]] || fail "the window came back at $left,$top, not $moved_left,$moved_top"
activate
xdotool key --clearmodifiers Escape
expect_exit "after the second Esc"
printf '[LISTINGS]\r\nList Count=01\r\n"Shell, plain","/bin/sh","",5\r\n\r\n' | cmp -s - "$config/Pelkora.ini" \
  || fail "the stored program did not survive: $(od -c "$config/Pelkora.ini" | head -5)"
grep -q '^File%20Deletion=0' "$config/Pelkora.conf" || fail "Confirm Deletions did not survive"
echo "PASS: fresh listing file, then options, position and stored programs kept"
