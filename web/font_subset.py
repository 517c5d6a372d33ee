#!/usr/bin/env python3
"""Writes the browser build's font: one face of a CJK collection cut down to the characters
the game's sources hold (every non-ASCII character found in them) and printable ASCII.

usage: font_subset.py COLLECTION FAMILY OUT SOURCE-FOLDER...
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

SOURCE_SUFFIXES = {".cpp", ".h"}


def characters(folders):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES:
                found.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F)
    return found


def face_of(collection, family):
    for font in TTCollection(collection).fonts:
        if font["name"].getDebugName(1) == family:
            return font
    sys.exit(f"font_subset: no face named {family!r} in {collection}")


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__.strip())
    collection, family, out, folders = argv[1], argv[2], argv[3], argv[4:]
    font = face_of(collection, family)
    wanted = characters(folders)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in wanted])
    subsetter.subset(font)
    font.save(out)
    print(f"font_subset: {len(wanted)} characters of {family} in {out}")


if __name__ == "__main__":
    main(sys.argv)
