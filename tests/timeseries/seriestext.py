#!/usr/bin/env python3
"""An independent reader and writer of the series text (Base64 of a big-endian block).

decode FILE  -> JSON list of [value, label or null, time] on stdout
encode FILE  -> reads such a JSON list and prints the Base64 text
"""
import base64
import json
import struct
import sys


def decode(text):
    data = base64.b64decode(text)
    pos = 0
    (count,) = struct.unpack_from(">I", data, pos)
    pos += 4
    samples = []
    for _ in range(count):
        (value,) = struct.unpack_from(">d", data, pos)
        pos += 8
        (length,) = struct.unpack_from(">I", data, pos)
        pos += 4
        label = None
        if length != 0xFFFFFFFF:
            label = data[pos:pos + length].decode("utf-16-be")
            pos += length
        (time,) = struct.unpack_from(">i", data, pos)
        pos += 4
        samples.append([value, label, time])
    if pos != len(data):
        raise SystemExit("trailing bytes: %d" % (len(data) - pos))
    return samples


def encode(samples):
    out = bytearray(struct.pack(">I", len(samples)))
    for value, label, time in samples:
        out += struct.pack(">d", value)
        if label is None:
            out += struct.pack(">I", 0xFFFFFFFF)
        else:
            raw = label.encode("utf-16-be")
            out += struct.pack(">I", len(raw)) + raw
        out += struct.pack(">i", time)
    return base64.b64encode(bytes(out)).decode("ascii")


if __name__ == "__main__":
    mode, path = sys.argv[1], sys.argv[2]
    with open(path, encoding="utf-8") as f:
        content = f.read()
    if mode == "decode":
        print(json.dumps(decode(content.strip())))
    else:
        print(encode(json.loads(content)))
