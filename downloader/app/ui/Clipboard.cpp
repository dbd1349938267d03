/*
 * Both functions use the copy-and-paste clipboard, not the mouse selection that X11 keeps
 * separately.
 */
#include "downloader/app/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
