#!/usr/bin/env bash
# Makes the Debian package the way a build daemon does: dpkg-buildpackage
# -us -uc -b in a clean copy of the source tree (the files git knows, changes
# not yet committed included), so debian/rules builds the program with
# Debian's build flags and runs the unit tests. package.sh [DIRECTORY]
# (build by default): the package, pelkora_VERSION_ARCH.deb, lands in
# DIRECTORY; the copy and its build stay in DIRECTORY/debian-package.
# DEB_BUILD_OPTIONS passes through (parallel=N, nocheck).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mkdir -p "${1:-build}" && realpath "${1:-build}")
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)

stage=$out/debian-package
rm -rf "$stage"
mkdir -p "$stage/pelkora-$version"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [[ -e $file ]] && printf '%s\0' "$file"; done |
  xargs -0 cp --parents -t "$stage/pelkora-$version"

options="noautodbgsym ${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
(cd "$stage/pelkora-$version" && DEB_BUILD_OPTIONS=$options dpkg-buildpackage -us -uc -b)
mv "$stage/pelkora_${version}_$arch.deb" "$out/"
echo "package: $out/pelkora_${version}_$arch.deb"
