#!/usr/bin/env bash
# Runs of the program that once went wrong quietly: each must fail loudly, or end cleanly, as its
# row says. Special files are made here, in a folder of our own.
set -uo pipefail
kilnvale=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# refused PATTERN ARGS...: exits non-zero and says PATTERN on stderr.
refused() {
  local pattern=$1; shift
  if "$kilnvale" "$@" >"$dir/out" 2>"$dir/err"; then fail "$* exited 0"; return; fi
  grep -q -- "$pattern" "$dir/err" || fail "$* did not say '$pattern': $(tail -n 2 "$dir/err")"
}

mkdir "$dir/a-folder"
mkfifo "$dir/a-fifo"
refused "no such level (the levels are 0 to" --headless --autoplay --no-sdk --level 99
refused "not a regular file" --headless --no-sdk --replay "$dir/a-folder"
refused "not a regular file" --headless --no-sdk --replay "$dir/a-fifo"

# A summary line that cannot be written (a full disk) is an error, not a quiet success.
if mknod "$dir/full" c 1 7 2>/dev/null; then
  if "$kilnvale" --headless --no-sdk --frames 5 >"$dir/full" 2>"$dir/err"; then
    fail "a run whose summary line was lost exited 0"
  fi
  grep -q "summary line could not be written" "$dir/err" || fail "a lost summary line was not reported"
else
  echo "note: no device node can be made here; the full-disk row is left out"
fi

# SIGTERM in the middle of many games: the frame budget of 100000 games does not overflow, the
# recording and the summary line are still written, and the exit is clean.
"$kilnvale" --headless --autoplay --no-sdk --games 100000 --record "$dir/game.jsonl" >"$dir/out" 2>/dev/null &
pid=$!
sleep 2
kill -TERM $pid
wait $pid || fail "a run stopped by SIGTERM exited $?"
frames=$(sed -n 's/^{"frames":\([0-9]*\),.*/\1/p' "$dir/out")
[ -n "$frames" ] && [ "$frames" -gt 0 ] || fail "no frames played before SIGTERM: $(cat "$dir/out")"
[ -f "$dir/game.jsonl" ] && [ "$(wc -l <"$dir/game.jsonl")" -eq "${frames:-0}" ] ||
  fail "the recording of a run stopped by SIGTERM is missing or short"

# A headless game with the publisher services leaves the player's analytics file alone.
mkdir -p "$dir/data"
XDG_DATA_HOME="$dir/data" "$kilnvale" --headless --autoplay >/dev/null 2>&1 || fail "an autoplay game with the services failed"
[ -e "$dir/data/kilnvale/analytics.jsonl" ] && fail "a headless run wrote the player's analytics"

# A content folder that lost its font still plays a whole game (its texts are not drawn) and says
# why, instead of waiting for the font for ever.
mkdir "$dir/nofont"
for entry in content/*; do ln -s "$PWD/$entry" "$dir/nofont/"; done
rm "$dir/nofont/fonts" && mkdir "$dir/nofont/fonts"
if "$kilnvale" --headless --autoplay --no-sdk --content "$dir/nofont" >"$dir/out" 2>"$dir/err"; then
  grep -q '"step":"SettlementState"' "$dir/out" || fail "a game without its font did not reach the settlement"
  grep -q "missing font 'MainFont'" "$dir/err" || fail "a game without its font did not say so"
else
  fail "a game without its font exited $?"
fi

[ $failures -eq 0 ] && echo "every hostile run behaved"
exit $((failures > 0))
