#!/usr/bin/env python3
"""Draws the textures of the menu side forms and the HUD into content/textures/ui/.

Everything is made from signed distance shapes with soft edges and gentle gradients, in the
warm clay palette of the game. Icons are white so their Image colour tints them; pictures and
panels carry their own colours. Run it from anywhere: python3 tools/make_ui_textures.py
"""
import glob
import json
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "textures", "ui")

# The palette (sRGB, 0..1).
def hexc(s, a=1.0):
    s = s.lstrip("#")
    return (int(s[0:2], 16) / 255, int(s[2:4], 16) / 255, int(s[4:6], 16) / 255, a)

PAPER_DEEP = hexc("#F2E4D2")
CLAY = hexc("#C8734A")
CLAY_LIGHT = hexc("#DE9466")
CLAY_DARK = hexc("#9E5434")
BORDER = hexc("#E0C7AC")
GOLD = hexc("#E8B04A")
GOLD_LIGHT = hexc("#F4CF7A")
SAGE = hexc("#8FA98A")
WHITE = (1.0, 1.0, 1.0, 1.0)


# ---------------------------------------------------------------------------------------------
# A tiny raster: straight-alpha RGBA floats, y down, pixel centres at +0.5.

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(w * h)]

    def blend(self, x, y, c, cover):
        a = c[3] * cover
        if a <= 0.0:
            return
        p = self.px[y * self.w + x]
        da = p[3]
        oa = a + da * (1.0 - a)
        if oa <= 0.0:
            return
        for i in range(3):
            p[i] = (c[i] * a + p[i] * da * (1.0 - a)) / oa
        p[3] = oa

    def draw(self, sdf, paint, bbox=None, soft=1.0):
        """Fills where sdf < 0 with paint(x, y); `soft` pixels of edge blur."""
        x0, y0, x1, y1 = bbox if bbox else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        for y in range(y0, y1):
            fy = y + 0.5
            for x in range(x0, x1):
                fx = x + 0.5
                d = sdf(fx, fy)
                cover = 0.5 - d / soft
                if cover <= 0.0:
                    continue
                if cover > 1.0:
                    cover = 1.0
                c = paint(fx, fy) if callable(paint) else paint
                self.blend(x, y, c, cover)

    def save(self, name):
        rows = []
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                p = self.px[y * self.w + x]
                a = p[3]
                if a <= 0.0:
                    row += b"\0\0\0\0"
                    continue
                row += bytes(max(0, min(255, int(round(v * 255)))) for v in (p[0], p[1], p[2], a))
            rows.append(row)
        raw = filter_rows(rows, 4)
        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        path = os.path.join(OUT, name + ".png")
        with open(path, "wb") as f:
            f.write(png)
        print(f"{name}.png {self.w}x{self.h} {len(png)} bytes")


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filter_rows(rows, bpp):
    """Per row, the PNG filter that leaves the smallest sum (the usual heuristic)."""
    out = bytearray()
    prev = bytearray(len(rows[0]))
    for row in rows:
        best = None
        for ftype in range(5):
            f = bytearray(len(row))
            for i, v in enumerate(row):
                left = row[i - bpp] if i >= bpp else 0
                up = prev[i]
                ul = prev[i - bpp] if i >= bpp else 0
                if ftype == 0:
                    pred = 0
                elif ftype == 1:
                    pred = left
                elif ftype == 2:
                    pred = up
                elif ftype == 3:
                    pred = (left + up) // 2
                else:
                    pred = paeth(left, up, ul)
                f[i] = (v - pred) & 255
            score = sum(b if b < 128 else 256 - b for b in f)
            if best is None or score < best[0]:
                best = (score, ftype, f)
        out.append(best[1])
        out += best[2]
        prev = row
    return out


# ---------------------------------------------------------------------------------------------
# Shapes (signed distances in pixels).

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # First-order distance: exact on the edge, which is all soft anti-aliasing needs.
    def f(x, y):
        nx, ny = (x - cx) / rx, (y - cy) / ry
        k = math.hypot(nx, ny)
        if k == 0.0:
            return -min(rx, ry)
        return (k - 1.0) * k / math.hypot(nx / rx, ny / ry)
    return f


def rbox(cx, cy, hw, hh, r):
    def f(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return f


def segment(ax, ay, bx, by, r):
    def f(x, y):
        px, py = x - ax, y - ay
        dx, dy = bx - ax, by - ay
        h = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - dx * h, py - dy * h) - r
    return f


