#!/usr/bin/env python3
"""Writes the font fuzzer's seed: a tiny TrueType font with the tables our reader checks (a
simple glyph 'A', a composite 'B' built from it, a format 4 character map and a kerning pair), so
that mutations start from a font that loads rather than from the 5 MB UI font."""
import struct
import sys


def table_checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def build():
    # Glyph 1: a square contour of four on-curve points, 2-byte coordinates.
    square = struct.pack(">hhhhh", 1, 100, 0, 600, 700) + struct.pack(">H", 3) + struct.pack(">H", 0)
    square += bytes([1, 1, 1, 1])  # flags: on curve, x and y as shorts
    square += struct.pack(">hhhh", 100, 0, 500, 0) + struct.pack(">hhhh", 0, 700, 0, -700)
    # Glyph 2: glyph 1 moved right, as a composite with word offsets.
    composite = struct.pack(">hhhhh", -1, 150, 0, 650, 700) + struct.pack(">HHhh", 0x0003, 1, 50, 0)
    glyphs = [b"", square, composite]
    glyf, loca = b"", []
    for g in glyphs:
        g += b"\0" * (len(g) % 2)
        loca.append(len(glyf) // 2)
        glyf += g
    loca.append(len(glyf) // 2)
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 0, 1000, 0, 0, 0, -200, 700, 800, 0, 8, 2, 0, 0)
    hhea = struct.pack(">IhhhHhhhhhhhhhhhH", 0x10000, 800, -200, 0, 700, 0, 0, 700, 1, 0, 0, 0, 0, 0, 0, 0, 3)
    maxp = struct.pack(">IH", 0x5000, 3)
    hmtx = struct.pack(">HhHhHh", 500, 0, 700, 100, 750, 150)
    # Format 4: 'A' -> 1, 'B' -> 2, and the closing 0xFFFF segment.
    seg = 2
    cmap4 = struct.pack(">HHHHHHH", 4, 16 + 8 * seg, 0, 2 * seg, 4, 1, 0)
    cmap4 += struct.pack(">HH", 0x42, 0xFFFF) + b"\0\0" + struct.pack(">HH", 0x41, 0xFFFF)
    cmap4 += struct.pack(">hh", 1 - 0x41, 1) + struct.pack(">HH", 0, 0)
    cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + cmap4
    kern = struct.pack(">HH", 0, 1) + struct.pack(">HHH", 0, 20, 0x0001) + struct.pack(">HHHH", 1, 6, 0, 0) + struct.pack(">HHh", 1, 2, -50)
    tables = {b"cmap": cmap, b"glyf": glyf, b"head": head, b"hhea": hhea, b"hmtx": hmtx, b"kern": kern,
              b"loca": struct.pack(">%dH" % len(loca), *loca), b"maxp": maxp}
    count = len(tables)
    out = struct.pack(">IHHHH", 0x10000, count, 128, 3, count * 16 - 128)
    offset = 12 + 16 * count
    body = b""
    for tag in sorted(tables):
        data = tables[tag]
        out += struct.pack(">4sIII", tag, table_checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    return out + body


if __name__ == "__main__":
    open(sys.argv[1], "wb").write(build())
