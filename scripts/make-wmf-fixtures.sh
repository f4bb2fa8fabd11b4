#!/usr/bin/env bash
# Makes the metafile fixtures in tests/fixtures/wmf: metafiles written by
# real programs (Inkscape exporting Debian's openclipart clip-art, and
# LibreOffice converting small drawings), each with a reference rendering by
# an independent renderer, Inkscape's metafile import, as a PNG 256 pixels
# wide on white. Run by hand; the results are committed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/tests/fixtures/wmf
clipart=/usr/share/openclipart/svg

packages=(inkscape libreoffice-draw openclipart-svg)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} > 0)); then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export HOME=$work # keeps LibreOffice's and Inkscape's profiles out of the user's

inkscape_wmf() { # name svg
  inkscape --export-type=wmf --export-filename="$out/$1.wmf" "$2" 2>/dev/null
}

libreoffice_wmf() { # name svg
  cp "$2" "$work/$1.svg"
  soffice --headless --convert-to wmf --outdir "$work" "$work/$1.svg" >/dev/null 2>&1
  mv "$work/$1.wmf" "$out/$1.wmf"
}

# Clip-art: filled paths, outlines, curves.
inkscape_wmf inkscape-scale "$clipart/science/scale_01.svg"
inkscape_wmf inkscape-flask "$clipart/science/chemistry_flask_matthew__01.svg"
inkscape_wmf inkscape-penguin "$clipart/animals/emperor_penguin_ralf_ste_01.svg"

cat > "$work/shapes.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="80mm" height="60mm" viewBox="0 0 800 600">
  <rect x="40" y="40" width="300" height="200" fill="#3060c0" stroke="#000000" stroke-width="6"/>
  <ellipse cx="560" cy="160" rx="180" ry="110" fill="#e04020" stroke="#202020" stroke-width="4"/>
  <polyline points="40,300 200,560 360,320 520,560 760,300" fill="none" stroke="#10a030" stroke-width="12"/>
  <polygon points="600,330 760,420 640,580 540,480" fill="#f0c000" stroke="none"/>
  <line x1="40" y1="580" x2="500" y2="580" stroke="#000000" stroke-width="4" stroke-dasharray="20,10"/>
</svg>
SVG
libreoffice_wmf libreoffice-shapes "$work/shapes.svg"

cat > "$work/text.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="80mm" height="50mm" viewBox="0 0 800 500">
  <text x="40" y="110" font-family="DejaVu Sans" font-size="90" fill="#000000">Pelkora</text>
  <text x="40" y="230" font-family="DejaVu Serif" font-size="70" font-weight="bold" fill="#c01010">Caf&#233; 25</text>
  <text x="760" y="350" font-family="DejaVu Sans" font-size="60" font-style="italic" text-anchor="end" fill="#1030b0">right aligned</text>
  <rect x="40" y="390" width="720" height="80" fill="#e0e0e0"/>
  <text x="400" y="450" font-family="DejaVu Sans Mono" font-size="50" text-anchor="middle" fill="#206020">centred mono</text>
</svg>
SVG
libreoffice_wmf libreoffice-text "$work/text.svg"

# An opaque bitmap, so LibreOffice writes plain StretchDIB copies rather
# than mask pairs.
inkscape --export-type=png --export-filename="$work/flask.png" --export-width=48 --export-height=48 \
  --export-background=white --export-background-opacity=1 "$clipart/science/chemistry_flask_matthew__01.svg" 2>/dev/null
png=$(base64 -w0 "$work/flask.png")
cat > "$work/bitmap.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="60mm" height="40mm" viewBox="0 0 600 400">
  <rect x="0" y="0" width="600" height="400" fill="#fff4d0"/>
  <image x="20" y="20" width="240" height="240" xlink:href="data:image/png;base64,$png"/>
  <image x="300" y="100" width="280" height="140" preserveAspectRatio="none" xlink:href="data:image/png;base64,$png"/>
  <rect x="20" y="300" width="560" height="60" fill="#804080"/>
</svg>
SVG
libreoffice_wmf libreoffice-bitmap "$work/bitmap.svg"

for wmf in "$out"/*.wmf; do
  inkscape --export-type=png --export-filename="${wmf%.wmf}.reference.png" --export-area-page \
    --export-background=white --export-background-opacity=1 --export-width=256 "$wmf" 2>/dev/null
done
ls -l "$out"
