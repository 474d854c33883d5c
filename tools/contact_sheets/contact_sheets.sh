#!/usr/bin/env bash
# Writes the art review sheets as PNG files: every picture of the asset folder (also as a
# deuteranope sees it) and every skeleton of the cast with its animations.
#   tools/contact_sheets/contact_sheets.sh <tv_artgen> <tv_skelgen> <asset dir> <out dir>
# The build runs it as `cmake --build <build> --target contact_sheets` (out: <build>/contact_sheets).
set -euo pipefail

artgen="${1:?usage: contact_sheets.sh <tv_artgen> <tv_skelgen> <asset dir> <out dir>}"
skelgen="${2:?usage: contact_sheets.sh <tv_artgen> <tv_skelgen> <asset dir> <out dir>}"
assets="${3:?usage: contact_sheets.sh <tv_artgen> <tv_skelgen> <asset dir> <out dir>}"
out="${4:?usage: contact_sheets.sh <tv_artgen> <tv_skelgen> <asset dir> <out dir>}"

[ -d "$assets" ] || { echo "contact sheets: no asset folder at $assets" >&2; exit 1; }
mkdir -p "$out/pictures" "$out/skeletons"

"$artgen" --contact-sheet "$assets" "$out/pictures/pictures.png"
"$artgen" --contact-sheet "$assets" "$out/pictures/pictures-deuteranopia.png" --deuteranopia
"$skelgen" --contact-sheet "$out/skeletons"

echo "contact sheets written to $out:"
find "$out" -name '*.png' | sort