def polygon(pts):
    n = len(pts)

    def f(x, y):
        d = (x - pts[0][0]) ** 2 + (y - pts[0][1]) ** 2
        s = 1.0
        j = n - 1
        for i in range(n):
            ex, ey = pts[j][0] - pts[i][0], pts[j][1] - pts[i][1]
            wx, wy = x - pts[i][0], y - pts[i][1]
            h = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            bx, by = wx - ex * h, wy - ey * h
            d = min(d, bx * bx + by * by)
            c1 = y >= pts[i][1]
            c2 = y < pts[j][1]
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
            j = i
        return s * math.sqrt(d)
    return f


def ring(cx, cy, r, t):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - t


def arc(cx, cy, r, t, a0, a1):
    """A stroke along a circle from angle a0 to a1 (degrees, 0 = right, y down), round caps."""
    a0r, a1r = math.radians(a0), math.radians(a1)
    p0 = (cx + r * math.cos(a0r), cy + r * math.sin(a0r))
    p1 = (cx + r * math.cos(a1r), cy + r * math.sin(a1r))

    def f(x, y):
        ang = math.atan2(y - cy, x - cx)
        if ang < a0r:
            ang += 2 * math.pi
        if a0r <= ang <= a1r:
            return abs(math.hypot(x - cx, y - cy) - r) - t
        return min(math.hypot(x - p0[0], y - p0[1]), math.hypot(x - p1[0], y - p1[1])) - t
    return f


def union(*fs):
    return lambda x, y: min(f(x, y) for f in fs)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def grow(f, by):
    return lambda x, y: f(x, y) - by


# ---------------------------------------------------------------------------------------------
# Paints.

def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def vgrad(top, bottom, y0, y1):
    return lambda x, y: mix(top, bottom, (y - y0) / (y1 - y0))


def hgrad(left, right, x0, x1):
    return lambda x, y: mix(left, right, (x - x0) / (x1 - x0))


def shade(base, cx, cy, rx, ry, light=(-0.45, -0.55, 0.70), gloss=0.35):
    """A body lit like a sphere: lambert plus a soft highlight, on the ellipse's pseudo normal."""
    ln = math.sqrt(sum(v * v for v in light))
    lx, ly, lz = (v / ln for v in light)

    def f(x, y):
        nx, ny = (x - cx) / rx, (y - cy) / ry
        k = nx * nx + ny * ny
        nz = math.sqrt(max(0.0, 1.0 - min(k, 1.0)))
        lam = max(0.0, nx * lx + ny * ly + nz * lz)
        hx, hy, hz = lx, ly, lz + 1.0
        hl = math.sqrt(hx * hx + hy * hy + hz * hz)
        s = max(0.0, (nx * hx + ny * hy + nz * hz) / hl) ** 24 * gloss
        v = 0.58 + 0.47 * lam
        return (min(1.0, base[0] * v + s), min(1.0, base[1] * v + s), min(1.0, base[2] * v + s), base[3])
    return f


def shadow(c, f, radius, alpha, dy=0.0):
    """A soft drop shadow of shape f, blurred over `radius` pixels."""
    c.draw(lambda x, y: f(x, y - dy) - radius * 0.5, lambda x, y: (0.35, 0.2, 0.12, alpha *
           max(0.0, min(1.0, -f(x, y - dy) / radius + 0.5))), soft=1.0)


# ---------------------------------------------------------------------------------------------
# Step icons: white glyphs on 128 x 128, tinted by their Image.

def icon_flat():
    c = Canvas(128, 128)
    # A rolling press over a flattened slab.
    c.draw(union(segment(30, 46, 98, 46, 13), segment(14, 46, 114, 46, 5)), WHITE)
    c.draw(rbox(64, 90, 46, 11, 11), WHITE)
    c.draw(segment(26, 110, 102, 110, 3), (1, 1, 1, 0.6))
    c.save("icon_flat")


