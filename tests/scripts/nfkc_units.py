#!/usr/bin/env python3
"""Prints "code point<TAB>NFKC form" in hex UTF-16 units (space separated) for a range of code points.

Usage: nfkc_units.py FIRST LAST   (hex, inclusive)
"""
import sys
import unicodedata

first, last = (int(argument, 16) for argument in sys.argv[1:3])
for code_point in range(first, last + 1):
    normalized = unicodedata.normalize("NFKC", chr(code_point)).encode("utf-16-le")
    units = [int.from_bytes(normalized[i:i + 2], "little") for i in range(0, len(normalized), 2)]
    print("%04X\t%s" % (code_point, " ".join("%04X" % unit for unit in units)))
