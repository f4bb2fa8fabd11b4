#!/usr/bin/env bash
# The shared steps hold up where a loaded machine trips them: an X server
# that answers a second late, a display that another server takes between
# the choice and the start, a window manager whose first start fails, and a
# process that ignores TERM at the end of a test.
source "$(dirname "$0")/lib.sh"
LIB="$(cd "$(dirname "$0")" && pwd)/lib.sh"
LEFTOVERS=()

# Processes of a run the harness failed to end, and the server that took a
# display, ended here by their ids.
end_leftovers() {
  local pid
  for pid in "${LEFTOVERS[@]}" $(cat "$WORK/taken/server.pid" 2>/dev/null); do
    kill -KILL "$pid" 2>/dev/null || true
  done
}
trap 'end_leftovers; cleanup' EXIT

mkdir -p "$WORK/slow-x" "$WORK/taken" "$WORK/failing-wm"
cat >"$WORK/slow-x/Xvfb" <<'SCRIPT'
#!/usr/bin/env bash
# Takes its display a second late.
sleep 1
exec /usr/bin/Xvfb "$@"
SCRIPT
cat >"$WORK/taken/Xvfb" <<SCRIPT
#!/usr/bin/env bash
# At its first start another server takes the display first, and this one
# ends as Xvfb does on a display in use.
if [[ ! -e "$WORK/taken/server.pid" ]]; then
  /usr/bin/Xvfb "\$1" -nolisten tcp >/dev/null 2>&1 &
  echo \$! >"$WORK/taken/server.pid"
  until [[ -e /tmp/.X\${1#:}-lock ]]; do sleep 0.1; done
  echo "(EE) Server is already active for display \${1#:}" >&2
  exit 1
fi
exec /usr/bin/Xvfb "\$@"
SCRIPT
cat >"$WORK/failing-wm/openbox" <<SCRIPT
#!/usr/bin/env bash
# Fails its first start as openbox does on a display it cannot open.
if [[ ! -e "$WORK/failing-wm/tried" ]]; then
  touch "$WORK/failing-wm/tried"
  echo "Openbox-Message: Failed to open the display from the DISPLAY environment variable." >&2
  exit 1
fi
exec /usr/bin/openbox "\$@"
SCRIPT
chmod 755 "$WORK/slow-x/Xvfb" "$WORK/taken/Xvfb" "$WORK/failing-wm/openbox"

# run_case NAME PATH-PREFIX STEPS: runs STEPS after the shared steps in a test
# of their own, which must pass and leave none of its processes behind.
run_case() {
  local name=$1 prefix=$2 steps=$3 pids=$WORK/$1.pids status pid
  cat >"$WORK/$name.sh" <<SCRIPT
source "$LIB"
$steps
echo "\$XPID \$WMPID \$APPPID" > "$pids"
SCRIPT
  PATH="$prefix$PATH" timeout 60 bash "$WORK/$name.sh" "$PELKORA" >"$WORK/$name.log" 2>&1 && status=0 || status=$?
  [[ -s "$pids" ]] && read -ra LEFTOVERS <"$pids"
  [[ $status -eq 0 ]] || fail "$name: the test ended with status $status: $(cat "$WORK/$name.log")"
  for pid in "${LEFTOVERS[@]}"; do
    ! kill -0 "$pid" 2>/dev/null || fail "$name: process $pid outlived its test"
  done
}

run_case slow-display "$WORK/slow-x:" 'start_x; start_pelkora'
run_case taken-display "$WORK/taken:" 'start_x
[[ $(display_owner "${DISPLAY#:}") == "$XPID" ]] || fail "the test runs on a server not its own"
start_pelkora'
[[ -s "$WORK/taken/server.pid" ]] || fail "no other server took the display"
run_case failing-window-manager "$WORK/failing-wm:" 'start_x; start_pelkora'
[[ -e "$WORK/failing-wm/tried" ]] || fail "the failing window manager was not tried"
run_case ignored-term "" 'start_x
bash -c "trap \"\" TERM; touch $WORK/deaf; exec sleep 100" &
APPPID=$!
until [[ -e $WORK/deaf ]]; do sleep 0.1; done'
echo "PASS: slow display, taken display, failing window manager and a process ignoring TERM"