def icon_throw():
    c = Canvas(128, 128)
    vessel = polygon([(46, 34), (82, 34), (78, 42), (92, 62), (90, 80), (80, 90), (48, 90), (38, 80), (36, 62), (50, 42)])
    c.draw(vessel, WHITE)
    c.draw(rbox(64, 99, 50, 7, 7), WHITE)
    c.draw(rbox(64, 113, 12, 8, 3), WHITE)
    c.draw(arc(64, 64, 58, 3, 200, 250), (1, 1, 1, 0.75))
    c.draw(arc(64, 64, 58, 3, 290, 340), (1, 1, 1, 0.75))
    c.save("icon_throw")


def icon_hole():
    c = Canvas(128, 128)
    body = ellipse(58, 72, 40, 36)
    c.draw(subtract(body, circle(44, 66, 10)), WHITE)
    # The hole tool coming in from the upper right.
    c.draw(segment(84, 36, 108, 14, 6), WHITE)
    c.draw(polygon([(70, 52), (80, 32), (90, 42)]), WHITE)
    c.save("icon_hole")


def icon_parts():
    c = Canvas(128, 128)
    body = ellipse(62, 74, 34, 28)
    spout = polygon([(88, 70), (114, 40), (120, 44), (98, 86)])
    handle = ring(28, 72, 16, 5)
    lid = ellipse(62, 46, 20, 6)
    knob = circle(62, 36, 6)
    c.draw(union(body, spout, lid, knob), WHITE)
    c.draw(lambda x, y: max(handle(x, y), x - 40), WHITE)
    c.save("icon_parts")


def icon_seal():
    c = Canvas(128, 128)
    c.draw(circle(64, 24, 12), WHITE)
    c.draw(polygon([(56, 32), (72, 32), (78, 64), (50, 64)]), WHITE)
    c.draw(rbox(64, 74, 30, 10, 4), WHITE)
    # The mark it leaves.
    c.draw(subtract(rbox(64, 106, 24, 12, 3), union(rbox(58, 106, 10, 5, 1), rbox(72, 106, 3, 7, 1))), WHITE)
    c.save("icon_seal")


def icon_kiln():
    c = Canvas(128, 128)
    kiln = union(rbox(64, 82, 46, 32, 6), circle(64, 66, 46))
    mouth = union(rbox(64, 96, 22, 18, 2), circle(64, 78, 22))
    c.draw(lambda x, y: max(subtract(kiln, mouth)(x, y), y - 112), WHITE)
    flame = union(circle(64, 98, 12), polygon([(53, 94), (64, 66), (75, 94)]))
    c.draw(flame, WHITE)
    c.save("icon_kiln")


# ---------------------------------------------------------------------------------------------
# HUD pieces.

def badge():
    c = Canvas(144, 144)
    c.draw(circle(72, 72, 64), lambda x, y: mix(WHITE, (0.86, 0.86, 0.86, 1), math.hypot(x - 60, y - 56) / 90))
    c.draw(ring(72, 72, 62, 2), (1, 1, 1, 0.6))
    c.save("badge")


def badge_ring():
    c = Canvas(176, 176)
    c.draw(ring(88, 88, 78, 6), GOLD)
    c.draw(ring(88, 88, 78, 12), (GOLD[0], GOLD[1], GOLD[2], 0.25), soft=6)
    c.save("badge_ring")


def check():
    c = Canvas(64, 64)
    c.draw(circle(32, 32, 29), SAGE)
    c.draw(ring(32, 32, 29, 2), WHITE)
    c.draw(union(segment(19, 33, 28, 42, 4), segment(28, 42, 45, 23, 4)), WHITE)
    c.save("check")


def links():
    c = Canvas(96, 24)
    for i in range(5):
        c.draw(circle(10 + i * 19, 12, 4.5), hexc("#CDBFAF"))
    c.save("line_no")
    c = Canvas(96, 24)
    c.draw(rbox(48, 12, 46, 6, 6), hgrad(GOLD, CLAY, 0, 96))
    c.save("line_yes")


def step_strip():
    w, h = 520, 128
    c = Canvas(w, h)
    f = rbox(w / 2, h / 2 - 4, w / 2 - 12, h / 2 - 14, 40)
    shadow(c, f, 14, 0.28, dy=4)
    c.draw(f, vgrad((1, 0.98, 0.95, 0.94), (0.97, 0.92, 0.86, 0.94), 0, h))
    c.draw(subtract(f, grow(f, -2.5)), (BORDER[0], BORDER[1], BORDER[2], 0.9))
    c.save("step_strip")


