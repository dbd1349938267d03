/*
 * Puts pasted or dropped text on lines of its own by looking at the characters on both sides of
 * the insertion point and adding a newline only where text would touch.
 */
#include "downloader/views/paste/PastedLinksEdit.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

PastedLinksEdit::PastedLinksEdit(QWidget* parent)
    : QTextEdit(parent)
{
}

void PastedLinksEdit::insertFromMimeData(const QMimeData* source)
{
    // Content without text goes to the base class unchanged.
    if (!source || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    QTextCursor cursor = textCursor();
    // The selection goes first, so that the neighbours read below are those of the gap it leaves.
    cursor.removeSelectedText();
    const QTextDocument* content = document();
    const QChar before = cursor.position() > 0 ? content->characterAt(cursor.position() - 1) : QChar();
    const QChar after = content->characterAt(cursor.position());
    // The document ends in a paragraph separator of its own, which is no text after the cursor.
    const bool textAfter = cursor.position() < content->characterCount() - 1;
    const auto isBreak = [](QChar c) {
        return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n');
    };
    // With the cursor between a and b, pasting x gives a, x and b on three lines.
    if (!before.isNull() && !isBreak(before) && !text.startsWith(QLatin1Char('\n')))
        text.prepend(QLatin1Char('\n'));
    if (textAfter && !isBreak(after) && !text.endsWith(QLatin1Char('\n')))
        text.append(QLatin1Char('\n'));
    cursor.insertText(text);
    setTextCursor(cursor);
}
