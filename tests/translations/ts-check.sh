#!/usr/bin/env bash
# Every text the program shows is in each translations/*.ts file and
# translated there: lupdate over the program's sources, run into a copy of
# each file, adds no text and leaves none unfinished.
# ts-check.sh SOURCE-DIRECTORY SOURCE-LIST LUPDATE
set -euo pipefail
source_dir=${1:?usage: $0 SOURCE-DIRECTORY SOURCE-LIST LUPDATE}
list=${2:?usage: $0 SOURCE-DIRECTORY SOURCE-LIST LUPDATE}
lupdate=${3:?usage: $0 SOURCE-DIRECTORY SOURCE-LIST LUPDATE}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The messages a .ts file leaves unfinished, one "context: source" a line.
unfinished() {
  awk '
    /<name>/ { context = $0; sub(/.*<name>/, "", context); sub(/<\/name>.*/, "", context) }
    /<source>/ { text = ""; open = 1 }
    open { text = text (text == "" ? "" : " ") $0
           if (/<\/source>/) { open = 0; sub(/^[ \t]*<source>/, "", text); sub(/<\/source>.*/, "", text) } }
    /<translation type="unfinished"/ { print context ": " text }
  ' "$1" | sort
}

status=0
shopt -s nullglob
files=("$source_dir"/translations/*.ts)
((${#files[@]} > 0)) || { echo "FAIL: no .ts files in $source_dir/translations" >&2; exit 1; }
for ts in "${files[@]}"; do
  name=translations/$(basename "$ts")
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  if ! "$lupdate" -silent -I "$source_dir/src" -locations none -no-obsolete "@$list" -ts "$copy" >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log" >&2
    echo "FAIL: lupdate failed on $name" >&2
    exit 1
  fi
  missing=$(comm -13 <(unfinished "$ts") <(unfinished "$copy"))
  untranslated=$(unfinished "$ts")
  if [[ -n $missing ]]; then
    printf 'FAIL: texts of the program missing from %s:\n%s\n' "$name" "$missing" >&2
    status=1
  fi
  if [[ -n $untranslated ]]; then
    printf 'FAIL: texts left untranslated in %s:\n%s\n' "$name" "$untranslated" >&2
    status=1
  fi
done
if ((status != 0)); then
  cat >&2 <<'HOW'
To fix: cmake --build build --target update_translations (adds the program's
new texts to every translations/*.ts), then give each unfinished entry its
translation (Qt Linguist, or by hand: fill <translation> and drop its
type="unfinished").
HOW
  exit 1
fi
echo "PASS: every text of the program is in ${files[*]##*/} and translated"
