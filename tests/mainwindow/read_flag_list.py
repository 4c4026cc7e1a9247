#!/usr/bin/env python3
"""Reads, on its own, the two binary forms the main window writes and prints them as JSON.
  flags <config.ini> <key>: an ordered flag list stored as Base64 text (QDataStream version 17:
                            int32 count, then per entry a QString and a one-byte bool)
  drag <file>:              a drag payload of "application/jsondata.list" (big-endian int32 ids)"""
import base64
import json
import struct
import sys


def read_flags(path, key):
    group, name = key.split('/', 1)
    section = None
    for line in open(path, encoding='utf-8'):
        line = line.strip()
        if line.startswith('[') and line.endswith(']'):
            section = line[1:-1]
        elif section == group and line.startswith(name + '='):
            value = line[len(name) + 1:]
            if len(value) >= 2 and value[0] == '"' and value[-1] == '"':
                value = value[1:-1]
            if value.startswith('@ByteArray(') and value.endswith(')'):
                value = value[len('@ByteArray('):-1]
            data = base64.b64decode(value)
            break
    else:
        return None
    pos = 0
    (count,) = struct.unpack_from('>i', data, pos)
    pos += 4
    entries = []
    for _ in range(count):
        (length,) = struct.unpack_from('>I', data, pos)
        pos += 4
        text = '' if length == 0xFFFFFFFF else data[pos:pos + length].decode('utf-16-be')
        pos += 0 if length == 0xFFFFFFFF else length
        (flag,) = struct.unpack_from('>B', data, pos)
        pos += 1
        entries.append([text, bool(flag)])
    if pos != len(data):
        raise SystemExit('trailing bytes')
    return entries


def read_drag(path):
    data = open(path, 'rb').read()
    if len(data) % 4:
        raise SystemExit('not a list of int32')
    return list(struct.unpack('>%di' % (len(data) // 4), data))


if __name__ == '__main__':
    if sys.argv[1] == 'flags':
        print(json.dumps(read_flags(sys.argv[2], sys.argv[3])))
    else:
        print(json.dumps(read_drag(sys.argv[2])))
