#!/usr/bin/env bash
# The install puts the program, its menu entry, its icons, its metainfo and
# its manual page where a desktop finds them: bin/, share/applications, the
# hicolor icon theme, share/metainfo and share/man.
set -euo pipefail
BUILD=${1:?usage: $0 BUILD-DIRECTORY}
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
[[ -x $PREFIX/bin/pelkora ]] || fail "no program in bin/"

entry=$PREFIX/share/applications/pelkora.desktop
[[ -f $entry ]] || fail "no pelkora.desktop in share/applications"
[[ $(head -n1 "$entry") == "[Desktop Entry]" ]] || fail "pelkora.desktop does not start with its group"
for line in Type=Application Name=Pelkora "Exec=pelkora %f" Icon=pelkora "MimeType=inode/directory;"; do
  grep -qx "$line" "$entry" || fail "pelkora.desktop lacks $line"
done

# Offered for folders, never made their default: the install sets no defaults.
[[ ! -e $PREFIX/share/applications/mimeapps.list ]] || fail "the install sets default applications"

# Each PNG holds the size its folder names (width and height of the IHDR chunk).
for size in 16 24 32 48 64 128 256; do
  icon=$PREFIX/share/icons/hicolor/${size}x${size}/apps/pelkora.png
  [[ -f $icon ]] || fail "no ${size}x${size} icon"
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$icon")
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  [[ $width -eq $size && $height -eq $size ]] || fail "the ${size}x${size} icon is ${width}x${height}"
done
[[ -f $PREFIX/share/icons/hicolor/scalable/apps/pelkora.svg ]] || fail "no scalable icon"
[[ -f $PREFIX/share/metainfo/org.pelkora.Pelkora.metainfo.xml ]] || fail "no metainfo in share/metainfo"
[[ -f $PREFIX/share/man/man1/pelkora.1 ]] || fail "no manual page in share/man/man1"
echo "PASS: program, menu entry, icons, metainfo and manual page installed"
