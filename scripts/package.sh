#!/usr/bin/env bash
# Makes the Debian package from a finished build: package.sh [BUILD-DIRECTORY]
# (build by default). The package, pelkora_VERSION_ARCH.deb, lands in the
# build directory; its version and release date are the build's own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
metainfo=$build/desktop/org.pelkora.Pelkora.metainfo.xml
if [[ ! -x $build/src/pelkora || ! -f $metainfo ]]; then
  echo "package: no finished build in $build; run: bash scripts/build.sh ${1:-build}" >&2
  exit 1
fi

release=$(grep -o '<release [^>]*>' "$metainfo" | head -n1)
version=$(sed -n 's/.* version="\([^"]*\)".*/\1/p' <<<"$release")
date=$(sed -n 's/.* date="\([^"]*\)".*/\1/p' <<<"$release")
maintainer=$(sed -n 's/^Maintainer: //p' debian/control)

# dpkg-buildpackage works on a copy of debian/ beside the build, so the source
# tree stays clean and the package files land in the build directory.
stage=$build/debian-package
rm -rf "$stage"
mkdir -p "$stage"
cp -r debian "$stage/"
cat >"$stage/debian/changelog" <<CHANGES
pelkora ($version) unstable; urgency=medium

  * Release $version.

 -- $maintainer  $(date -R -u -d "$date")
CHANGES

(cd "$stage" && PELKORA_BUILD_DIR=$build DEB_BUILD_OPTIONS="noautodbgsym ${DEB_BUILD_OPTIONS:-}" \
  dpkg-buildpackage --build=binary --no-sign)
echo "package: $build/pelkora_${version}_$(dpkg --print-architecture).deb"
