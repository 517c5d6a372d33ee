"""Writes the browser page's icons into a folder: the install icons at 192 and 512 px, a maskable
one (the drawing inside the safe circle on a full backdrop), the apple-touch-icon (opaque, as
iOS shows it) and favicon.ico (32 and 48 px).

    python3 tools/art/make_web_icons.py OUT-FOLDER

The web build runs this (cmake/web.cmake); nothing it writes is committed.
"""
import os
import struct
import sys

import icon

# The maskable icon's ring reaches 84 % of its width: inside the circle of 80 % a platform keeps
# whatever shape it crops to, with its glow a little past it.
MASKABLE_ZOOM = 0.84


def ico(images):
    """An .ico holding PNG images: (size, bytes) pairs."""
    head = struct.pack("<HHH", 0, 1, len(images))
    offset = len(head) + 16 * len(images)
    entries, bodies = b"", b""
    for size, body in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(body),
                               offset + len(bodies))
        bodies += body
    return head + entries + bodies


def main(out):
    os.makedirs(out, exist_ok=True)
    files = {
        "icon-192.png": icon.png(192),
        "icon-512.png": icon.png(512),
        "icon-maskable-512.png": icon.png(512, MASKABLE_ZOOM, icon.INK),
        "apple-touch-icon.png": icon.png(180, 0.92, icon.INK),
        "favicon.ico": ico([(32, icon.png(32)), (48, icon.png(48))]),
        "icon.svg": icon.svg().encode(),
    }
    for name, body in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(body)


if __name__ == "__main__":
    main(sys.argv[1])
