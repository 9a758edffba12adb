#!/usr/bin/env python3
"""Writes a Windows icon (.ico) holding the given PNG pictures as they are:
each entry of the icon's directory points at one PNG, which Windows Vista
and later read directly. Usage: make_ico.py OUTPUT PNG..."""
import struct
import sys


def size_of(png):
    # The IHDR chunk follows the 8-byte signature: width and height, big-endian.
    if png[:8] != b"\x89PNG\r\n\x1a\n" or png[12:16] != b"IHDR":
        raise SystemExit("not a PNG picture")
    return struct.unpack(">II", png[16:24])


def main(output, pictures):
    images = [open(p, "rb").read() for p in pictures]
    offset = 6 + 16 * len(images)
    directory = b""
    for png in images:
        width, height = size_of(png)
        # 256 is written as 0, as the format has it.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                                 len(png), offset)
        offset += len(png)
    with open(output, "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, len(images)) + directory + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
