#!/usr/bin/env bash
# Autoplayed games keep one piece each in the data folder they are given, a later run adds to
# them, and a kept piece exports as a model and a printable solid.
set -euo pipefail
kilnvale=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
pieces() { find "$dir/data/shelf" -name '*.json' | wc -l; }

"$kilnvale" --headless --autoplay --no-sdk --games 2 --data "$dir/data" 2>/dev/null | tail -n 1 > "$dir/two"
[ "$(pieces)" -eq 2 ] || { echo "two games kept $(pieces) pieces"; exit 1; }
id=$(sed -n 's/.*"piece":"\([^"]*\)".*/\1/p' "$dir/two")
[ -f "$dir/data/shelf/$id.json" ] || { echo "the summary names '$id', which is not on the shelf"; exit 1; }

"$kilnvale" --headless --autoplay --no-sdk --level 2 --data "$dir/data" >/dev/null 2>&1
[ "$(pieces)" -eq 3 ] || { echo "a third game left $(pieces) pieces"; exit 1; }

"$kilnvale" --export-piece "$id" --format glb --out "$dir/piece.glb" --data "$dir/data"
"$kilnvale" --export-piece "$id" --format stl --out "$dir/piece.stl" --data "$dir/data"
[ "$(head -c 4 "$dir/piece.glb")" = "glTF" ] || { echo "the .glb has no glTF magic"; exit 1; }
head -c 80 "$dir/piece.stl" | grep -q "units: millimetres" || { echo "the STL does not state its units"; exit 1; }
if "$kilnvale" --export-piece nosuchpiece --format glb --out "$dir/none.glb" --data "$dir/data" 2>"$dir/err"; then
    echo "exporting a missing piece succeeded"
    exit 1
fi
grep -q "no piece 'nosuchpiece'" "$dir/err"
[ ! -e "$dir/none.glb" ]
echo "shelf keeps pieces: $(pieces) kept, last $id"
