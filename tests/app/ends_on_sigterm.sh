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
# A loaded machine (a CI run with every test at once) may take a while to show the window.
shown=0
for _ in $(seq 600); do
    if xdotool search --pid "$pid" > /dev/null 2>&1; then shown=1; break; fi
    sleep 0.1
done
[ "$shown" -eq 1 ] || { kill -KILL "$pid"; cat "$dir/out"; echo "the window did not open within a minute"; exit 1; }
# The first frame loads the menu, which takes a sanitized build on a busy machine a while: the
# game is playing once the menu has loaded.
for _ in $(seq 600); do
    grep -q "Load scene 'Menu' OK" "$dir/out" && break
    sleep 0.1
done
sleep 1
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { cat "$dir/out"; echo "the game ended with $status, not 0"; exit 1; }
# Written at the end, so its being there at all says the run ended as it should (a loaded machine
# may not have drawn a frame yet).
[ -f "$dir/frames.jsonl" ] || { echo "the recording was not written"; exit 1; }
echo "ended on SIGTERM after $(wc -l < "$dir/frames.jsonl") frames"
