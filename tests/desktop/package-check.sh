#!/usr/bin/env bash
# scripts/package.sh builds the Debian package as a build daemon would
# (dpkg-buildpackage in a clean copy of the tree): every compile line
# carries Debian's build flags, the unit tests ran in the build, and the
# program is hardened (BIND_NOW, the stack protector). lintian at
# -I -E --pedantic reports nothing; the package holds the program, its menu
# entry, icons, metainfo, manual page and copyright at the project's version,
# with computed dependencies; unpacked into an empty root, the program starts
# on X and Esc ends it.
# package-check.sh SOURCE-DIRECTORY BUILD-DIRECTORY VERSION
SOURCE=${1:?usage: $0 SOURCE-DIRECTORY BUILD-DIRECTORY VERSION}
BUILD=${2:?usage: $0 SOURCE-DIRECTORY BUILD-DIRECTORY VERSION}
VERSION=${3:?usage: $0 SOURCE-DIRECTORY BUILD-DIRECTORY VERSION}
source "$SOURCE/tests/e2e/lib.sh" "$BUILD/src/pelkora"

out=$WORK/package
bash "$SOURCE/scripts/package.sh" "$out" >"$WORK/package.log" 2>&1 || {
  tail -n 100 "$WORK/package.log" >&2
  fail "scripts/package.sh failed"
}
deb=$out/pelkora_${VERSION}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb"
[[ $(dpkg-deb --field "$deb" Version) == "$VERSION" ]] || fail "the package's version is not $VERSION"

# The build: Debian's flags on every compile line, then the unit tests.
commands=$(find "$out/debian-package" -path '*/obj-*/compile_commands.json' | head -n1)
[[ -f $commands ]] || fail "the package build left no compile_commands.json"
unfortified=$(grep '"command"' "$commands" | grep -v -e '-D_FORTIFY_SOURCE=' || true)
[[ -z $unfortified ]] ||
  fail "compiled without -D_FORTIFY_SOURCE: $(sed 's/.* -c \([^"]*\)".*/\1/' <<<"$unfortified" | head -n5)"
grep -q -- '-fstack-protector-strong' "$commands" || fail "the build does not use the stack protector"
grep -q 'ctest --output-on-failure -L unit' "$WORK/package.log" &&
  grep -q '100% tests passed' "$WORK/package.log" || fail "the unit tests did not run and pass in the package build"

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

# Tags go to the output; lintian's own complaints (running as root) to errors.
report=$(lintian -I -E --pedantic "$deb") || fail "lintian failed: $report"
[[ -z $report ]] || fail "lintian -I -E --pedantic reports: $report"

dpkg-deb --extract "$deb" "$WORK/root"
PELKORA=$WORK/root/usr/bin/pelkora
grep -q 'BIND_NOW' <<<"$(readelf -d "$PELKORA")" || fail "the program is not linked with BIND_NOW"
grep -q ' __stack_chk_fail' <<<"$(nm -D "$PELKORA")" || fail "the program has no stack protector"

start_x
start_pelkora
activate
xdotool key --clearmodifiers Escape
expect_exit "after Esc"
echo "PASS: package $(basename "$deb") is built with Debian's flags and tested, complete, lintian-clean, and its program runs"
