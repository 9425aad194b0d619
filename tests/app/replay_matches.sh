#!/usr/bin/env bash
# A recorded autoplay game, played back from its recording alone, ends with the same summary.
set -euo pipefail
kilnvale=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$kilnvale" --headless --autoplay --no-sdk --level 1 --skill good --firing mid --record "$dir/game.jsonl" 2>/dev/null | tail -n 1 > "$dir/played"
"$kilnvale" --headless --no-sdk --replay "$dir/game.jsonl" 2>/dev/null | tail -n 1 > "$dir/replayed"
# The bot's own field differs (the replay has no bot), and the kept piece's id, which tells the
# second it was kept in.
sed -e 's/,"firing":"mid"//' -e 's/,"piece":"[^"]*"//' "$dir/played" > "$dir/expected"
sed -i -e 's/,"piece":"[^"]*"//' "$dir/replayed"
if ! diff -u "$dir/expected" "$dir/replayed"; then
    echo "the replay ended differently"
    exit 1
fi
grep -q '"restarted":true' "$dir/replayed"
echo "replay matches: $(cat "$dir/replayed")"
