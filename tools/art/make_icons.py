"""Writes the game's icon under assets/desktop/: qiburst.svg and qiburst_N.png at the sizes a
desktop menu asks for.

    python3 tools/art/make_icons.py

The output is committed; run this again after changing tools/art/icon.py.
"""
import os

import icon

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "desktop")
SIZES = (48, 64, 128, 256)


def main():
    with open(os.path.join(OUT, "qiburst.svg"), "w", encoding="utf-8") as f:
        f.write(icon.svg())
    for px in SIZES:
        with open(os.path.join(OUT, "qiburst_%d.png" % px), "wb") as f:
            f.write(icon.png(px))


if __name__ == "__main__":
    main()
