# Shared steps of the end-to-end tests: a private X server with a window
# manager, and the real program started with a temporary HOME.
set -euo pipefail

PELKORA=${1:?usage: $0 PATH-TO-PELKORA}
WORK=$(mktemp -d)
XPID= WMPID= APPPID=

cleanup() {
  local pid
  for pid in $APPPID $WMPID $XPID; do
    stop_process "$pid"
  done
  rm -rf "$WORK"
}

# Ends one process this test started, by its id: TERM, then KILL if it
# lingers (a program held by a dialog may not take TERM's way out).
stop_process() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start_x() {
  exec 3<> "$WORK/display"
  Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-1280x1024x24}" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XPID=$!
  for _ in $(seq 300); do
    [[ -s "$WORK/display" ]] && break
    sleep 0.1
  done
  [[ -s "$WORK/display" ]] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$WORK/display")"
  # A reported display may not take clients yet.
  for _ in $(seq 300); do
    xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$XPID" 2>/dev/null || break
    sleep 0.1
  done
  xdpyinfo >/dev/null 2>&1 || { cat "$WORK/xvfb.log" >&2; fail "the X server on $DISPLAY does not answer"; }
  start_window_manager
}

# Starts openbox, again if it ends before it manages the screen.
start_window_manager() {
  local attempt
  for attempt in 1 2 3; do
    openbox >>"$WORK/openbox.log" 2>&1 &
    WMPID=$!
    for _ in $(seq 300); do
      window_manager_running && return 0
      kill -0 "$WMPID" 2>/dev/null || break
      sleep 0.1
    done
    echo "openbox start $attempt failed" >>"$WORK/openbox.log"
    stop_process "$WMPID"
    WMPID=
    sleep 0.5
  done
  cat "$WORK/openbox.log" >&2
  fail "the window manager did not start"
}

# The root window names a live check window of a running openbox; one that
# died leaves the property behind, naming a window that is gone.
window_manager_running() {
  local check
  kill -0 "$WMPID" 2>/dev/null || return 1
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
  [[ -n "$check" ]] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1
}

# Starts the program in a fresh HOME ($WORK/home) and sets APPPID.
launch_pelkora() {
  export HOME="$WORK/home"
  mkdir -p "$HOME"
  unset XDG_CONFIG_HOME QT_QPA_PLATFORM
  # A runtime folder of the test's own: the hand-over socket of one window
  # per display lives there.
  export XDG_RUNTIME_DIR="$WORK/xdg-runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  (cd "$HOME" && exec "$PELKORA") >"$WORK/pelkora.log" 2>&1 &
  APPPID=$!
}

# Starts the program in a fresh HOME and sets WINDOW to its main window.
start_pelkora() {
  launch_pelkora
  WINDOW=
  for _ in $(seq 300); do
    # This start's own window (--all: its process and its caption), not another copy's.
    WINDOW=$(xdotool search --all --onlyvisible --pid "$APPPID" --name '^Pelkora' 2>/dev/null | head -n1 || true)
    [[ -n "$WINDOW" ]] && break
    sleep 0.1
  done
  [[ -n "$WINDOW" ]] || fail "no Pelkora window appeared"
  # Let the window manager finish placing and framing it.
  sleep 0.5
}

# The main window's frame: left, top, width and height on the screen.
frame_geometry() {
  frame_geometry_of "$WINDOW"
}

# frame_geometry_of ID: the frame of window ID, as frame_geometry.
frame_geometry_of() {
  local x y w h extents left right top bottom
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4} /Absolute upper-left Y/ {print "y=" $4} /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r left right top bottom <<<"$extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# wait_for_dialog WHAT: waits until a window other than the main one has the
# focus and sets DIALOG to it.
wait_for_dialog() {
  DIALOG=
  for _ in $(seq 50); do
    DIALOG=$(xdotool getactivewindow 2>/dev/null || true)
    if [[ -n $DIALOG && $DIALOG != "$WINDOW" ]]; then
      # Let the window manager finish framing it.
      sleep 0.5
      return 0
    fi
    sleep 0.1
  done
  fail "$1 did not open"
}

activate() {
  xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1 || xdotool windowfocus --sync "$WINDOW"
  sleep 0.2
}

# Waits for the program to end by itself and checks it ended cleanly.
# Makes the file list's first entry the current file, from the keyboard.
choose_first_file() {
  activate
  # Into the file list's empty lower part: focus, no file chosen yet.
  xdotool mousemove --window "$WINDOW" 319 190 click 1
  sleep 0.2
  # End, then Home: the current entry moves whatever it was before.
  xdotool key --clearmodifiers End
  sleep 0.2
  xdotool key --clearmodifiers Home
  sleep 0.2
}

expect_exit() {
  local status
  for _ in $(seq 300); do
    if ! kill -0 "$APPPID" 2>/dev/null; then
      wait "$APPPID" && status=0 || status=$?
      APPPID=
      [[ $status -eq 0 ]] || fail "pelkora exited with status $status"
      return 0
    fi
    sleep 0.1
  done
  fail "pelkora is still running: $1"
}

# Waits for a visible window whose caption ends with the text and prints its id.
wait_for_window() {
  local id=
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1\$" 2>/dev/null | head -n1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window captioned ...$1"
}

# Waits until no visible window's caption ends with the text.
wait_until_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "a window captioned ...$1 is still open"
}

# Answers the message box whose caption ends with the text with Return, and
# waits until it has closed and the window under it is active again.
answer_box() {
  local box
  box=$(wait_for_window "$1")
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  sleep 0.3
  xdotool key --clearmodifiers Return
  wait_until_gone "$1"
  sleep 0.5
}

# Options > Screen Size > the command with this access key.
choose_screen_size() {
  xdotool key --clearmodifiers alt+o
  sleep 0.3
  xdotool key --clearmodifiers s
  sleep 0.3
  xdotool key --clearmodifiers "$1"
  sleep 0.8
}
