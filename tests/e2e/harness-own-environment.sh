#!/usr/bin/env bash
# The end-to-end tests take nothing of the caller's desktop: with the
# caller's XDG variables pointing elsewhere, lib.sh leaves each one unset or
# inside the test's own HOME.
set -euo pipefail
LIB=${1:?usage: $0 PATH-TO-LIB.SH}
# shellcheck disable=SC2016
report=$(env XDG_DATA_HOME=/caller/data XDG_CONFIG_HOME=/caller/config XDG_CACHE_HOME=/caller/cache \
  XDG_STATE_HOME=/caller/state XDG_RUNTIME_DIR=/caller/run XDG_DATA_DIRS=/caller/share \
  XDG_CONFIG_DIRS=/caller/xdg XDG_CURRENT_DESKTOP=Caller HOME=/caller \
  bash -c 'source "$1" /bin/true; env | grep "^XDG_\|^HOME=" | grep -v "=$WORK/"' _ "$LIB" || true)
if [[ -n $report ]]; then
  echo "FAIL: these reach the end-to-end tests from the caller:" >&2
  echo "$report" >&2
  exit 1
fi
echo "PASS: every XDG variable is cleared or the test's own"