def step_tag():
    # The label under the current step, with a notch pointing up at its icon.
    w, h = 220, 84
    c = Canvas(w, h)
    f = union(rbox(w / 2, 48, w / 2 - 6, 30, 30), polygon([(w / 2 - 14, 20), (w / 2, 6), (w / 2 + 14, 20)]))
    shadow(c, f, 8, 0.25, dy=3)
    c.draw(f, vgrad(CLAY_LIGHT, CLAY, 6, 78))
    c.save("step_tag")


def pill(name, w, h, paint, border=None, glow=None, shadow_alpha=0.0, margin=0):
    c = Canvas(w, h)
    r = (h - 2 * margin) / 2
    f = rbox(w / 2, h / 2, w / 2 - margin, h / 2 - margin, r)
    if shadow_alpha > 0:
        shadow(c, f, margin * 0.9, shadow_alpha, dy=margin * 0.35)
    c.draw(f, paint)
    if glow:
        c.draw(rbox(w / 2, margin + r * 0.55, w / 2 - margin - r * 0.6, r * 0.28, r * 0.28), glow, soft=3)
    if border:
        c.draw(subtract(f, grow(f, -border[1])), border[0])
    c.save(name)


def bars():
    pill("bar_track", 512, 48, vgrad(hexc("#E3D2BE"), hexc("#EFE3D4"), 0, 48), border=((0.8, 0.7, 0.6, 0.5), 2))
    pill("bar_fill", 512, 48, lambda x, y: mix(mix(GOLD_LIGHT, CLAY, x / 512), CLAY_DARK, (y - 30) / 40),
         glow=(1, 1, 1, 0.35))


def next_tab():
    w, h = 340, 150
    c = Canvas(w, h)
    m = 14
    f = lambda x, y: max(rbox(w / 2 + 40, h / 2, w / 2 + 40 - m, h / 2 - m, 60)(x, y), -x + 0)
    shadow(c, f, 14, 0.3, dy=5)
    c.draw(f, lambda x, y: mix(mix(GOLD, CLAY, x / w), CLAY_DARK, (y - 90) / 80))
    c.draw(rbox(w / 2 + 40, 44, w / 2 - 10, 10, 10), (1, 1, 1, 0.22), soft=4)
    # The arrow on the right; the label sits to its left.
    c.draw(union(segment(262, 52, 290, 75, 8), segment(290, 75, 262, 98, 8)), WHITE)
    c.save("next_tab")


def mask():
    w, h = 135, 240
    c = Canvas(w, h)

    def paint(x, y):
        d = math.hypot((x - w / 2) / w, (y - h * 0.62) / h) * 2.2
        inner = hexc("#F29A4A")
        mid = hexc("#A3401E")
        outer = hexc("#2A120A")
        return mix(inner, mid, d * 1.4) if d < 0.7 else mix(mid, outer, (d - 0.7) * 1.6)
    c.draw(lambda x, y: -1, paint)
    c.save("kiln_mask")


# ---------------------------------------------------------------------------------------------
# Buttons, panels and backdrops.

def buttons():
    pill("btn_primary", 520, 150, lambda x, y: mix(CLAY_LIGHT, CLAY_DARK, (y - 18) / 120), glow=(1, 1, 1, 0.16),
         shadow_alpha=0.35, margin=16)
    pill("btn_secondary", 520, 150, vgrad((1, 0.985, 0.96, 1), PAPER_DEEP, 16, 134),
         border=(BORDER, 3), shadow_alpha=0.22, margin=16)
    pill("btn_select", 520, 150, (0, 0, 0, 0), border=(GOLD, 7), margin=14)
    c = Canvas(160, 160)
    f = circle(80, 78, 64)
    shadow(c, f, 14, 0.3, dy=5)
    c.draw(f, lambda x, y: mix((1, 0.985, 0.96, 1), PAPER_DEEP, (y - 14) / 128))
    c.draw(ring(80, 78, 62.5, 1.8), BORDER)
    c.save("btn_round")


def panel(name, w, h, r=44, header=None):
    c = Canvas(w, h)
    m = 22
    f = rbox(w / 2, h / 2, w / 2 - m, h / 2 - m, r)
    shadow(c, f, 22, 0.35, dy=8)
    c.draw(f, vgrad((1, 0.985, 0.96, 1), PAPER_DEEP, m, h - m))
    if header:
        hb = lambda x, y: max(f(x, y), y - (m + header))
        c.draw(hb, vgrad(CLAY_LIGHT, CLAY, m, m + header))
    c.draw(subtract(f, grow(f, -3)), BORDER)
    c.save(name)


