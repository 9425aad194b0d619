#!/usr/bin/env bash
# An install into a temporary prefix is a whole game: started from a folder with no source tree
# near, the installed program finds its own content, plays a game to the settlement and passes
# the content check; moved out of its prefix it finds the content through XDG_DATA_DIRS.
set -euo pipefail
build=$1
dir=$(mktemp -d /tmp/kilnvale_install.XXXXXX)
trap 'rm -rf "$dir"' EXIT
prefix=$dir/prefix
cmake --install "$build" --prefix "$prefix" > "$dir/install.log"

for file in bin/kilnvale share/applications/org.kilnvale.Kilnvale.desktop \
            share/metainfo/org.kilnvale.Kilnvale.metainfo.xml share/icons/hicolor/48x48/apps/kilnvale.png \
            share/icons/hicolor/256x256/apps/kilnvale.png share/man/man6/kilnvale.6.gz \
            share/doc/kilnvale/copyright share/kilnvale/content/config/DefaultConfig.json \
            share/kilnvale/content/textures/app/icon.png; do
    [ -e "$prefix/$file" ] || { echo "the install lacks $file"; exit 1; }
done
# The font is there to read, whether a link to the system's or a file of its own.
fonts=("$prefix"/share/kilnvale/content/fonts/MainFont.[ot]t[fc])
[ -s "${fonts[0]}" ] || { echo "the installed font cannot be read"; exit 1; }

mkdir "$dir/elsewhere"
cd "$dir/elsewhere"
unset KILNVALE_CONTENT
"$prefix/bin/kilnvale" --check-content | tee "$dir/check"
grep -qF "content in '$prefix/share/kilnvale/content' is sound" "$dir/check"
"$prefix/bin/kilnvale" --headless --autoplay --no-sdk --level 2 2>/dev/null | tail -n 1 | tee "$dir/game"
grep -q '"level":2,"step":"SettlementState".*"result":"ChuanQi".*"restarted":true' "$dir/game"

mkdir -p "$dir/moved"
cp "$prefix/bin/kilnvale" "$dir/moved/kilnvale"
XDG_DATA_HOME=$dir/nothing XDG_DATA_DIRS=$dir/nothing:$prefix/share "$dir/moved/kilnvale" --check-content | tee "$dir/check"
grep -qF "content in '$prefix/share/kilnvale/content' is sound" "$dir/check"
