# Shared steps of the end-to-end tests: a private X server with a window
# manager, and the real program started with a temporary HOME.
set -euo pipefail

PELKORA=${1:?usage: $0 PATH-TO-PELKORA}
WORK=$(mktemp -d)
XPID= WMPID= APPPID=

# A failed test keeps its folder: the screenshot taken at the failure, the
# program's, the X server's and the window manager's logs. PELKORA_E2E_KEEP=1
# keeps it after a pass too.
FAILED=
cleanup() {
  local pid
  for pid in $APPPID $WMPID $XPID; do
    stop_process "$pid"
  done
  if [[ -n $FAILED || -n ${PELKORA_E2E_KEEP:-} ]]; then
    echo "kept for a look: $WORK" >&2
  else
    rm -rf "$WORK"
  fi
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

# The test's own HOME, with every XDG variable set for it or cleared, so that
# nothing of the caller's desktop reaches the program or the tools.
for variable in $(compgen -e XDG_ || true); do
  unset "$variable"
done
export HOME="$WORK/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
# A runtime folder of the test's own: the hand-over socket of one window per
# display lives there.
export XDG_RUNTIME_DIR="$WORK/xdg-runtime"
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
  echo "FAIL: $*" >&2
  FAILED=1
  if [[ -n $XPID ]] && kill -0 "$XPID" 2>/dev/null; then
    import -window root "$WORK/failure.png" 2>/dev/null || true
  fi
  exit 1
}

# Starts a private X server and the window manager. One taken meanwhile by
# a server that does not share the lock makes Xvfb end at once: it is tried
# again, once, on another display.
start_x() {
  local attempt
  for attempt in 1 2; do
    start_xvfb && { start_window_manager; return 0; }
    echo "Xvfb start $attempt on $DISPLAY failed" >>"$WORK/xvfb.log"
  done
  cat "$WORK/xvfb.log" >&2
  fail "the X server on $DISPLAY does not answer"
}

# The lowest display of a private range far above the ones desktop sessions
# and other X servers take first, that no server holds.
free_display() {
  local n
  for ((n = 600; n < 1000; n++)); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || { echo "$n"; return 0; }
  done
  return 1
}

# The process id in the lock file of display N: the server that holds it.
display_owner() {
  local pid=
  { read -r pid <"/tmp/.X$1-lock"; } 2>/dev/null || true
  echo "$pid"
}

# Starts Xvfb on a free display and sets DISPLAY and XPID; true once that
# server answers. The choice is made under a lock that every run of these
# tests shares, held until the server's lock file names it, so no other run
# chooses the same display.
start_xvfb() {
  local lock n
  exec {lock}>>/tmp/.pelkora-e2e-displays.lock
  flock "$lock"
  n=$(free_display) || fail "no free display from :600 to :999"
  export DISPLAY=":$n"
  # The server does not keep the lock: it is closed for it.
  Xvfb "$DISPLAY" -screen 0 "${SCREEN_SIZE:-1280x1024x24}" -nolisten tcp >>"$WORK/xvfb.log" 2>&1 {lock}>&- &
  XPID=$!
  for _ in $(seq 300); do
    [[ $(display_owner "$n") == "$XPID" ]] && break
    kill -0 "$XPID" 2>/dev/null || break
    sleep 0.1
  done
  exec {lock}>&-
  # The server answering must be this one, not one that took the display first.
  for _ in $(seq 300); do
    kill -0 "$XPID" 2>/dev/null || break
    xdpyinfo >/dev/null 2>&1 && [[ $(display_owner "$n") == "$XPID" ]] && return 0
    sleep 0.1
  done
  stop_process "$XPID"
  XPID=
  return 1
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
  mkdir -p "$HOME"
  unset QT_QPA_PLATFORM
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
  # Placed and framed by the window manager, which then makes it active.
  wait_until_framed "$WINDOW"
  wait_until_active "$WINDOW"
}

# wait_until_framed ID: waits until the window manager has framed window ID.
wait_until_framed() {
  # A window manager that draws no frames for X windows (weston's) sets none.
  xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS || return 0
  for _ in $(seq 100); do
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = ' && return 0
    sleep 0.1
  done
  fail "window $1 was never framed"
}

# wait_until_active ID: waits until window ID is the active window.
wait_until_active() {
  for _ in $(seq 100); do
    [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]] && return 0
    sleep 0.1
  done
  fail "window $1 did not become active"
}

# wait_until_active_after ID: waits until a window other than ID, which has
# closed, is active again.
wait_until_active_after() {
  local active
  for _ in $(seq 100); do
    active=$(xdotool getactivewindow 2>/dev/null || true)
    [[ -n $active && $active != "$1" ]] && return 0
    sleep 0.1
  done
  fail "no window became active after window $1"
}

# The ids of the program's menus that show, one a line: its windows that
# the window manager leaves alone (a menu that the program makes anew may
# name no window type).
menus_shown() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$APPPID" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$id"
  done
  return 0
}

# press_for_menu KEY: presses a key that opens a menu (a submenu, the next
# menu of the menu bar) and waits until a menu shows that did not before.
press_for_menu() {
  local before id
  before=$(menus_shown)
  xdotool key --clearmodifiers "$1"
  for _ in $(seq 50); do
    for id in $(menus_shown); do
      grep -qx "$id" <<<"$before" || return 0
    done
    sleep 0.1
  done
  fail "no menu opened with $1"
}

# press_in_menu KEY: presses the access key of a menu's command and waits
# until every menu has closed.
press_in_menu() {
  xdotool key --clearmodifiers "$1"
  for _ in $(seq 50); do
    [[ -z $(menus_shown) ]] && return 0
    sleep 0.1
  done
  fail "the menus stayed open after $1"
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
      wait_until_framed "$DIALOG"
      return 0
    fi
    sleep 0.1
  done
  fail "$1 did not open"
}

activate() {
  xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1 || xdotool windowfocus --sync "$WINDOW"
  wait_until_active "$WINDOW"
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
  activate_box "$box"
  xdotool key --clearmodifiers Return
  wait_until_gone "$1"
  wait_until_active_after "$box"
}

# activate_box ID: makes the message box or dialog ID active for the keys.
activate_box() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  wait_until_active "$1"
}

# Options > Screen Size > the command with this access key, which changes
# the window's frame; waits until the window manager has applied it.
choose_screen_size() {
  local start now last
  start=$(frame_geometry)
  press_for_menu alt+o
  press_for_menu s
  press_in_menu "$1"
  now=$start
  for _ in $(seq 100); do
    last=$now
    now=$(frame_geometry)
    [[ $now != "$start" && $now == "$last" ]] && return 0
    sleep 0.1
  done
  fail "Screen Size $1 left the frame at $now"
}
