#!/usr/bin/env bash
# Renders the PNG sizes of the icon from pelkora.svg; run after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
  inkscape pelkora.svg --export-type=png --export-filename="pelkora-$size.png" -w "$size" -h "$size"
done
