#!/usr/bin/env python3
"""Lists the ":/image/..." pictures that the downloader's sources name but no resource list holds.

Names built at run time (with %1 and the like) are listed as TEMPLATE for a look by hand; "_%1"
and "/%1/" are read as the edition literal.
Usage: scripts/check-images.py [source root]
"""
import glob
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
have = set()
for qrc in glob.glob(f'{root}/resources/downloader/*.qrc') + glob.glob(f'{root}/resources/widgets/*.qrc'):
    text = open(qrc, encoding='utf-8').read()
    for block in re.finditer(r'<qresource prefix="([^"]*)">(.*?)</qresource>', text, re.S):
        prefix = block.group(1).rstrip('/')
        for entry in re.finditer(r'<file(?: alias="([^"]*)")?>([^<]*)</file>', block.group(2)):
            have.add(prefix + '/' + (entry.group(1) or entry.group(2)))

refs = {}
for folder, _, files in os.walk(f'{root}/downloader'):
    for name in files:
        if name.endswith(('.cpp', '.h', '.ui')):
            path = os.path.join(folder, name)
            for match in re.finditer(r':(/image/[^"\)\s<;\']+)', open(path, encoding='utf-8', errors='replace').read()):
                refs.setdefault(match.group(1), set()).add(os.path.relpath(path, root))

missing = 0
for ref in sorted(refs):
    name = ref.replace('_%1', '_harlune_dl').replace('/%1/', '/harlune_dl/').replace('\\@', '@')
    where = ', '.join(sorted(refs[ref]))
    if '%' in name:
        print(f'TEMPLATE {ref}  ({where})')
    elif name not in have and not name.endswith(('/', 'harlune_dl')):
        print(f'MISSING  {name}  ({where})')
        missing += 1
sys.exit(1 if missing else 0)
