#!/usr/bin/env bash
# Asked to end (SIGTERM, as at logout), the window closes as by its close button: the program
# exits normally and writes what it keeps, here its recording.
set -euo pipefail
kilnvale=$1
[ -n "${DISPLAY:-}" ] || { echo "no display"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$kilnvale" --no-sdk --settings "$dir/settings.json" --record "$dir/frames.jsonl" > "$dir/out" 2>&1 &
pid=$!
for _ in $(seq 100); do
    xdotool search --pid "$pid" > /dev/null 2>&1 && break
    sleep 0.1
done
sleep 1
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { cat "$dir/out"; echo "the game ended with $status, not 0"; exit 1; }
[ -s "$dir/frames.jsonl" ] || { echo "the recording was not written"; exit 1; }
echo "ended on SIGTERM after $(wc -l < "$dir/frames.jsonl") frames"
