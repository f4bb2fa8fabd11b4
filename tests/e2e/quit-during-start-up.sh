#!/usr/bin/env bash
# SIGTERM while the corrupt-configuration message of the start-up is open:
# the program saves what it read beside the damaged file, and the start-up
# goes no further: the process ends.
source "$(dirname "$0")/lib.sh"
start_x
export HOME="$WORK/home"
config="$HOME/.config/Pelkora"
mkdir -p "$config"
damaged='[LISTINGS]\r\nList Count=02\r\n"Shell","/bin/sh","",3\r\n'
printf "$damaged" > "$config/Pelkora.ini"
launch_pelkora
box=$(wait_for_window "^Pelkora - Initialisation")
kill -TERM "$APPPID"
expect_exit "after SIGTERM during the start-up"
printf "$damaged" | cmp -s - "$config/Pelkora.ini.bad" || fail "the damaged file was not kept"
printf '[LISTINGS]\r\nList Count=01\r\n"Shell","/bin/sh","",3\r\n\r\n' | cmp -s - "$config/Pelkora.ini" \
  || fail "the stored program read was not saved: $(od -c "$config/Pelkora.ini" | head -5)"
echo "PASS: saved at the quit, then nothing more of the start-up"
