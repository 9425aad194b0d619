#!/usr/bin/env bash
# A recorded autoplay game, played back from its recording alone, ends with the same summary.
set -euo pipefail
kilnvale=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$kilnvale" --headless --autoplay --no-sdk --level 1 --skill good --firing mid --record "$dir/game.jsonl" 2>/dev/null | tail -n 1 > "$dir/played"
"$kilnvale" --headless --no-sdk --replay "$dir/game.jsonl" 2>/dev/null | tail -n 1 > "$dir/replayed"
# The bot's own field is the only difference: the replay has no bot.
sed -e 's/,"firing":"mid"//' "$dir/played" > "$dir/expected"
if ! diff -u "$dir/expected" "$dir/replayed"; then
    echo "the replay ended differently"
    exit 1
fi
grep -q '"restarted":true' "$dir/replayed"
echo "replay matches: $(cat "$dir/replayed")"
