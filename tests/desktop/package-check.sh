#!/usr/bin/env bash
# scripts/package.sh makes a lintian-clean Debian package of the build that
# holds the program, its menu entry, icons, metainfo, manual page and
# copyright, with computed dependencies; unpacked into an empty root, the
# program starts on X and Esc ends it.
# package-check.sh SOURCE-DIRECTORY BUILD-DIRECTORY VERSION
SOURCE=${1:?usage: $0 SOURCE-DIRECTORY BUILD-DIRECTORY VERSION}
BUILD=${2:?usage: $0 SOURCE-DIRECTORY BUILD-DIRECTORY VERSION}
VERSION=${3:?usage: $0 SOURCE-DIRECTORY BUILD-DIRECTORY VERSION}
source "$SOURCE/tests/e2e/lib.sh" "$BUILD/src/pelkora"

bash "$SOURCE/scripts/package.sh" "$BUILD" >"$WORK/package.log" 2>&1 || {
  cat "$WORK/package.log" >&2
  fail "scripts/package.sh failed"
}
deb=$BUILD/pelkora_${VERSION}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb"

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for path in usr/bin/pelkora usr/share/applications/pelkora.desktop \
  usr/share/icons/hicolor/scalable/apps/pelkora.svg \
  usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/pelkora.png \
  usr/share/metainfo/org.pelkora.Pelkora.metainfo.xml \
  usr/share/man/man1/pelkora.1.gz usr/share/doc/pelkora/copyright; do
  grep -qx "\./$path" <<<"$contents" || fail "the package lacks /$path"
done
depends=$(dpkg-deb --field "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libglib2.0-0* ]] ||
  fail "the dependencies are not the program's libraries: $depends"

if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
  echo "$report" >&2
  fail "lintian reports errors or warnings"
fi

dpkg-deb --extract "$deb" "$WORK/root"
PELKORA=$WORK/root/usr/bin/pelkora
start_x
start_pelkora
activate
xdotool key --clearmodifiers Escape
expect_exit "after Esc"
echo "PASS: package $(basename "$deb") is complete and its program runs"
