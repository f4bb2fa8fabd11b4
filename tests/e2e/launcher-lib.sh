# Shared steps of the launcher's end-to-end tests: a recording program made
# the desktop's default for a test type, for folders and for text, and the
# places of the main window's lists.
source "$(dirname "$0")/lib.sh"

MARKERS="$WORK/markers"
RECORDER="$WORK/bin/recorder"

# The recorder writes its directory and arguments, one a line, to a marker.
make_recorder() {
  mkdir -p "$MARKERS" "$WORK/bin"
  cat >"$RECORDER" <<SCRIPT
#!/bin/sh
f=\$(mktemp "$MARKERS/.part.XXXXXX")
{ pwd; for a in "\$@"; do printf '%s\n' "\$a"; done; } > "\$f"
mv "\$f" "$MARKERS/run.\$\$"
SCRIPT
  chmod 755 "$RECORDER"
}

# The desktop defaults of the fresh HOME that start_pelkora uses.
make_desktop_defaults() {
  local home="$WORK/home"
  mkdir -p "$home/.local/share/applications" "$home/.local/share/mime" "$home/.config"
  printf '50:application/x-pelkora-test:*.pelkoratest\n' >"$home/.local/share/mime/globs2"
  cat >"$home/.local/share/applications/pelkora-recorder.desktop" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Pelkora recorder
Exec=$RECORDER %f
MimeType=application/x-pelkora-test;text/plain;
DESKTOP
  cat >"$home/.config/mimeapps.list" <<LIST
[Default Applications]
application/x-pelkora-test=pelkora-recorder.desktop
text/plain=pelkora-recorder.desktop
LIST
}

# Waits for exactly one recorded run and prints it.
recorded_run() {
  local runs
  for _ in $(seq 100); do
    runs=("$MARKERS"/run.*)
    [[ -e "${runs[0]}" ]] && break
    sleep 0.1
  done
  [[ -e "${runs[0]}" ]] || fail "no program was started"
  sleep 0.3
  runs=("$MARKERS"/run.*)
  ((${#runs[@]} == 1)) || fail "${#runs[@]} programs were started"
  cat "${runs[0]}"
}

# The menu bar's height: the window is the client area plus the menu bar.
menu_bar_height() {
  local h
  h=$(xwininfo -id "$WINDOW" | awk '/Height:/ {print $2}')
  h=$((h - 500))
  ((h > 10 && h < 60)) || h=25
  echo "$h"
}

# Window coordinates of the first row of fleCurrent and of lstSelection.
first_file_row() { echo "276 $(($(menu_bar_height) + 17))"; }
first_stored_row() { echo "60 $(($(menu_bar_height) + 233))"; }

click_at() {
  local x y
  read -r x y <<<"$1"
  xdotool mousemove --window "$WINDOW" "$x" "$y" click "${2:-1}"
  sleep 0.3
}

double_click_at() {
  local x y
  read -r x y <<<"$1"
  xdotool mousemove --window "$WINDOW" "$x" "$y" click --repeat 2 --delay 80 1
  sleep 0.3
}