def backdrops():
    w, h = 180, 320
    c = Canvas(w, h)

    def paint(x, y):
        t = y / h
        top = hexc("#FBF1E4")
        bottom = hexc("#EED8C0")
        base = mix(top, bottom, t)
        glow = max(0.0, 1.0 - math.hypot((x - w * 0.5) / w, (y - h * 0.3) / h) * 2.6)
        return mix(base, hexc("#FFF9F0"), glow * 0.6)
    c.draw(lambda x, y: -1, paint)
    c.save("paper_bg")
    # The menu's title band fades out downwards so the piece on the wheel shows through.
    c = Canvas(64, 256)
    c.draw(lambda x, y: -1, lambda x, y: (0.984, 0.945, 0.894, max(0.0, min(1.0, 1.15 - y / 220)) ** 1.6))
    c.save("fade_top")
    c = Canvas(64, 256)
    c.draw(lambda x, y: -1, lambda x, y: (0.933, 0.847, 0.753, max(0.0, min(1.0, (y - 10) / 200)) ** 1.3))
    c.save("fade_bottom")


def ui_icons():
    # Speaker, note and tap glyphs for the sound rows, the mute slash, and small menu glyphs.
    c = Canvas(96, 96)
    c.draw(polygon([(18, 38), (34, 38), (54, 20), (54, 76), (34, 58), (18, 58)]), WHITE)
    c.draw(arc(56, 48, 14, 3.5, -50, 50), WHITE)
    c.draw(arc(56, 48, 27, 3.5, -50, 50), WHITE)
    c.save("icon_sound")
    c = Canvas(96, 96)
    c.draw(ellipse(32, 70, 13, 10), WHITE)
    c.draw(ellipse(68, 62, 13, 10), WHITE)
    c.draw(segment(43, 68, 43, 24, 3.5), WHITE)
    c.draw(segment(79, 60, 79, 16, 3.5), WHITE)
    c.draw(polygon([(40, 22), (82, 12), (82, 26), (40, 36)]), WHITE)
    c.save("icon_music")
    c = Canvas(96, 96)
    c.draw(ring(40, 34, 18, 3), (1, 1, 1, 0.7))
    c.draw(circle(40, 34, 8), WHITE)
    c.draw(union(segment(40, 34, 40, 70, 7), rbox(54, 74, 18, 14, 8)), WHITE)
    c.save("icon_tap")
    c = Canvas(96, 96)
    c.draw(segment(16, 16, 80, 80, 9), hexc("#B8482E"))
    c.draw(segment(16, 16, 80, 80, 5), hexc("#E0694A"))
    c.save("icon_mute")
    c = Canvas(96, 96)
    gear = union(circle(48, 48, 26), *[rbox(48 + 30 * math.cos(a), 48 + 30 * math.sin(a), 8, 8, 3) for a in
                                       [i * math.pi / 4 for i in range(8)]])
    c.draw(subtract(gear, circle(48, 48, 11)), WHITE)
    c.save("icon_gear")
    c = Canvas(96, 96)
    c.draw(subtract(circle(48, 48, 38), circle(48, 48, 31)), WHITE)
    c.draw(circle(48, 30, 5), WHITE)
    c.draw(rbox(48, 58, 4.5, 15, 3), WHITE)
    c.save("icon_info")
    c = Canvas(96, 96)
    c.draw(union(segment(62, 22, 36, 48, 7), segment(36, 48, 62, 74, 7)), WHITE)
    c.save("icon_back")
    c = Canvas(96, 96)
    c.draw(arc(48, 48, 28, 6, -200, 40), WHITE)
    c.draw(polygon([(60, 52), (86, 52), (74, 70)]), WHITE)
    c.save("icon_switch")
    c = Canvas(96, 96)
    globe = circle(48, 48, 34)
    c.draw(subtract(globe, grow(globe, -5)), WHITE)
    c.draw(lambda x, y: max(abs(ellipse(48, 48, 14, 34)(x, y)) - 2.5, globe(x, y)), WHITE)
    c.draw(lambda x, y: max(abs(y - 48) - 2.5, globe(x, y)), WHITE)
    c.draw(lambda x, y: max(abs(abs(y - 48) - 18) - 2.5, globe(x, y)), WHITE)
    c.save("icon_language")


