#!/usr/bin/env bash
# The version has one source, project(VERSION): the top entry of
# debian/changelog, the metainfo's newest release and the manual page's
# header all give it. version-check.sh SOURCE-DIRECTORY BUILD-DIRECTORY VERSION
set -euo pipefail
SOURCE=${1:?usage: $0 SOURCE-DIRECTORY BUILD-DIRECTORY VERSION}
BUILD=${2:?usage: $0 SOURCE-DIRECTORY BUILD-DIRECTORY VERSION}
VERSION=${3:?usage: $0 SOURCE-DIRECTORY BUILD-DIRECTORY VERSION}
status=0

check() { # what found
  if [[ $2 != "$VERSION" ]]; then
    echo "FAIL: $1 gives version \"$2\", project(VERSION) in CMakeLists.txt $VERSION" >&2
    status=1
  fi
}

check debian/changelog "$(dpkg-parsechangelog -l "$SOURCE/debian/changelog" -S Version)"
release=$(grep -o '<release [^>]*>' "$BUILD/desktop/org.pelkora.Pelkora.metainfo.xml" | head -n1)
check "the metainfo's first release" "$(sed -n 's/.* version="\([^"]*\)".*/\1/p' <<<"$release")"
# .TH PELKORA 1 "date" "Pelkora VERSION" "User Commands"
header=$(grep -m1 '^\.TH ' "$SOURCE/desktop/pelkora.1")
check "desktop/pelkora.1's .TH line" "$(sed -n 's/^\.TH [^ ]* [^ ]* "[^"]*" "Pelkora \([^"]*\)".*/\1/p' <<<"$header")"

((status == 0)) || { echo "Give every one of them the version of project(VERSION)." >&2; exit 1; }
echo "PASS: debian/changelog, the metainfo and the manual page give version $VERSION"
