#!/usr/bin/env bash
# The menu entry and the software-centre metadata pass their validators
# without a single complaint: metadata-check.sh SOURCE-DIRECTORY BUILD-DIRECTORY
set -euo pipefail
SOURCE=${1:?usage: $0 SOURCE-DIRECTORY BUILD-DIRECTORY}
BUILD=${2:?usage: $0 SOURCE-DIRECTORY BUILD-DIRECTORY}

# desktop-file-validate exits 0 on warnings and hints, so any output fails.
report=$(desktop-file-validate "$SOURCE/desktop/pelkora.desktop" 2>&1) || true
if [[ -n $report ]]; then
  echo "$report" >&2
  echo "FAIL: desktop-file-validate complained" >&2
  exit 1
fi
appstreamcli validate --no-net "$BUILD/desktop/org.pelkora.Pelkora.metainfo.xml"
echo "PASS: menu entry and metainfo are valid"
