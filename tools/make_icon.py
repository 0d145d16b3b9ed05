#!/usr/bin/env python3
"""Draws the program's icon: a 4 x 4 matrix split into its L and U factors.

Writes icons/lu.svg and icons/lu-<size>.png from the same geometry.
    python3 tools/make_icon.py
"""
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CELLS = 4
MARGIN, GAP = 6, 2  # in units of a 64-unit square
BACKGROUND = (0xF4, 0xF4, 0xF0)
FRAME = (0x40, 0x48, 0x58)
LOWER = (0xE0, 0x7A, 0x2E)   # multipliers of L
UPPER = (0x2E, 0x6C, 0xC0)   # U, diagonal included


def cells():
    size = (64 - 2 * MARGIN - (CELLS - 1) * GAP) / CELLS
    for i in range(CELLS):
        for j in range(CELLS):
            x = MARGIN + j * (size + GAP)
            y = MARGIN + i * (size + GAP)
            yield x, y, size, LOWER if j < i else UPPER


def hexcolour(c):
    return "#%02x%02x%02x" % c


def write_svg(path):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">',
             f'<rect x="1" y="1" width="62" height="62" rx="8" fill="{hexcolour(BACKGROUND)}" '
             f'stroke="{hexcolour(FRAME)}" stroke-width="2"/>']
    for x, y, s, c in cells():
        parts.append(f'<rect x="{x:g}" y="{y:g}" width="{s:g}" height="{s:g}" rx="1.5" '
                     f'fill="{hexcolour(c)}"/>')
    parts.append("</svg>\n")
    path.write_text("\n".join(parts))


def write_png(path, size):
    scale = size / 64
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for py in range(size):
        for px in range(size):
            u, v = (px + 0.5) / scale, (py + 0.5) / scale
            if 1 <= u <= 63 and 1 <= v <= 63:
                edge = u < 3 or u > 61 or v < 3 or v > 61
                pixels[py][px] = FRAME + (255,) if edge else BACKGROUND + (255,)
            for x, y, s, c in cells():
                if x <= u < x + s and y <= v < y + s:
                    pixels[py][px] = c + (255,)
    raw = b"".join(b"\0" + bytes(sum(row, ())) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def write_ico(path, pngs):
    """A Windows icon file holding the PNG images as they are."""
    header = struct.pack("<HHH", 0, 1, len(pngs))
    offset = len(header) + 16 * len(pngs)
    entries, images = b"", b""
    for size, data in pngs:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data),
                               offset + len(images))
        images += data
    path.write_bytes(header + entries + images)


if __name__ == "__main__":
    out = ROOT / "icons"
    out.mkdir(parents=True, exist_ok=True)
    write_svg(out / "lu.svg")
    sizes = (16, 32, 48, 64, 256)
    for size in sizes:
        write_png(out / f"lu-{size}.png", size)
    write_ico(ROOT / "win32" / "lu.ico",
              [(size, (out / f"lu-{size}.png").read_bytes()) for size in sizes])