def guide():
    # The first game's pointing hand: the fingertip at the top middle is the point it shows, so
    # the image is laid out with its pivot there. White with a clay outline reads on clay,
    # wood and paper alike.
    c = Canvas(128, 176)
    finger = segment(64, 22, 64, 92, 13)
    palm = rbox(72, 122, 34, 32, 18)
    knuckles = union(segment(84, 92, 84, 104, 11), segment(100, 98, 100, 110, 10))
    thumb = segment(40, 116, 28, 92, 10)
    hand = union(finger, palm, knuckles, thumb)
    shadow(c, hand, 8, 0.35, dy=4)
    c.draw(grow(hand, 5), CLAY_DARK)
    c.draw(hand, lambda x, y: mix(WHITE, PAPER_DEEP, (y - 10) / 160))
    c.draw(segment(84, 112, 84, 118, 2), (0.62, 0.33, 0.2, 0.5))
    c.draw(segment(100, 116, 100, 121, 2), (0.62, 0.33, 0.2, 0.5))
    c.save("guide_hand")
    # The ripple under the fingertip.
    c = Canvas(128, 128)
    c.draw(ring(64, 64, 52, 6), (1, 1, 1, 0.95), soft=2)
    c.draw(ring(64, 64, 52, 12), (1, 0.85, 0.5, 0.35), soft=6)
    c.save("guide_ring")


def slider():
    pill("slider_track", 520, 40, vgrad(hexc("#E3D2BE"), hexc("#EFE3D4"), 0, 40), border=((0.8, 0.7, 0.6, 0.5), 2))
    pill("slider_fill", 520, 40, hgrad(GOLD, CLAY, 0, 520), glow=(1, 1, 1, 0.3))
    c = Canvas(80, 80)
    f = circle(40, 38, 26)
    shadow(c, f, 8, 0.35, dy=3)
    c.draw(f, lambda x, y: mix(WHITE, PAPER_DEEP, (y - 12) / 52))
    c.draw(ring(40, 38, 24, 3.5), CLAY)
    c.save("slider_knob")


# ---------------------------------------------------------------------------------------------
# The three teapots of the menu, in their own colours.

def teapot(name, body_color, lid_color, spout_color, decorate=None, knob=None):
    w, h = 320, 256
    c = Canvas(w, h)
    cx, cy, rx, ry = 150, 150, 84, 70
    # Shadow on the table.
    c.draw(ellipse(cx, 226, 100, 12), (0.35, 0.2, 0.12, 0.22), soft=10)
    # Handle behind the body on the left, spout on the right.
    handle = lambda x, y: max(ring(cx - 86, 140, 34, 10)(x, y), x - (cx - 60))
    c.draw(handle, shade(spout_color, cx - 86, 140, 44, 44))
    spout = polygon([(cx + 62, 170), (cx + 72, 130), (cx + 118, 80), (cx + 134, 78), (cx + 132, 92), (cx + 96, 150), (cx + 78, 188)])
    c.draw(spout, shade(spout_color, cx + 100, 130, 60, 70))
    body = ellipse(cx, cy, rx, ry)
    c.draw(body, shade(body_color, cx, cy, rx, ry))
    if decorate:
        decorate(c, cx, cy, rx, ry)
    c.draw(ellipse(cx, cy - ry + 8, 50, 12), shade(lid_color, cx, cy - ry + 8, 50, 14))
    c.draw(ellipse(cx, cy - ry + 2, 44, 9), shade(lid_color, cx, cy - ry, 44, 20))
    if knob:
        knob(c, cx, cy - ry - 8)
    else:
        c.draw(ellipse(cx, cy - ry - 8, 12, 10), shade(lid_color, cx, cy - ry - 10, 12, 12))
    # A soft foot ring.
    c.draw(subtract(ellipse(cx, cy + ry - 6, 54, 10), lambda x, y: (cy + ry - 8) - y), shade(CLAY_DARK, cx, cy + ry, 60, 20))
    c.save(name)


