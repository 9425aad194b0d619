#!/usr/bin/python3
"""Makes content/fonts/MainFont.ttf: the system CJK font cut down to the characters the game shows.

The game draws only its own texts: the dictionaries, the texts in content documents and the few
words its code writes on screen. Those characters, with ASCII, Latin-1 and the common CJK and
general punctuation, are kept; everything else of the 5 MB face goes.

usage: make_font_subset.py [--check] [SOURCE_DIR]
  --check   make nothing; fail, naming each character, when the shipped font lacks one
"""
import json
import pathlib
import re
import sys

SOURCE_FONT = pathlib.Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
LICENCE = pathlib.Path("/usr/share/doc/fonts-wqy-microhei/copyright")
FONT = pathlib.Path("content/fonts/MainFont.ttf")
FONT_LICENCE = pathlib.Path("content/fonts/MainFont.copyright")
# ASCII, Latin-1, general punctuation (dashes, quotes, ellipsis), CJK symbols and punctuation,
# full-width forms.
RANGES = ((0x20, 0x7E), (0xA0, 0xFF), (0x2000, 0x206F), (0x3000, 0x303F), (0xFF00, 0xFFEF))
CODE_FOLDERS = ("game", "app", "framework", "engine")
NON_ASCII = re.compile(r"[^\x00-\x7f]")


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings_in(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings_in(v)


def text_characters(root):
    """Every character of the game's texts: dictionaries, documents and the code's own words."""
    chars = set()
    for file in sorted((root / "content").rglob("*.json")):
        try:
            document = json.loads(file.read_text(encoding="utf-8"))
        except (UnicodeDecodeError, json.JSONDecodeError) as e:
            raise SystemExit(f"make_font_subset: {file}: {e}")
        for text in strings_in(document):
            chars.update(text)
    for folder in CODE_FOLDERS:
        for file in sorted((root / folder).rglob("*")):
            if file.suffix in (".cpp", ".h"):
                chars.update(NON_ASCII.findall(file.read_text(encoding="utf-8", errors="replace")))
    # Line breaks and other controls are laid out, not drawn.
    return {c for c in chars if c.isprintable() or c == "\u3000"}


def kept_characters(root):
    """The texts' characters and the punctuation and Latin ranges any later text may use."""
    chars = text_characters(root)
    for low, high in RANGES:
        chars.update(chr(c) for c in range(low, high + 1) if chr(c).isprintable() or c == 0x3000)
    return chars


def check(root):
    from fontTools.ttLib import TTFont
    font_path = root / FONT
    if not font_path.is_file() or font_path.is_symlink():
        print(f"make_font_subset: {font_path} is missing or a link; run tools/make_font_subset.py", file=sys.stderr)
        return 1
    cmap = TTFont(str(font_path)).getBestCmap()
    missing = sorted(c for c in text_characters(root) if ord(c) not in cmap)
    for c in missing:
        print(f"{FONT} has no glyph for U+{ord(c):04X} {c!r}")
    if missing:
        print(f"make_font_subset: {len(missing)} shown character(s) missing; run tools/make_font_subset.py", file=sys.stderr)
        return 1
    print(f"{FONT}: every shown character has a glyph")
    return 0


def make(root):
    from fontTools import subset
    from fontTools.ttLib import TTFont
    # The source's own date stays, so that the same texts always make the same file.
    font = TTFont(str(SOURCE_FONT), fontNumber=0, recalcTimestamp=False)
    available = font.getBestCmap()
    wanted = sorted(ord(c) for c in kept_characters(root) if ord(c) in available)
    for c in sorted(text_characters(root)):
        if ord(c) not in available:
            print(f"make_font_subset: warning: {SOURCE_FONT.name} has no glyph for U+{ord(c):04X} {c!r}", file=sys.stderr)
    options = subset.Options()
    options.hinting = False          # stb_truetype rasterises without hints
    options.layout_features = ["kern"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]  # keep the copyright and licence records
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(font)
    target = root / FONT
    if target.is_symlink() or target.exists():
        target.unlink()
    for stale in (root / "content/fonts").glob("MainFont.tt[cf]"):
        stale.unlink()
    font.save(str(target))
    (root / FONT_LICENCE).write_text(LICENCE.read_text(encoding="utf-8"), encoding="utf-8")
    print(f"{target}: {len(wanted)} characters, {target.stat().st_size} bytes")
    return 0


def main(argv):
    args = [a for a in argv if a != "--check"]
    root = pathlib.Path(args[0] if args else ".").resolve()
    return check(root) if "--check" in argv else make(root)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
