#!/usr/bin/env python3
# Icon of the QVX-Series Part Number Builder for the Windows executable: a
# lattice transmitting tower on a navy tile with its signal radiating from the
# top, the colours of the splash picture. Writes tools/windows/qvx-pnb.ico with
# 16, 24, 32, 48 and 256 pixel images (32-bit with alpha, the 256 one as PNG),
# which qvx-pnb.rc puts into the executable.
# Run from anywhere: python3 tools/windows/genicon.py   (Python 3 only; the
# output is deterministic: rerun it after changing the picture and commit it).

import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "qvx-pnb.ico")

TILE_TOP = (0x06, 0x10, 0x2A)
TILE_BOTTOM = (0x27, 0x50, 0x8F)
TOWER = (0xE8, 0xEE, 0xF6)
SIGNAL = (0xFF, 0xB0, 0x3A)
SUPERSAMPLE = 4


def coverage(x, y):
    """Colour and alpha of a point in the unit square (0..1, y down)."""
    # Rounded tile.
    r = 0.16
    cx = min(max(x, r), 1 - r)
    cy = min(max(y, r), 1 - r)
    if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
        return None
    t = y
    colour = tuple(int(a + (b - a) * t) for a, b in zip(TILE_TOP, TILE_BOTTOM))
    # Signal arcs around the top of the tower, both sides.
    top = (0.5, 0.30)
    d = math.hypot(x - top[0], y - top[1])
    angle = abs(math.degrees(math.atan2(y - top[1], x - top[0])))
    side = angle < 40 or angle > 140
    for radius in (0.13, 0.22, 0.31):
        if side and abs(d - radius) < 0.028:
            colour = SIGNAL
    # The tower: two legs from the top down to the base, with cross bracing.
    base_y, half_base = 0.90, 0.20
    if top[1] <= y <= base_y:
        f = (y - top[1]) / (base_y - top[1])
        half = 0.02 + f * half_base
        left, right = 0.5 - half, 0.5 + half
        leg = 0.035
        if abs(x - left) < leg or abs(x - right) < leg:
            colour = TOWER
        # Bracing: X shapes in three bays.
        for i in range(3):
            y0 = top[1] + (base_y - top[1]) * i / 3
            y1 = top[1] + (base_y - top[1]) * (i + 1) / 3
            if y0 <= y <= y1 and left <= x <= right:
                g = (y - y0) / (y1 - y0)
                for a, b in ((left, right), (right, left)):
                    # The line from the left (right) leg at y0 to the other at y1.
                    fy0 = (y0 - top[1]) / (base_y - top[1])
                    fy1 = (y1 - top[1]) / (base_y - top[1])
                    h0 = 0.02 + fy0 * half_base
                    h1 = 0.02 + fy1 * half_base
                    xa = 0.5 - h0 if a == left else 0.5 + h0
                    xb = 0.5 + h1 if b == right else 0.5 - h1
                    if abs(x - (xa + (xb - xa) * g)) < 0.022:
                        colour = TOWER
    # The beacon at the top.
    if math.hypot(x - top[0], y - (top[1] - 0.05)) < 0.045:
        colour = SIGNAL
    return colour


def render(size):
    """Rows of (r, g, b, a), top row first."""
    rows = []
    n = SUPERSAMPLE
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0, 0, 0]
            hits = 0
            for sy in range(n):
                for sx in range(n):
                    c = coverage((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size)
                    if c is not None:
                        hits += 1
                        for k in range(3):
                            acc[k] += c[k]
            if hits:
                row.append(tuple(acc[k] // hits for k in range(3)) + (255 * hits // (n * n),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def dib(rows):
    """A 32-bit BITMAPINFOHEADER image with its AND mask, as ICO entries hold."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + pixels + bytes(mask)


def png(rows):
    size = len(rows)
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    images = []
    for size in (16, 24, 32, 48, 256):
        rows = render(size)
        images.append((size, png(rows) if size == 256 else dib(rows)))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        dim = 0 if size == 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, data in images)
    with open(OUT, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
