# Shared steps of the end-to-end tests in a Wayland session: weston as the
# compositor, drawn into the private X server by its x11 backend so that its
# seat gets the keys xdotool types there (the headless backend has no seat,
# so no key could reach the program through it).
source "$(dirname "$0")/lib.sh"

WESTONPID=
WESTON_LOG="$WORK/weston.log"
trap 'stop_process "$WESTONPID"; cleanup' EXIT

# Starts weston with these extra options (--xwayland) on the private X server
# and points WAYLAND_DISPLAY at it; OUTER_DISPLAY keeps the X server weston
# draws into.
start_weston() {
  start_x
  OUTER_DISPLAY=$DISPLAY
  mkdir -m 700 "$WORK/runtime"
  XDG_RUNTIME_DIR="$WORK/runtime" weston --backend=x11-backend.so --use-pixman --no-config \
    --socket=wayland-pelkora --width=1200 --height=900 --idle-time=0 \
    --log="$WESTON_LOG" --logger-scopes=log,proto "$@" >"$WORK/weston.out" 2>&1 &
  WESTONPID=$!
  # An absolute socket path works whatever XDG_RUNTIME_DIR the program gets.
  export WAYLAND_DISPLAY="$WORK/runtime/wayland-pelkora"
  for _ in $(seq 300); do
    [[ -S $WAYLAND_DISPLAY ]] && grep -q 'launching .*weston-desktop-shell' "$WESTON_LOG" 2>/dev/null && return 0
    sleep 0.1
  done
  cat "$WORK/weston.out" "$WESTON_LOG" >&2
  fail "weston did not start"
}

# The X display of weston's XWayland.
xwayland_display() {
  sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WESTON_LOG" | head -n1
}

# Starts the program with no X display, or with the given X display, so it
# runs natively on Wayland, and waits until weston has mapped and focused its
# window. Sets CLIENT to the program's connection and LOG_FROM to the first
# line of weston's protocol log that belongs to this run.
start_native_pelkora() {
  local display=(-u DISPLAY)
  [[ -n ${1:-} ]] && display=("DISPLAY=$1")
  export HOME="$WORK/home"
  mkdir -p "$HOME"
  LOG_FROM=$(($(wc -l <"$WESTON_LOG") + 1))
  (cd "$HOME" && exec env -u QT_QPA_PLATFORM "${display[@]}" "$PELKORA") >"$WORK/pelkora.log" 2>&1 &
  APPPID=$!
  CLIENT=
  for _ in $(seq 300); do
    CLIENT=$(run_log | awk '/ rq xdg_toplevel@[0-9]*\.set_title\("Pelkora/ && !c {c = $4} END {print c}')
    [[ -n $CLIENT ]] && run_log | grep "client $CLIENT ev wl_keyboard@[0-9]*\.enter(" >/dev/null && return 0
    sleep 0.1
  done
  cat "$WORK/pelkora.log" >&2
  fail "weston never showed a Pelkora window"
}

# weston's log since the program was started.
run_log() {
  tail -n "+$LOG_FROM" "$WESTON_LOG"
}

# The width and height of the program's window as it last told weston.
native_window_size() {
  run_log | grep "client $CLIENT rq xdg_surface@[0-9]*\.set_window_geometry(" | tail -n1 |
    sed 's/.*set_window_geometry([0-9-]*, [0-9-]*, \([0-9]*\), \([0-9]*\)).*/\1 \2/'
}

# Runs an xdotool command (key, keydown, keyup) on weston's window on the
# outer X server; weston hands the keys to the window it has focused.
xdotool_in_weston() {
  local window
  window=$(xwininfo -display "$OUTER_DISPLAY" -root -tree | awk '/"Weston Compositor/ && !w {w = $1} END {print w}')
  [[ -n $window ]] || fail "no weston window on the X server"
  DISPLAY=$OUTER_DISPLAY xdotool windowactivate --sync "$window" >/dev/null 2>&1 ||
    DISPLAY=$OUTER_DISPLAY xdotool windowfocus --sync "$window"
  DISPLAY=$OUTER_DISPLAY wait_until_active "$((window))"
  DISPLAY=$OUTER_DISPLAY xdotool "$@"
}

# Types keys into weston's window.
type_into_weston() {
  xdotool_in_weston key --clearmodifiers "$@"
}
