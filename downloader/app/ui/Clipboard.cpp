#include "downloader/app/ui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void setClipboardText(const QString& text)
{
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
