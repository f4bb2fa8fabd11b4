#!/usr/bin/env bash
# A stored "Start Minimised" of "Y" starts the window minimised under the
# window manager, and it stays so once framed; the caption on the task bar
# still ticks; closed from the task bar while minimised, it stores "Y" again;
# shown, it takes its outer size.
source "$(dirname "$0")/lib.sh"
CLOSE_WINDOW=${2:?usage: $0 PATH-TO-PELKORA PATH-TO-CLOSE-WINDOW}
start_x
export HOME="$WORK/home"
config="$HOME/.config/Pelkora"
mkdir -p "$config"
printf '[LISTINGS]\r\nList Count=00\r\n' > "$config/Pelkora.ini"
printf '[Settings]\nStart%%20Minimised=Y\n' > "$config/Pelkora.conf"

# Starts the program and sets WINDOW to its main window once the window
# manager has framed it; an iconic window is not viewable, so it is looked
# for among all the program's windows.
start_framed() {
  launch_pelkora
  WINDOW=
  for _ in $(seq 300); do
    for id in $(xdotool search --pid "$APPPID" --name '^Pelkora' 2>/dev/null || true); do
      if xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
        WINDOW=$id
        return 0
      fi
    done
    sleep 0.1
  done
  fail "no framed Pelkora window appeared"
}

state() {
  xprop -id "$WINDOW" WM_STATE | sed -n 's/.*window state: //p'
}

start_framed
# Two ticks of the caption: the frame and everything that follows it have
# had their turn.
caption=$(xdotool getwindowname "$WINDOW")
for tick in 1 2; do
  for _ in $(seq 50); do
    [[ $(xdotool getwindowname "$WINDOW") != "$caption" ]] && break
    sleep 0.1
  done
  next=$(xdotool getwindowname "$WINDOW")
  [[ $next != "$caption" ]] || fail "the caption stopped at '$caption'"
  caption=$next
  [[ $(state) == Iconic ]] || fail "the window is $(state) after tick $tick, not Iconic"
done
"$CLOSE_WINDOW" "$WINDOW" || fail "the close request could not be sent"
expect_exit "after the close from the task bar"
grep -q '^Start%20Minimised=Y$' "$config/Pelkora.conf" \
  || fail "the quit stored $(grep Minimised "$config/Pelkora.conf" || echo nothing)"

# Minimised again; shown, it has the Full Screen width (747 pixels, frame
# included) that waited while it was minimised.
start_framed
xdotool windowactivate "$WINDOW" >/dev/null 2>&1 || true
width=
for _ in $(seq 50); do
  read -r _ _ width _ < <(frame_geometry)
  [[ $(state) == Normal && $width -eq 747 ]] && break
  sleep 0.1
done
[[ $(state) == Normal ]] || fail "the window is $(state) after it was activated"
[[ $width -eq 747 ]] || fail "shown, the frame is $width wide, not 747"
activate
xdotool key --clearmodifiers Escape
expect_exit "after Esc"
grep -q '^Start%20Minimised=N$' "$config/Pelkora.conf" || fail "a quit from the normal window did not store N"
echo "PASS: started Iconic, the caption ticked ('$caption'), a quit kept Start Minimised=Y, shown it is 747 wide"