def watermelon_stripes(c, cx, cy, rx, ry):
    body = ellipse(cx, cy, rx - 1, ry - 1)
    for k in (-0.75, -0.4, 0.0, 0.4, 0.75):
        def stripe(x, y, k=k):
            ny = (y - cy) / ry
            bend = math.sqrt(max(0.0, 1.0 - ny * ny))
            sx = cx + k * rx * bend + math.sin(ny * 9.0) * 4.0
            return max(abs(x - sx) - 7 * bend - 1.5, body(x, y))
        c.draw(stripe, (0.16, 0.33, 0.17, 0.85), soft=2)


def watermelon_knob(c, x, y):
    c.draw(segment(x, y + 4, x + 6, y - 12, 4), hexc("#5C7A3A"))
    c.draw(ellipse(x + 14, y - 12, 10, 5), hexc("#7FA24E"))


def frog_knob(c, x, y):
    c.draw(ellipse(x, y + 2, 26, 14), shade(hexc("#6E9B4C"), x, y, 26, 16))
    for ex in (x - 13, x + 13):
        c.draw(circle(ex, y - 9, 8), shade(hexc("#7FAE58"), ex, y - 9, 8, 8))
        c.draw(circle(ex, y - 9, 4.5), WHITE)
        c.draw(circle(ex + 1, y - 9, 2.4), (0.1, 0.1, 0.08, 1))
    c.draw(arc(x, y, 10, 1.4, 20, 160), (0.2, 0.3, 0.15, 1))


def lily_band(c, cx, cy, rx, ry):
    body = ellipse(cx, cy, rx - 1, ry - 1)
    c.draw(lambda x, y: max(abs(y - (cy + 26)) - 10 - 4 * math.sin((x - cx) / 9.0), body(x, y)),
           (0.36, 0.52, 0.28, 0.9), soft=2)
    c.draw(lambda x, y: max(circle(cx - 30, cy + 22, 11)(x, y), body(x, y)), hexc("#EBA6B8"), soft=1.5)


def pumpkin_ribs(c, cx, cy, rx, ry):
    # Seams running from the lid to the foot, bowed with the body, each with a lit edge beside it.
    body = ellipse(cx, cy, rx - 1, ry - 1)
    for k in (-0.8, -0.45, 0.0, 0.45, 0.8):
        def seam(x, y, k=k, shift=0.0):
            ny = (y - cy) / ry
            bend = math.sqrt(max(0.0, 1.0 - ny * ny))
            return max(abs(x - (cx + k * rx * bend) - shift) - 2.2 * bend - 0.6, body(x, y))
        c.draw(seam, (0.55, 0.24, 0.06, 0.75), soft=2)
        c.draw(lambda x, y, seam=seam: seam(x, y, shift=5.0), (1.0, 0.8, 0.5, 0.25), soft=3)


def pumpkin_stem(c, x, y):
    c.draw(segment(x - 2, y + 6, x + 2, y - 12, 6), shade(hexc("#6E5A2A"), x, y - 4, 8, 14))
    c.draw(segment(x + 2, y - 12, x + 12, y - 16, 4), hexc("#5E4C22"))
    c.draw(ellipse(x - 16, y - 4, 12, 6), hexc("#5F8A3A"))


# How the menu draws a design's patterns and knobs.
PATTERNS = {"stripes": watermelon_stripes, "lily": lily_band, "ribs": pumpkin_ribs}
KNOBS = {"stalk": watermelon_knob, "frog": frog_knob, "stem": pumpkin_stem}


def teapots():
    # One picture per design in content/designs, in the colours its "menu" picture gives.
    for path in sorted(glob.glob(os.path.join(OUT, "..", "..", "designs", "*.json"))):
        with open(path, encoding="utf-8") as f:
            p = json.load(f)["pictures"]["menu"]
        teapot(p["picture"], hexc(p["body"]), hexc(p["lid"]), hexc(p["spout"]), decorate=PATTERNS.get(p.get("pattern")),
               knob=KNOBS.get(p.get("knob")))


def main():
    os.makedirs(OUT, exist_ok=True)
    for make in (icon_flat, icon_throw, icon_hole, icon_parts, icon_seal, icon_kiln, badge, badge_ring, check, links,
                 step_strip, step_tag, bars, next_tab, mask, buttons, backdrops, ui_icons, guide, slider, teapots):
        make()
    panel("panel_settings", 460, 640, header=None)
    panel("panel_dialog", 440, 320)
    panel("card", 440, 160, r=36)


if __name__ == "__main__":
    main()
