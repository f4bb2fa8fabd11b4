#!/usr/bin/env bash
# A corrupt listing file brings its message, is kept aside, and the program runs.
source "$(dirname "$0")/lib.sh"
start_x
export HOME="$WORK/home"
config="$HOME/.config/Pelkora"
mkdir -p "$config"
printf '[listings]\r\nList Count=00\r\n' > "$config/Pelkora.ini"
launch_pelkora
box=$(wait_for_window "^Pelkora - Initialisation")
activate_box "$box"
xdotool key --clearmodifiers Return
WINDOW=
for _ in $(seq 300); do
  WINDOW=$(xdotool search --onlyvisible --pid "$APPPID" --name '^Pelkora' 2>/dev/null | grep -v "^$box\$" | head -n1 || true)
  [[ -n "$WINDOW" ]] && [[ $(xdotool getwindowname "$WINDOW") != "Pelkora - Initialisation" ]] && break
  WINDOW=
  sleep 0.1
done
[[ -n "$WINDOW" ]] || fail "the main window did not appear after the message"
printf '[listings]\r\nList Count=00\r\n' | cmp -s - "$config/Pelkora.ini.bad" || fail "the damaged file was not kept"
printf '[LISTINGS]\r\nList Count=00\r\n' | cmp -s - "$config/Pelkora.ini" || fail "no fresh listing file"
activate
xdotool key --clearmodifiers Escape
expect_exit "after Esc"
echo "PASS: message, damaged file kept, fresh file, program ran"
