#!/usr/bin/python3
"""Completes the browser build's site beside what emcc wrote (kilnvale.js, .wasm, .data).

Writes the page, the web app manifest, the icons (backends/web/page/icons, drawn from the game's
teapot art by tools/make_app_icons) and the service worker, whose cache is named after a hash of
every file it keeps, so that a new build replaces the old one whole.

usage: make_web_site.py SITE_DIR SOURCE_DIR
"""
import hashlib
import json
import pathlib
import re
import shutil
import sys

THEME = "#8c4a2b"        # the clay of the teapots (make_app_icons draws the tiles' rim in it)
BACKGROUND = "#f3e6d3"   # the paper of the menu (and of the icons)
# icon-<N>.png and maskable-<N>.png, by the manifest's purpose.
ICON_NAME = re.compile(r"^(icon|maskable)-(\d+)\.png$")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    site = pathlib.Path(sys.argv[1])
    source = pathlib.Path(sys.argv[2])
    page = source / "backends/web/page"
    for built in ("kilnvale.js", "kilnvale.wasm", "kilnvale.data"):
        if not (site / built).is_file():
            print(f"make_web_site: {site / built} is missing; build the kilnvale target first", file=sys.stderr)
            return 1

    html = (page / "index.html").read_text(encoding="utf-8")
    (site / "index.html").write_text(html.replace("@THEME@", THEME).replace("@BACKGROUND@", BACKGROUND), encoding="utf-8")

    icons = site / "icons"
    if icons.exists():
        shutil.rmtree(icons)
    shutil.copytree(page / "icons", icons)
    entries = []
    found = [m for m in (ICON_NAME.match(p.name) for p in icons.iterdir()) if m]
    for m in sorted(found, key=lambda m: (m[1] != "icon", int(m[2]))):
        entries.append({"src": f"icons/{m[0]}", "sizes": f"{m[2]}x{m[2]}", "type": "image/png",
                        "purpose": "any" if m[1] == "icon" else "maskable"})
    if not any(e["purpose"] == "any" for e in entries) or not (icons / "apple-touch-icon.png").is_file():
        print(f"make_web_site: {page / 'icons'} lacks the icons; run tools/make_app_icons", file=sys.stderr)
        return 1

    manifest = {
        "name": "Kilnvale",
        "short_name": "Kilnvale",
        "description": "Make a teapot: flatten the clay, throw it on the wheel, fire it in the kiln.",
        "lang": "zh-CN",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        "theme_color": THEME,
        "background_color": BACKGROUND,
        "categories": ["games"],
        "icons": entries,
    }
    (site / "manifest.webmanifest").write_text(json.dumps(manifest, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")

    # Every file the page needs, and a version that changes whenever any of them does.
    files = ["index.html", "kilnvale.js", "kilnvale.wasm", "kilnvale.data", "manifest.webmanifest"]
    files += sorted(p.relative_to(site).as_posix() for p in icons.iterdir())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((site / name).read_bytes())
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + files))
    (site / "sw.js").write_text(worker, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
