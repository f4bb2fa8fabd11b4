#!/usr/bin/env bash
# Under a real session manager: a session save that is not a logout leaves
# the program running; the end of the session saves and ends it.
# Usage: session-save-and-logout.sh PELKORA TEST-SESSION-MANAGER
source "$(dirname "$0")/lib.sh"
MANAGER=${2:?usage: $0 PELKORA TEST-SESSION-MANAGER}
SMPID=
trap '[[ -z $SMPID ]] || kill "$SMPID" 2>/dev/null || true; cleanup' EXIT

# Waits until the manager has written a line LINE at least COUNT times.
manager_said() {
  local line=$1 count=$2
  for _ in $(seq 300); do
    (($(grep -cx "$line" "$WORK/manager.out" || true) >= count)) && return 0
    sleep 0.1
  done
  fail "the session manager never said $line ($count): $(cat "$WORK/manager.out" "$WORK/manager.err")"
}

start_x
mkfifo "$WORK/manager.in"
"$MANAGER" <"$WORK/manager.in" >"$WORK/manager.out" 2>"$WORK/manager.err" &
SMPID=$!
exec 4>"$WORK/manager.in"
for _ in $(seq 100); do
  [[ -s "$WORK/manager.out" ]] && break
  sleep 0.1
done
export SESSION_MANAGER=$(head -n1 "$WORK/manager.out")
[[ -n "$SESSION_MANAGER" ]] || fail "no session manager address: $(cat "$WORK/manager.err")"

start_pelkora
config="$HOME/.config/Pelkora"
manager_said registered 1
manager_said saved 1

# Confirm Deletions off, so that the save at the end shows in the file.
activate
xdotool key --clearmodifiers alt+d
sleep 0.3
echo save >&4
manager_said saved 2
sleep 1
kill -0 "$APPPID" 2>/dev/null || fail "a session save ended the program"
xdotool search --onlyvisible --pid "$APPPID" --name '^Pelkora' >/dev/null || fail "the window went away after a session save"

echo logout >&4
expect_exit "after the session ended"
grep -q '^File%20Deletion=0' "$config/Pelkora.conf" || fail "the end of the session did not save: $(cat "$config/Pelkora.conf")"
echo "PASS: a session save kept the program running; the session's end saved and ended it"
