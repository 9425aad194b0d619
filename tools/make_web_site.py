#!/usr/bin/python3
"""Completes the browser build's site beside what emcc wrote (kilnvale.js, .wasm, .data).

Writes the page, the web app manifest, the icons (drawn from the game's teapot art on its paper
colour) and the service worker, whose cache is named after a hash of every file it keeps, so that
a new build replaces the old one whole.

usage: make_web_site.py SITE_DIR SOURCE_DIR
"""
import hashlib
import json
import pathlib
import shutil
import sys

from PIL import Image, ImageDraw

THEME = "#8c4a2b"        # the clay of the teapots
BACKGROUND = "#f3e6d3"   # the paper of the menu
ICON_SIZES = (48, 72, 96, 128, 144, 192, 256, 384, 512)
MASKABLE_SIZES = (192, 512)
ART = "content/textures/ui/teapot_classic.png"


def hex_rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def draw_icon(art, size, maskable):
    """The teapot centred on the paper colour; a maskable icon keeps it inside the safe circle."""
    icon = Image.new("RGBA", (size, size), hex_rgb(BACKGROUND) + (255,))
    if not maskable:
        # A rounded tile with a clay rim reads as an app icon on any home screen.
        icon = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        tile = ImageDraw.Draw(icon)
        radius = size // 5
        tile.rounded_rectangle((0, 0, size - 1, size - 1), radius, fill=hex_rgb(BACKGROUND) + (255,))
        rim = max(1, size // 48)
        tile.rounded_rectangle((rim, rim, size - 1 - rim, size - 1 - rim), radius - rim,
                               outline=hex_rgb(THEME) + (255,), width=rim)
    box = size * (0.56 if maskable else 0.8)
    scale = box / max(art.width, art.height)
    teapot = art.resize((max(1, round(art.width * scale)), max(1, round(art.height * scale))), Image.LANCZOS)
    icon.alpha_composite(teapot, ((size - teapot.width) // 2, (size - teapot.height) // 2 + size // 40))
    return icon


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

    art = Image.open(source / ART).convert("RGBA")
    icons = site / "icons"
    if icons.exists():
        shutil.rmtree(icons)
    icons.mkdir()
    entries = []
    for size in ICON_SIZES:
        draw_icon(art, size, False).save(icons / f"icon-{size}.png", optimize=True)
        entries.append({"src": f"icons/icon-{size}.png", "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"})
    for size in MASKABLE_SIZES:
        draw_icon(art, size, True).save(icons / f"maskable-{size}.png", optimize=True)
        entries.append({"src": f"icons/maskable-{size}.png", "sizes": f"{size}x{size}", "type": "image/png",
                        "purpose": "maskable"})
    draw_icon(art, 180, True).convert("RGB").save(icons / "apple-touch-icon.png", optimize=True)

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
