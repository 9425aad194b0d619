#!/usr/bin/env bash
# Takes the AppStream screenshots (desktop/screenshots/*.png) from the game's real window under a
# virtual display: the menu, then the wheel, the kiln and the settlement of a recorded autoplay
# game, in English, at 720 x 1280. Run after building the release tree:
#   tools/make_store_screenshots.sh [build/release/app/kilnvale]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kilnvale=$(realpath "${1:-$root/build/release/app/kilnvale}")
out=$root/desktop/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
size=720x1280
mkdir -p "$out"
# The touches are recorded in pixels, so the game is recorded at the size it is shown at.
"$kilnvale" --headless --autoplay --no-sdk --size $size --record "$work/game.jsonl" >/dev/null 2>&1
shoot() {  # name frames [replay]
    echo '{"Setting.Language": "English"}' > "$work/settings.json"
    xvfb-run -a -s "-screen 0 1280x1400x24" "$kilnvale" --no-sdk --uncapped --size $size \
        --settings "$work/settings.json" ${3:+--replay "$work/game.jsonl"} --screenshot "$work/$1.png" --frames "$2" \
        >/dev/null 2>&1
    /usr/bin/python3 -c "from PIL import Image; Image.open('$work/$1.png').convert('RGB').save('$out/$1.png', optimize=True)"
    echo "$out/$1.png"
}
shoot menu 150
shoot wheel 690 replay
shoot kiln 2950 replay
shoot settlement 3370 replay
