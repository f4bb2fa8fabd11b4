#!/usr/bin/env bash
# Sets up, builds and starts Pelkora.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting Pelkora under Xvfb, where it runs but cannot be seen."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/src/pelkora
fi
exec build/src/pelkora
