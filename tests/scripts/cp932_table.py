#!/usr/bin/env python3
"""Prints Python's cp932 decoding of every single byte and every lead/trail byte pair.

One line per code: the bytes in hex, a space, then the decoded UTF-16 unit in hex, or "-"
when the code is not a character.
"""

import sys

LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xFD))
TRAILS = [t for t in range(0x40, 0xFD) if t != 0x7F]


def decoded(code):
    try:
        text = code.decode("cp932")
    except UnicodeDecodeError:
        return "-"
    return "".join("%04X" % ord(c) for c in text)


def main():
    codes = [bytes([b]) for b in range(0x100) if b not in LEADS]
    codes += [bytes([lead, trail]) for lead in LEADS for trail in TRAILS]
    sys.stdout.write("".join("%s %s\n" % (code.hex().upper(), decoded(code)) for code in codes))


if __name__ == "__main__":
    main()
