#!/usr/bin/env python3
"""Reads a scan property cache file on its own (QDataStream version 15, big-endian) and prints its
records as JSON: [[id, [[path, value], ...]], ...] in file order. Doubles and strings only."""
import json
import struct
import sys


def main(path):
    data = open(path, 'rb').read()
    pos = 0

    def take(fmt):
        nonlocal pos
        values = struct.unpack_from('>' + fmt, data, pos)
        pos += struct.calcsize('>' + fmt)
        return values

    def qstring():
        (length,) = take('I')
        if length == 0xFFFFFFFF:
            return None
        nonlocal pos
        text = data[pos:pos + length].decode('utf-16-be')
        pos += length
        return text

    (count,) = take('I')
    records = []
    for _ in range(count):
        (scan,) = take('i')
        (values,) = take('I')
        pairs = []
        for _ in range(values):
            key = qstring()
            (kind, is_null) = take('IB')
            if kind == 6:
                (value,) = take('d')
            elif kind == 10:
                value = qstring()
            else:
                raise SystemExit('unexpected variant type %d' % kind)
            pairs.append([key, None if is_null else value])
        records.append([scan, pairs])
    if pos != len(data):
        raise SystemExit('trailing bytes: %d' % (len(data) - pos))
    print(json.dumps(records))


if __name__ == '__main__':
    main(sys.argv[1])
