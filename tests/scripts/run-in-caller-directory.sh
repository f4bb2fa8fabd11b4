#!/usr/bin/env bash
# scripts/run.sh sets up once, builds once only the program it starts, and
# starts it in the directory it was called from, with a display or under Xvfb
# without one.
# Setup and build are stand-ins here: the check downloads and builds nothing.
set -euo pipefail
SOURCE=${1:?usage: $0 SOURCE-DIRECTORY}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

repo=$WORK/repo
mkdir -p "$repo/scripts"
cp "$SOURCE/scripts/run.sh" "$repo/scripts/"
cat >"$repo/scripts/setup.sh" <<SCRIPT
echo setup >>"$WORK/steps"
SCRIPT
# The program stand-in records where it started, its argument count and
# whether it had a display.
cat >"$WORK/program" <<SCRIPT
#!/bin/sh
{ pwd; echo "\$#"; echo "\${DISPLAY:+display}"; } >"$WORK/started"
SCRIPT
chmod 755 "$WORK/program"
# Like the real build.sh: the build directory is relative to the repository.
cat >"$repo/scripts/build.sh" <<SCRIPT
cd "\$(dirname "\$0")/.."
echo "build \$*" >>"$WORK/steps"
mkdir -p "\$1/src"
cp "$WORK/program" "\$1/src/pelkora"
SCRIPT

caller="$WORK/a caller's folder"
mkdir -p "$caller"
for display in ":fake" ""; do
  rm -f "$WORK/steps" "$WORK/started"
  (cd "$caller" && DISPLAY=$display WAYLAND_DISPLAY= bash "$repo/scripts/run.sh") >"$WORK/run.log" 2>&1 \
    || fail "run.sh failed with DISPLAY='$display': $(cat "$WORK/run.log")"
  [[ $(cat "$WORK/steps") == $'setup\nbuild build --target pelkora' ]] || fail "the steps were: $(cat "$WORK/steps")"
  [[ -f "$WORK/started" ]] || fail "the program was not started with DISPLAY='$display'"
  [[ $(cat "$WORK/started") == "$caller"$'\n0\ndisplay' ]] \
    || fail "with DISPLAY='$display' the program started as: $(cat "$WORK/started")"
done
echo "PASS: set up and built once, started in the caller's directory, with and without a display"
