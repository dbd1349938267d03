#!/usr/bin/env python3
"""Runs scripts/check-teardown.py on small widget sources and shows that it finds a widget that
forgets to detach, and a lambda connected with a context that detach does not cut, and nothing
else."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', '..', '..', 'scripts', 'check-teardown.py')

DETACHING = '''
Page::~Page()
{
    Teardown::detach(this);
}
'''

# (name, body of downloader/views/Page.cpp, the findings' lines as "line: start of the text")
CASES = [
    ('form, connections and a detaching destructor', '''#include "ui_Page.h"
Page::Page()
{
    connect(m_ui->edit, &QLineEdit::editingFinished, this, &Page::onEdited);
    connect(m_ui->button, &QPushButton::clicked, this, [this] { m_count++; });
    connect(m_ui->list, QOverload<int, bool>::of(&List::picked), this, [this](int, bool) { m_count++; });
}
''' + DETACHING, []),
    ('form and connections, destructor by default', '''#include "ui_Page.h"
Page::Page()
{
    connect(m_ui->edit, &QLineEdit::editingFinished, this, &Page::onEdited);
}

Page::~Page() = default;
''', ['7: a widget with a generated form and connections']),
    ('form and connections, a destructor that does not detach', '''#include "ui_Page.h"
Page::Page()
{
    connect(m_ui->edit, &QLineEdit::editingFinished, this, &Page::onEdited);
}

Page::~Page()
{
    // Teardown::detach(this) would go here.
    m_timer.stop();
}
''', ['7: a widget with a generated form and connections']),
    ('form and connections, no destructor', '''#include "ui_Page.h"
Page::Page()
{
    connect(m_ui->edit, &QLineEdit::editingFinished, this, &Page::onEdited);
}
''', ['1: a widget with a generated form and connections']),
    ('form without connections', '''#include "ui_Page.h"
Page::Page()
{
    m_ui->setupUi(this);
}
''', []),
    ('lambdas with a child, the sender or no context', '''#include "ui_Page.h"
Page::Page()
{
    connect(m_ui->edit, &QLineEdit::editingFinished, m_ui->edit, [this] { save(); });
    connect(m_probe, &Probe::sAnswered,
            m_offline, [=](int status) { m_offline->setStatus(status); });
    connect(m_ui->button, &QPushButton::clicked, [&] { m_count++; });
    connect(m_ui->button, &QPushButton::clicked, m_ui->button, [] { qDebug() << "clicked"; });
    // connect(m_ui->edit, &QLineEdit::returnPressed, m_ui->edit, [this] { save(); });
}
''' + DETACHING, ['4: a lambda that reads the widget is connected with "m_ui->edit"',
                  '6: a lambda that reads the widget is connected with "m_offline"',
                  '7: a lambda that reads the widget is connected without a context']),
    ('a widget without a form that detaches', '''Page::Page()
{
    connect(Jobs::instance(), &Jobs::sDone, Jobs::instance(), [this] { refresh(); });
}
''' + DETACHING, ['3: a lambda that reads the widget is connected with "Jobs::instance()"']),
    ('no widget: a holder of a player connects through its member', '''Holder::Holder()
{
    QObject::connect(&m_player, &QMediaPlayer::positionChanged, &m_player, [this](qint64 ms) { m_at = ms; });
}
''', []),
]


class CheckTeardown(unittest.TestCase):
    def test_findings(self):
        for name, source, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                folder = os.path.join(root, 'downloader', 'views')
                os.makedirs(folder)
                with open(os.path.join(folder, 'Page.cpp'), 'w', encoding='utf-8') as handle:
                    handle.write(source)
                run = subprocess.run([sys.executable, SCRIPT, '--root', root], capture_output=True, text=True)
                lines = [line for line in run.stdout.splitlines() if line]
                self.assertEqual(len(lines), len(expected), run.stdout)
                for line, want in zip(lines, expected):
                    self.assertTrue(line.startswith('downloader/views/Page.cpp:' + want), line)
                self.assertEqual(run.returncode, 1 if expected else 0, run.stdout + run.stderr)


if __name__ == '__main__':
    unittest.main()
