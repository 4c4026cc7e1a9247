#!/usr/bin/env python3
"""Checks the built-in resource files (.qrc) of the program as one resource tree.

Every module registers its own .qrc at run time, and the modules are loaded when their windows
first open. Where two .qrc files register one resource name with different files, the picture a
window shows depends on which module happened to load first. Each name must therefore stand for
one content wherever it is registered, and every listed file must exist.

Usage: resourcelint.py <source root>; prints each fault and exits 1 when there is any."""

import collections
import hashlib
import os
import re
import sys
import xml.etree.ElementTree as ET


def resources(root):
    """Yields (resource name, file path, .qrc path) for every file of every .qrc under src/."""
    for folder, _, files in os.walk(os.path.join(root, 'src')):
        for name in files:
            if not name.endswith('.qrc'):
                continue
            qrc = os.path.join(folder, name)
            tree = ET.parse(qrc)
            for block in tree.getroot().iter('qresource'):
                prefix = block.get('prefix', '/')
                for entry in block.iter('file'):
                    listed = entry.text.strip()
                    alias = entry.get('alias') or listed
                    resource = ':' + '/'.join(p for p in (prefix.strip('/'), alias) if p)
                    if not resource.startswith(':/'):
                        resource = ':/' + resource[1:]
                    yield resource, os.path.normpath(os.path.join(folder, listed)), qrc


def faults(root):
    contents = collections.defaultdict(lambda: collections.defaultdict(list))
    problems = []
    for resource, path, qrc in resources(root):
        rel_qrc = os.path.relpath(qrc, root)
        if not os.path.isfile(path):
            problems.append('%s: %s lists %s, which does not exist' % (resource, rel_qrc, os.path.relpath(path, root)))
            continue
        with open(path, 'rb') as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        contents[resource][digest].append(os.path.relpath(path, root))
    for resource in sorted(contents):
        variants = contents[resource]
        if len(variants) > 1:
            files = sorted(p for paths in variants.values() for p in paths)
            problems.append('%s: registered with %d different contents (%s)' % (resource, len(variants), ', '.join(files)))
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
    problems = faults(os.path.abspath(root))
    for problem in problems:
        print(problem)
    print('%d fault(s)' % len(problems))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
