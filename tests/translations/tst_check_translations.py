#!/usr/bin/env python3
"""Runs scripts/check-translations.py on a small program with a full set of catalogues and shows
that it finds what a change of sources or catalogues leaves untranslated, and nothing else."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', '..', 'scripts', 'check-translations.py')
LUPDATE = os.environ.get('LUPDATE') or shutil.which('lupdate') or '/usr/lib/qt5/bin/lupdate'
LANGUAGES = ['de', 'en', 'es', 'fr', 'it', 'ja', 'ko', 'nl', 'pl', 'pt', 'sv', 'zh-cn', 'zh-tw']

HEADER = '''#pragma once
#include <QObject>
class Widget : public QObject
{
    Q_OBJECT
public:
    QString title() const;
};
'''
SOURCE = '''#include "Widget.h"
QString Widget::title() const
{
    return tr("Hello") + QStringLiteral(" ") + tr("Quote \\"%1\\"");
}
'''
FORM = '''<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="windowTitle"><string notr="true">Form</string></property>
  <widget class="QLabel" name="label"><property name="text"><string>Kit text</string></property></widget>
 </widget>
</ui>
'''
TEXTS = [('Form', 'Kit text'), ('Widget', 'Hello'), ('Widget', 'Quote &quot;%1&quot;')]


def catalogue(code, skip=(), kinds=None):
    kinds = kinds or {}
    body = ''
    for context in sorted({c for c, _ in TEXTS}):
        body += f'<context>\n    <name>{context}</name>\n'
        for c, text in TEXTS:
            if c != context or (c, text) in skip:
                continue
            kind = kinds.get((c, text), 'unfinished' if code == 'en' else '')
            translation = '' if kind in ('unfinished', 'empty') else f'[{code}] {text}'
            attribute = f' type="{kind}"' if kind not in ('', 'empty') else ''
            body += (f'    <message>\n        <source>{text}</source>\n'
                     f'        <translation{attribute}>{translation}</translation>\n    </message>\n')
        body += '</context>\n'
    return f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{code}">\n{body}</TS>\n'


class CheckTranslations(unittest.TestCase):
    def make_tree(self):
        self.root = tempfile.mkdtemp(prefix='tst_check_translations-')
        self.addCleanup(shutil.rmtree, self.root)
        self.write('converter/Widget.h', HEADER)
        self.write('converter/Widget.cpp', SOURCE)
        self.write('common/widgets/Form.ui', FORM)
        for code in LANGUAGES:
            self.write(f'resources/translations/converter/{code}.ts', catalogue(code))

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(text)

    def read(self, path):
        with open(os.path.join(self.root, path), encoding='utf-8') as f:
            return f.read()

    def edit(self, path, old, new):
        text = self.read(path)
        self.assertIn(old, text)
        self.write(path, text.replace(old, new))

    def run_check(self):
        before = {code: self.read(f'resources/translations/converter/{code}.ts') for code in LANGUAGES}
        run = subprocess.run([sys.executable, SCRIPT, '--root', self.root, '--lupdate', LUPDATE,
                              '--program', 'converter'], capture_output=True, text=True)
        for code in LANGUAGES:
            self.assertEqual(self.read(f'resources/translations/converter/{code}.ts'), before[code],
                             f'{code}.ts was written')
        listed = [line for line in run.stdout.splitlines() if 'untranslated per catalogue' not in line]
        return run.returncode, listed, run.stdout + run.stderr

    def test_cases(self):
        unplaced = 'static const char* const kText = QT_TR_NOOP("Loose text");\n'
        cases = [
            # name, change, expected exit status, expected listed lines (substrings, in order)
            ('complete', lambda: None, 0, []),
            ('new tr text in code', lambda: self.edit('converter/Widget.cpp', 'tr("Hello")',
                                                      'tr("Hello") + tr("Goodbye")'),
             1, [f"converter/{code}.ts: Widget: 'Goodbye'" for code in LANGUAGES]),
            ('new text in a form', lambda: self.edit('common/widgets/Form.ui', '</widget>\n </widget>',
                                                     '</widget>\n  <widget class="QLabel" name="more"><property '
                                                     'name="text"><string>More text</string></property>'
                                                     '</widget>\n </widget>'),
             1, [f"converter/{code}.ts: Form: 'More text'" for code in LANGUAGES]),
            ('notr and literal texts', lambda: (
                self.edit('common/widgets/Form.ui', '</widget>\n </widget>',
                          '</widget>\n  <widget class="QLabel" name="ph"><property name="text"><string '
                          'notr="true">TextLabel</string></property></widget>\n </widget>'),
                self.edit('converter/Widget.cpp', 'QStringLiteral(" ")', 'QStringLiteral(" - ")')),
             0, []),
            ('entry the sources no longer have', lambda: [
                self.edit(f'resources/translations/converter/{code}.ts', '</context>\n</TS>',
                          '    <message>\n        <source>Old text</source>\n        <translation>'
                          f'{"" if code == "en" else "x"}</translation>\n    </message>\n</context>\n</TS>')
                for code in LANGUAGES],
             0, []),
            ('unfinished German', lambda: self.write('resources/translations/converter/de.ts',
                                                     catalogue('de', kinds={('Widget', 'Hello'): 'unfinished'})),
             1, ["converter/de.ts: Widget: 'Hello'"]),
            ('empty French', lambda: self.write('resources/translations/converter/fr.ts',
                                                catalogue('fr', kinds={('Form', 'Kit text'): 'empty'})),
             1, ["converter/fr.ts: Form: 'Kit text'"]),
            ('English entry missing', lambda: self.write('resources/translations/converter/en.ts',
                                                         catalogue('en', skip={('Widget', 'Hello')})),
             1, ["converter/en.ts: Widget: 'Hello'"]),
            ('text outside any context', lambda: self.edit('converter/Widget.cpp', '#include "Widget.h"\n',
                                                           '#include "Widget.h"\n' + unplaced),
             1, ['cannot be called without context']),
        ]
        for name, change, status, expected in cases:
            with self.subTest(name):
                self.make_tree()
                change()
                code, listed, output = self.run_check()
                self.assertEqual(code, status, output)
                self.assertEqual(len(listed), len(expected), output)
                for line, want in zip(listed, expected):
                    self.assertIn(want, line)


if __name__ == '__main__':
    unittest.main()
