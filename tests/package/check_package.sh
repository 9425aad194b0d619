#!/usr/bin/env bash
# The Debian package as a player meets it: lintian finds no error or warning; installed (into a
# root of its own, so that this machine's system is left alone) it starts from the desktop menu
# with its icon and plays; removed, it leaves nothing but the player's own files.
# Needs a display: ./run package --check starts a virtual one.
set -euo pipefail
deb=$(realpath "$1")
root=$(mktemp -d /tmp/kilnvale_package.XXXXXX)
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "package check: $*" >&2; exit 1; }

echo "== lintian"
lintian --fail-on error,warning --display-info "$deb" 2>&1 | grep -v "running with root privileges" || true
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian reports errors or warnings"

echo "== install"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/log" "$root/home/player"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
# The root has no other package: the dependencies are this machine's (which built the package).
dpkg --root="$root" --log=/dev/null --force-depends --force-not-root -i "$deb" >/dev/null 2>"$root/dpkg.err" ||
    { cat "$root/dpkg.err"; fail "dpkg cannot install the package"; }
usr=$root/usr
version=$(dpkg-deb -f "$deb" Version)
[ "$("$usr/games/kilnvale" --version)" = "kilnvale $version" ] || fail "--version does not say $version"
desktop-file-validate "$usr/share/applications/org.kilnvale.Kilnvale.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/org.kilnvale.Kilnvale.metainfo.xml" >/dev/null ||
    fail "the installed AppStream metadata does not validate"

# The player's session: a home of their own, the package's programs on the path.
export HOME=$root/home/player
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME KILNVALE_CONTENT KILNVALE_FONT
export XDG_DATA_DIRS=$usr/share
export PATH=$usr/games:$PATH
cd "$HOME"
"$usr/games/kilnvale" --check-content | grep -qF "content in '$usr/share/kilnvale/content' is sound" ||
    fail "the installed content does not pass the check"
kilnvale --headless --autoplay --no-sdk 2>/dev/null | tail -n 1 | grep -q '"step":"SettlementState".*"restarted":true' ||
    fail "the installed game does not play to the settlement"

echo "== start from the desktop menu"
# The menu's own launcher reads the entry where the menu finds it and runs its Exec line; the game
# inherits its output.
gtk-launch org.kilnvale.Kilnvale > "$root/game.log" 2>&1 || fail "the desktop menu cannot start the entry"
fail_with_log() { cat "$root/game.log"; fail "$1"; }
# Waits (a loaded machine draws its first frames slowly) for `test` to succeed.
wait_for() {
    for _ in $(seq 600); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}
find_window() { window=$(xdotool search --classname '^kilnvale$' 2>/dev/null | head -n 1) && [ -n "$window" ]; }
wait_for find_window || fail_with_log "no window of class kilnvale appeared"
game_pid=$(xdotool getwindowpid "$window")
[ "$(readlink "/proc/$game_pid/exe")" = "$usr/games/kilnvale" ] || fail_with_log "the window is not the packaged game's"
xprop -id "$window" WM_CLASS | grep -qF '"kilnvale", "Kilnvale"' || fail_with_log "the window's class does not match the entry"
# The icon is set just after the window appears.
wait_for 'xprop -id "$window" _NET_WM_ICON | grep -q "Icon (128 x 128)"' || fail_with_log "the window has no icon"
sleep 2
kill -0 "$game_pid" 2>/dev/null || fail_with_log "the game ended by itself"
# Asked to end, as at logout: the game closes and keeps the player's settings.
kill -TERM "$game_pid"
while kill -0 "$game_pid" 2>/dev/null; do sleep 0.1; done
game_pid=
[ -s "$HOME/.config/kilnvale/settings.json" ] || fail "the game kept no settings for the player"

echo "== remove"
dpkg --root="$root" --log=/dev/null --force-not-root --purge kilnvale >/dev/null 2>"$root/dpkg.err" ||
    { cat "$root/dpkg.err"; fail "dpkg cannot remove the package"; }
left=$(find "$root" -mindepth 1 -not -path "$root/var/lib/dpkg*" -not -path "$root/var/log" -not -path "$root/dpkg.err" -not -path "$root/game.log" \
            -not -path "$root/home*" -not -type d)
[ -z "$left" ] || fail "the package left files behind: $left"
[ ! -e "$root/usr" ] || fail "the package left folders behind: $(find "$root/usr" -mindepth 1 | head -n 5)"
# What stays is the player's own: settings and the local analytics log under the XDG folders.
others=$(find "$HOME" -type f -not -path "$HOME/.config/kilnvale/*" -not -path "$HOME/.local/share/kilnvale/*")
[ -z "$others" ] || fail "the game wrote outside its XDG folders: $others"
echo "package check passed: $(basename "$deb") installs, starts from the menu with its icon, plays and removes cleanly"
