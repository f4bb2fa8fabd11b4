#!/usr/bin/env bash
# The longest freeze of the window, seen from outside, when a folder is
# entered from the directory list, on a private X server with openbox:
#   enter-freeze.sh PELKORA FREEZE-BENCH PARENT [RUNS]
# PARENT holds the folder to enter as its first subfolder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/lib.sh" "$1"
start_x
"$2" "${4:-6}" "$1" "$3"
