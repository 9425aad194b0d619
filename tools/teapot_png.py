"""A small RGBA raster and PNG writer for the teapot textures and icons (standard library only).

Pixels are straight-alpha floats in 0..1, rows top first, as PNG stores them.
"""
import struct
import zlib


class Raster:
    def __init__(self, w, h, fill=(0.0, 0.0, 0.0, 0.0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def get(self, x, y):
        return self.px[y * self.w + x]

    def set(self, x, y, c):
        self.px[y * self.w + x] = list(c)

    def blend(self, x, y, c, cover=1.0):
        """Paints colour `c` (with its alpha) over the pixel, `cover` of the pixel covered."""
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        a = c[3] * cover
        if a <= 0.0:
            return
        p = self.px[y * self.w + x]
        da = p[3]
        oa = a + da * (1.0 - a)
        for i in range(3):
            p[i] = (c[i] * a + p[i] * da * (1.0 - a)) / oa
        p[3] = oa

    def save(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                for v in self.px[y * self.w + x]:
                    raw.append(max(0, min(255, int(round(v * 255.0)))))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def hash01(*ints):
    """A repeatable pseudo-random number in 0..1 from integers (no global random state)."""
    h = 2166136261
    for i in ints:
        h = ((h ^ (i & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
    h ^= h >> 13
    h = (h * 1274126177) & 0xFFFFFFFF
    return (h & 0xFFFFFF) / float(0x1000000)


def value_noise(x, y, period_x, seed):
    """Smooth noise in 0..1 on a lattice of unit cells, wrapping every `period_x` cells in x."""
    x0, y0 = int(x // 1), int(y // 1)
    fx, fy = x - x0, y - y0
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def at(i, j):
        return hash01(i % period_x, j, seed)

    a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx
    b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx
    return a + (b - a) * sy
