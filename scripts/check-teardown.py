#!/usr/bin/env python3
"""Finds widgets whose teardown can reach their half-destroyed form or members.

A widget's members go before its QWidget base deletes its children, and the children (an edit
losing focus as the window hides, a row telling its manager it is gone) can still send signals
then. `Teardown::detach(this)`, first in the destructor, cuts every connection into the widget, so
two things are wrong in the sources of a widget (a class with a generated form, or one that
detaches):

- a generated form and connections, but no destructor that calls `Teardown::detach(this...)`;
- a lambda that reads the widget (it captures `this`, `=` or `&`) connected with another context
  object than `this`, or with none: detach does not cut a connection into a child or into the
  sender.

Prints each finding as `path:line: text` and exits 1 when there is one.
"""
import argparse
import os
import re
import sys

ROOTS = ('accounts', 'common', 'converter', 'downloader', 'platform')
FORM = re.compile(r'#include\s+"ui_\w+\.h"')
CONNECT = re.compile(r'\bconnect\s*\(')
DESTRUCTOR = re.compile(r'\b(\w+)::~\1\s*\(\s*\)\s*(=\s*default\s*;|\{)')
DETACH = re.compile(r'Teardown::detach\(\s*this\b')


def strip_comments(text):
    """Blanks comments and string literals, keeping line numbers and offsets."""
    def blank(match):
        return re.sub(r'[^\n]', ' ', match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', blank, text, flags=re.S)


def arguments(text, start):
    """The top-level arguments of the call whose '(' is at `start`, as (offset, text) pairs, up to
    and including the first one that begins with a lambda's capture list."""
    depth = 0
    args = []
    begin = start + 1
    i = start
    while i < len(text):
        c = text[i]
        if c in '([{':
            depth += 1
            if c == '[' and depth == 2 and not text[begin:i].strip():
                close = text.find(']', i)
                args.append((begin, text[begin:close + 1]))
                return args
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                args.append((begin, text[begin:i]))
                return args
        elif c == '<' and depth == 1 and re.search(r'[Oo]verload$', text[begin:i]):
            close = text.find('>', i)
            i = close if close > 0 else i
        elif c == ',' and depth == 1:
            args.append((begin, text[begin:i]))
            begin = i + 1
        i += 1
    return args


def destructor_bodies(text):
    """(class, body or None for '= default', offset) of each destructor defined in `text`."""
    found = []
    for match in DESTRUCTOR.finditer(text):
        if match.group(2) != '{':
            found.append((match.group(1), None, match.start()))
            continue
        depth = 0
        for i in range(match.end() - 1, len(text)):
            if text[i] == '{':
                depth += 1
            elif text[i] == '}':
                depth -= 1
                if depth == 0:
                    found.append((match.group(1), text[match.end():i], match.start()))
                    break
    return found


def line_of(text, offset):
    return text.count('\n', 0, offset) + 1


def check_source(path, shown):
    with open(path, encoding='utf-8', errors='replace') as handle:
        raw = handle.read()
    text = strip_comments(raw)
    form = FORM.search(raw) is not None
    connects = list(CONNECT.finditer(text))
    detaches = DETACH.search(text) is not None
    findings = []
    if form and connects:
        destructors = destructor_bodies(text)
        if not any(body is not None and DETACH.search(body) for _, body, _ in destructors):
            where = destructors[0][2] if destructors else FORM.search(raw).start()
            findings.append(f'{shown}:{line_of(text, where)}: a widget with a generated form and connections '
                            'whose destructor does not call Teardown::detach(this)')
    if form or detaches:
        for match in connects:
            args = arguments(text, match.end() - 1)
            if len(args) < 3 or not args[-1][1].lstrip().startswith('['):
                continue
            capture = args[-1][1].strip()[1:-1]
            if not (re.search(r'\bthis\b', capture) or re.match(r'\s*[=&]\s*(,|$)', capture)):
                continue
            if len(args) == 3:
                findings.append(f'{shown}:{line_of(text, match.start())}: a lambda that reads the widget is '
                                'connected without a context: give it this, which detach disconnects')
            elif args[2][1].strip() != 'this':
                at = args[2][0] + len(args[2][1]) - len(args[2][1].lstrip())
                findings.append(f'{shown}:{line_of(text, at)}: a lambda that reads the widget is '
                                f'connected with "{args[2][1].strip()}" as its context: use this, which detach '
                                'disconnects')
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    options = parser.parse_args()
    root = os.path.abspath(options.root)
    findings = []
    for top in ROOTS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith('.cpp'):
                    path = os.path.join(folder, name)
                    findings += check_source(path, os.path.relpath(path, root))
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
