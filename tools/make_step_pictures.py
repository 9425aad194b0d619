#!/usr/bin/env python3
"""Draws the wheel step's target pictures (the outline a throw should match) and the touch hint
icon, as PNGs under content/textures/steps. Standard library only."""
import glob, json, math, os, struct, sys, zlib

# The target outline the wheel scores against: (height, left x, right x) around the axis 2.668.
LEFT = [(0.0817, 2.5664), (0.0941, 2.5446), (0.1065, 2.5301), (0.1190, 2.5227), (0.1315, 2.5199),
        (0.1440, 2.5209), (0.1566, 2.5253), (0.1692, 2.5331), (0.1819, 2.5446), (0.1947, 2.5572), (0.2072, 2.5583)]
RIGHT = [(0.0761, 2.7560), (0.0831, 2.7723), (0.0902, 2.7848), (0.0973, 2.7947), (0.1044, 2.8031), (0.1115, 2.8086),
         (0.1186, 2.8128), (0.1257, 2.8148), (0.1329, 2.8157), (0.1401, 2.8155), (0.1473, 2.8138), (0.1546, 2.8114),
         (0.1618, 2.8075), (0.1691, 2.8025), (0.1765, 2.7968), (0.1839, 2.7888), (0.1913, 2.7813), (0.1987, 2.7765),
         (0.2059, 2.7763), (0.2130, 2.7790)]
AXIS = 2.668


def png(path, w, h, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def radius_at(points, y):
    pts = sorted(points)
    if y <= pts[0][0]: return abs(pts[0][1] - AXIS)
    if y >= pts[-1][0]: return abs(pts[-1][1] - AXIS)
    for (y0, x0), (y1, x1) in zip(pts, pts[1:]):
        if y0 <= y <= y1:
            t = (y - y0) / (y1 - y0)
            return abs(x0 + (x1 - x0) * t - AXIS)


def target(path, body, rim, bg):
    w = h = 256
    px = bytearray(w * h * 4)
    y0, y1 = 0.0761, 0.2130
    scale = 190 / 0.30  # pixels per world unit: the widest body fits the card
    for j in range(h):
        wy = (y0 + y1) / 2 - (j - 128) / scale
        for i in range(w):
            k = (j * w + i) * 4
            # soft rounded card
            dx, dy = max(0, abs(i - 127.5) - 110), max(0, abs(j - 127.5) - 110)
            card = math.hypot(dx, dy) < 16
            col = bg if card else (0, 0, 0, 0)
            if card and y0 <= wy <= y1:
                wx = (i - 128) / scale
                r = radius_at(LEFT, wy) if wx < 0 else radius_at(RIGHT, wy)
                d = abs(wx) - r
                if d < 0:
                    col = body
                if abs(d) < 1.6 / scale:
                    col = rim
            px[k:k + 4] = bytes(col)
    png(path, w, h, px)


def touch_icon(path):
    w = h = 128
    px = bytearray(w * h * 4)
    for j in range(h):
        for i in range(w):
            d = math.hypot(i - 63.5, j - 63.5)
            a = 0
            if d < 22: a = 235
            elif 34 < d < 42: a = int(200 * (1 - abs(d - 38) / 4))
            elif 50 < d < 56: a = int(110 * (1 - abs(d - 53) / 3))
            px[(j * w + i) * 4:(j * w + i) * 4 + 4] = bytes((255, 248, 236, max(0, a)))
    png(path, w, h, px)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "content/textures/steps"
    os.makedirs(out, exist_ok=True)
    # One target card per design in content/designs, in the colours its "target" picture gives.
    designs = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "designs", "*.json")
    for path in sorted(glob.glob(designs)):
        with open(path, encoding="utf-8") as f:
            p = json.load(f)["pictures"]["target"]
        target(os.path.join(out, p["picture"] + ".png"), tuple(p["body"]), tuple(p["rim"]), (250, 240, 226, 230))
    touch_icon(os.path.join(out, "touch_hint.png"))
    print("wrote pictures to", out)


if __name__ == "__main__":
    main()
