#!/usr/bin/env bash
# Start-up to the first paint of the program against a minimal Qt window, on
# a private X server with openbox, as the end-to-end tests run it:
#   startup.sh PELKORA MINIMAL-WINDOW STARTUP-BENCH [RUNS [START-FOLDER]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh" "$1"
start_x
# A desktop session has its session bus: without one, each start would
# autolaunch a bus of its own, and that is what would be timed.
dbus-run-session -- "$3" "${4:-20}" "$1" "$2" ${5:+"$5"}
