#!/usr/bin/env python3
"""Fails when the committed artwork is not what resources/generate_artwork.py draws now (a drawing
changed without regenerating, or a picture edited by hand). PNGs are compared by their decoded
rows, so a different zlib build cannot fail the check.
Usage: check_artwork.py RESOURCES_FOLDER SCRATCH_FOLDER
"""
import os
import shutil
import struct
import subprocess
import sys
import zlib


def png_rows(data):
    pos, header, idat = 8, None, b""
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            header = body
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    return header, zlib.decompress(idat)


def listing(root):
    return sorted(os.path.relpath(os.path.join(d, f), root)
                  for sub in ("bitmaps", "icons")
                  for d, _, files in os.walk(os.path.join(root, sub)) for f in files)


def main():
    resources, scratch = sys.argv[1], sys.argv[2]
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    subprocess.run([sys.executable, os.path.join(resources, "generate_artwork.py"), scratch], check=True)
    fresh, committed = listing(scratch), listing(resources)
    if fresh != committed:
        sys.exit("generated %s but committed %s" % (fresh, committed))
    for name in fresh:
        with open(os.path.join(scratch, name), "rb") as f:
            new = f.read()
        with open(os.path.join(resources, name), "rb") as f:
            old = f.read()
        same = png_rows(new) == png_rows(old) if name.endswith(".png") else new == old
        if not same:
            sys.exit("%s is not what generate_artwork.py draws" % name)


if __name__ == "__main__":
    main()
