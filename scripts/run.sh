#!/usr/bin/env bash
# Sets up, builds and starts Pelkora in the caller's directory, the folder
# the program opens first. It builds the program alone; scripts/test.sh
# builds the tests in the same build directory without compiling it again.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bash "$repo/scripts/setup.sh"
bash "$repo/scripts/build.sh" build --target pelkora
program=$repo/build/src/pelkora
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting Pelkora under Xvfb, where it runs but cannot be seen."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program"
fi
exec "$program"
