#!/usr/bin/env python3
"""Lists every shown text of a program that one of its 13 catalogues does not translate.

For each program, lupdate reads the program's sources (its own folder and the widget kit it
compiles in) into a temporary copy of each catalogue under resources/translations/<program>/;
the catalogues themselves are never written. A text is missing when
  - a catalogue other than en.ts has no entry for it, or only an unfinished or empty one;
  - en.ts has no entry for it (English shows the source text, so its entries stay empty).
Texts marked notr="true" in forms, and literals outside tr(), are not read by lupdate. Texts
lupdate cannot place in a context (a QT_TR_NOOP outside a class, tr() in a class without
Q_OBJECT) are listed too: they would escape the check.

Run by hand from the source root (exit status 1 when something is missing):
  scripts/check-translations.py
  scripts/check-translations.py --program downloader --lupdate /usr/lib/qt5/bin/lupdate
CTest runs it as the test "translations" (label translations).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ['de', 'en', 'es', 'fr', 'it', 'ja', 'ko', 'nl', 'pl', 'pt', 'sv', 'zh-cn', 'zh-tw']
SOURCE_LANGUAGE = 'en'
KIT = 'common/widgets'
# Source folders of each program's catalogue: its own folder and the widget kit it compiles in.
PROGRAMS = {
    'converter': ['converter', KIT],
    'downloader': ['downloader', KIT],
    'accounts': ['accounts', KIT],
}
# lupdate's warnings about texts it read but could not file under a context.
UNPLACED = re.compile(r'cannot be called without context|lacks Q_OBJECT macro')


def messages(path):
    """(context, source, comment) -> (translation text, type) of every message in a catalogue."""
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name') or ''
        for message in context.iter('message'):
            key = (name, message.findtext('source') or '', message.findtext('comment') or '')
            translation = message.find('translation')
            if translation is None:
                found[key] = ('', 'unfinished')
                continue
            forms = [f.text or '' for f in translation.iter('numerusform')]
            text = ''.join(forms) if forms else (translation.text or '')
            if forms and not all(forms):
                text = ''
            found[key] = (text, translation.get('type') or '')
    return found


def check_program(root, program, lupdate, work):
    folders = [os.path.join(root, f) for f in PROGRAMS[program]]
    catalogues = os.path.join(root, 'resources', 'translations', program)
    copies = []
    for code in LANGUAGES:
        source = os.path.join(catalogues, code + '.ts')
        if not os.path.exists(source):
            return [f'{program}: {code}.ts is missing'], {}
        copy = os.path.join(work, f'{program}-{code}.ts')
        shutil.copyfile(source, copy)
        copies.append((code, source, copy))

    # One run reads the sources once and updates every copy.
    command = [lupdate, '-locations', 'none', '-no-obsolete', '-disable-heuristic', 'sametext',
               '-disable-heuristic', 'similartext', '-disable-heuristic', 'number',
               *folders, '-ts', *[c for _, _, c in copies]]
    run = subprocess.run(command, capture_output=True, text=True, cwd=root)
    if run.returncode != 0:
        return [f'{program}: lupdate failed ({run.returncode}):\n{run.stderr}{run.stdout}'], {}
    problems = [f'{program}: {line.strip()}' for line in (run.stderr + run.stdout).splitlines()
                if UNPLACED.search(line)]

    counts = {}
    for code, source, copy in copies:
        before = messages(source)
        missing = []
        for key, (text, kind) in messages(copy).items():
            if code == SOURCE_LANGUAGE:
                if key not in before:
                    missing.append(key)
            elif not text or kind in ('unfinished', 'vanished', 'obsolete'):
                missing.append(key)
        counts[code] = len(missing)
        for context, text, comment in sorted(missing):
            note = f' ({comment})' if comment else ''
            problems.append(f'{program}/{code}.ts: {context}: {text!r}{note}')
    return problems, counts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'),
                        help='source root (default: this checkout)')
    parser.add_argument('--lupdate', default=shutil.which('lupdate') or '/usr/lib/qt5/bin/lupdate',
                        help='the lupdate program of Qt 5')
    parser.add_argument('--program', action='append', choices=sorted(PROGRAMS),
                        help='check only this program (repeatable; default: all)')
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    if not os.access(args.lupdate, os.X_OK):
        print(f'lupdate not found at {args.lupdate} (Debian: qttools5-dev-tools)', file=sys.stderr)
        return 2

    failed = False
    with tempfile.TemporaryDirectory(prefix='check-translations-') as work:
        for program in args.program or sorted(PROGRAMS):
            problems, counts = check_program(root, program, args.lupdate, work)
            for line in problems:
                print(line)
            summary = ' '.join(f'{code}:{counts[code]}' for code in LANGUAGES if code in counts)
            print(f'{program}: {"FAIL" if problems else "ok"}; untranslated per catalogue: {summary}')
            failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
