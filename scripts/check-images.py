#!/usr/bin/env python3
"""Lists the pictures that a program's sources name but none of its resource lists holds.

Each program is checked against the resource lists compiled into it: the downloader, the converter
and the accounts library, each with the widget kit, whose sources are read once per program with
that program's kit flavour defined. A picture is found where it is named
  - as a resource path (":/image/...png") in C++ code, in a style sheet built in code, in a .ui
    file (pixmaps, icons, style sheets) or in a program's .qss files;
  - as a bare file name ("home@2x.png", "download_list_widget/stop_n.png") in C++ code, for names
    that code joins to a resource folder: it must end some resource path of the program.
"%1" and the like in a name are first read as the edition literal; a name that still holds them
must match at least one resource path, each placeholder standing for one or more characters.
Bare names of files the programs write themselves are listed in NOT_RESOURCES; a literal that
starts with "_" is the end of a name joined in code and is not checked alone.
Usage: scripts/check-images.py [source root]   (exit status 1 when a picture is missing)
"""
import glob
import html
import os
import re
import sys

EDITION = 'harlune_dl'
IMAGE = r'(?:png|jpg|jpeg|svg|gif|ico|bmp)'

PROGRAMS = [
    # name, source folders, resource lists, widget kit flavour, style sheet folders
    ('downloader', ['downloader'], ['resources/downloader/*.qrc', 'resources/widgets/*.qrc'],
     'HARLUNE_KIT_DOWNLOADER', ['resources/downloader/qss']),
    ('converter', ['converter'], ['resources/converter/*.qrc', 'resources/widgets/*.qrc'],
     'HARLUNE_KIT_CONVERTER', ['resources/converter/qss']),
    ('accounts', ['accounts'], ['resources/accounts/*.qrc', 'resources/widgets/*.qrc'],
     'HARLUNE_KIT_ACCOUNTS', []),
]
KIT = 'common/widgets'
FLAVOURS = {p[3] for p in PROGRAMS}

# Bare picture names in code that are not resources: files on disk or on the web.
NOT_RESOURCES = {'photo.jpg', 'mp3_to_mp4.jpg', 'thumbnail.png'}

RESOURCE_PATH = re.compile(r'(?<![\w:/]):(/(?!/)[A-Za-z0-9_@./%\-]*?\.' + IMAGE + r')\b')
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
BARE_NAME = re.compile(r'^[A-Za-z0-9_@.%\-][A-Za-z0-9_@./%\-]*\.' + IMAGE + r'$')


def resources(root, patterns):
    have = set()
    for pattern in patterns:
        for qrc in glob.glob(os.path.join(root, pattern)):
            text = open(qrc, encoding='utf-8').read()
            for block in re.finditer(r'<qresource(?: prefix="([^"]*)")?>(.*?)</qresource>', text, re.S):
                prefix = '/' + (block.group(1) or '').strip('/')
                for entry in re.finditer(r'<file(?: alias="([^"]*)")?>([^<]*)</file>', block.group(2)):
                    have.add((prefix.rstrip('/') + '/' + (entry.group(1) or entry.group(2))).replace('//', '/'))
    return have


def preprocess(text, flavour):
    """Keeps the lines that the compiler sees with `flavour` defined (and no other kit flavour);
    conditions on anything else keep their lines."""
    out = []
    stack = []  # [this branch live, some branch taken, parent live, condition unknown]
    live = True

    def decide(cond):
        names = re.findall(r'defined\s*\(?\s*(\w+)', cond)
        if not names or any(n not in FLAVOURS for n in names):
            return None
        expr = re.sub(r'defined\s*\(?\s*(\w+)\s*\)?', lambda m: str(m.group(1) == flavour), cond)
        expr = expr.replace('&&', ' and ').replace('||', ' or ').replace('!', ' not ')
        try:
            return bool(eval(expr, {'__builtins__': {}}, {}))
        except Exception:
            return None

    for line in text.split('\n'):
        d = re.match(r'\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b(.*)', line)
        if not d:
            out.append(line if live else '')
            continue
        kind, cond = d.group(1), d.group(2).split('//')[0].strip()
        if kind in ('if', 'ifdef', 'ifndef'):
            if kind == 'ifdef':
                cond = f'defined({cond})'
            elif kind == 'ifndef':
                cond = f'!defined({cond})'
            value = decide(cond)
            branch = True if value is None else value
            stack.append([branch, branch, live, value is None])
            live = live and branch
        elif kind == 'elif' and stack:
            top = stack[-1]
            value = decide(cond)
            branch = True if (value is None or top[3]) else (value and not top[1])
            top[0], top[1] = branch, top[1] or branch
            live = top[2] and branch
        elif kind == 'else' and stack:
            top = stack[-1]
            branch = True if top[3] else not top[1]
            top[0] = branch
            live = top[2] and branch
        elif kind == 'endif' and stack:
            live = stack.pop()[2]
        out.append('')
    return '\n'.join(out)


def fill_edition(name):
    return name.replace('_%1', '_' + EDITION).replace('/%1/', '/' + EDITION + '/')


def template(name, bare):
    parts = re.split(r'%\d', name)
    return re.compile(('/' if bare else '^') + '[^/]+'.join(re.escape(p) for p in parts) + '$')


def references(root, program):
    name, folders, _, flavour, sheets = program
    refs = {}

    def add(ref, kind, path):
        refs.setdefault((ref, kind), set()).add(os.path.relpath(path, root))

    files = []
    for folder in folders + [KIT]:
        for base, _, names in os.walk(os.path.join(root, folder)):
            files += [os.path.join(base, n) for n in names if n.endswith(('.cpp', '.h', '.ui'))]
    for folder in sheets:
        files += glob.glob(os.path.join(root, folder, '*.qss'))
    for path in sorted(files):
        text = open(path, encoding='utf-8', errors='replace').read()
        if path.endswith(('.cpp', '.h')):
            text = preprocess(text, flavour)
            text = '\n'.join(re.sub(r'^\s*//.*$', '', line) for line in text.split('\n'))
        if path.endswith('.ui'):
            text = html.unescape(text)
        for match in RESOURCE_PATH.finditer(text):
            add(match.group(1), 'path', path)
        if path.endswith(('.cpp', '.h')):
            for literal in STRING.finditer(text):
                # "\\@" keeps a style sheet from reading "@2x" as an at-rule.
                value = re.sub(r'\\+@', '@', literal.group(1))
                if BARE_NAME.match(value) and not value.startswith(':'):
                    add(value, 'bare', path)
    return refs


def check(root, program):
    have = resources(root, program[2])
    missing = 0
    for (ref, kind), where in sorted(references(root, program).items()):
        name = fill_edition(ref)
        bare = kind == 'bare'
        if bare and (os.path.basename(name) in NOT_RESOURCES or os.path.basename(name).startswith('_')):
            continue
        found = any(h.endswith('/' + name) for h in have) if bare else name in have
        if not found and '%' in ref:
            pattern = template(ref, bare)
            found = any(pattern.search(h) for h in have)
        if not found:
            print(f'MISSING  {program[0]}: {name}  ({", ".join(sorted(where))})')
            missing += 1
    return missing


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    missing = sum(check(root, program) for program in PROGRAMS)
    sys.exit(1 if missing else 0)


if __name__ == '__main__':
    main()
