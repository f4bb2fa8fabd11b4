#!/usr/bin/env bash
# The shared steps hold up where a loaded machine trips them: an X server
# that reports its display before it answers, a window manager whose first
# start fails, and a process that ignores TERM at the end of a test.
source "$(dirname "$0")/lib.sh"
LIB="$(cd "$(dirname "$0")" && pwd)/lib.sh"
LEFTOVERS=()

# Processes of a run the harness failed to end, ended here by their ids.
end_leftovers() {
  local pid
  for pid in "${LEFTOVERS[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
  done
}
trap 'end_leftovers; cleanup' EXIT

mkdir -p "$WORK/slow-x" "$WORK/failing-wm"
cat >"$WORK/slow-x/Xvfb" <<'SCRIPT'
#!/usr/bin/env bash
# Reports a free display a second before a real server takes it.
args=() fd=
while (($#)); do
  if [[ $1 == -displayfd ]]; then fd=$2; shift 2; else args+=("$1"); shift; fi
done
n=$((600 + RANDOM % 300))
while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
echo "$n" >&"$fd"
sleep 1
exec /usr/bin/Xvfb ":$n" "${args[@]}"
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
chmod 755 "$WORK/slow-x/Xvfb" "$WORK/failing-wm/openbox"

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
run_case failing-window-manager "$WORK/failing-wm:" 'start_x; start_pelkora'
[[ -e "$WORK/failing-wm/tried" ]] || fail "the failing window manager was not tried"
run_case ignored-term "" 'start_x
bash -c "trap \"\" TERM; touch $WORK/deaf; exec sleep 100" &
APPPID=$!
until [[ -e $WORK/deaf ]]; do sleep 0.1; done'
echo "PASS: slow display, failing window manager and a process ignoring TERM"
