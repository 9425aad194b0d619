#!/usr/bin/env python3
"""Draws the shelf's icons into content/textures/ui/, in the style of make_ui_textures.py (white
glyphs that their Image colour tints). Run it from anywhere: python3 tools/make_shelf_textures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_ui_textures as ui  # noqa: E402


def star(cx, cy, outer, inner):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return ui.polygon(points)


def icon_shelf():
    # Two boards with a pot on each: the kept pieces.
    c = ui.Canvas(96, 96)
    c.draw(ui.rbox(48, 44, 38, 4, 2), ui.WHITE)
    c.draw(ui.rbox(48, 82, 38, 4, 2), ui.WHITE)
    c.draw(ui.union(ui.ellipse(32, 30, 12, 10), ui.rbox(32, 20, 5, 3, 1)), ui.WHITE)
    c.draw(ui.union(ui.ellipse(62, 68, 11, 10), ui.rbox(62, 58, 4, 3, 1)), ui.WHITE)
    c.draw(ui.union(ui.ellipse(38, 70, 8, 8)), ui.WHITE)
    c.save("icon_shelf")


def icon_star():
    c = ui.Canvas(96, 96)
    c.draw(star(48, 50, 38, 16), ui.WHITE)
    c.save("icon_star")


def main():
    os.makedirs(ui.OUT, exist_ok=True)
    icon_shelf()
    icon_star()


if __name__ == "__main__":
    main()
