#!/usr/bin/env python3
"""The web app's icons, from the program's icon geometry (tools/make_icon.py):
lu-192.png and lu-512.png as the icon is, and lu-maskable-512.png, the matrix on a full square of
its background, inside the middle 60 % that every mask shape keeps.
    python3 web/app_icons.py OUTPUT_FOLDER
"""
import pathlib
import struct
import sys
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tools"))
import make_icon  # noqa: E402


def write_rgba_png(path, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    size = len(rows)
    raw = b"".join(b"\0" + bytes(sum(row, ())) for row in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.write_bytes(png)


def write_maskable(path, size, share=0.6):
    scale = size * share / 64
    origin = size * (1 - share) / 2
    cells = list(make_icon.cells())
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            u, v = (px + 0.5 - origin) / scale, (py + 0.5 - origin) / scale
            colour = make_icon.BACKGROUND
            for x, y, s, c in cells:
                if x <= u < x + s and y <= v < y + s:
                    colour = c
            row.append(colour + (255,))
        rows.append(row)
    write_rgba_png(path, rows)


if __name__ == "__main__":
    out = pathlib.Path(sys.argv[1])
    for size in (192, 512):
        make_icon.write_png(out / f"lu-{size}.png", size)
    write_maskable(out / "lu-maskable-512.png", 512)
