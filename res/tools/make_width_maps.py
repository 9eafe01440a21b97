#!/usr/bin/env python3
"""Writes the width maps "FtoH.map" and "HtoF.map" from the Unicode compatibility mappings.

Each map is a byte-order mark FF FE and then one little-endian 16-bit code unit per code point:
"FtoH.map" for U+FF00..U+FF5F, "HtoF.map" for U+FF60..U+FF9F. A full-width ASCII form maps to
its ASCII letter, a half-width form to its full-width counterpart; everything else maps to itself.
The half-width sound marks become the spacing marks U+309B/U+309C rather than the combining ones
of their decomposition, since a mark that stands alone in a text must stay a character of its own.

Usage: make_width_maps.py [output folder]   (default: res/data beside this script)
"""
import pathlib
import struct
import sys
import unicodedata

SPACING_SOUND_MARKS = {0x3099: 0x309B, 0x309A: 0x309C}


def counterpart(code_point):
    fields = unicodedata.decomposition(chr(code_point)).split()
    if len(fields) != 2:
        return code_point
    tag, target = fields[0], int(fields[1], 16)
    if tag == "<wide>" and 0x21 <= target <= 0x7E:
        return target
    if tag == "<narrow>":
        return SPACING_SOUND_MARKS.get(target, target)
    return code_point


def write_map(path, first, count):
    units = [counterpart(code_point) for code_point in range(first, first + count)]
    path.write_bytes(b"\xff\xfe" + struct.pack("<%dH" % count, *units))


def main():
    default = pathlib.Path(__file__).resolve().parent.parent / "data"
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    folder.mkdir(parents=True, exist_ok=True)
    write_map(folder / "FtoH.map", 0xFF00, 96)
    write_map(folder / "HtoF.map", 0xFF60, 64)


if __name__ == "__main__":
    main()
