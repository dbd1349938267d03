/*
 * Tests a picked folder with isWritableFolder; on refusal it logs the cleaned path, shows a
 * failure toast and returns true, so the caller can stop there.
 */
#include "downloader/app/ui/FolderRefusal.h"

#include "common/widgets/AutoCloseFailedBox.h"
#include "downloader/app/FileUtils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QWidget>

namespace FolderRefusal {

QString message()
{
    return QCoreApplication::translate("FolderRefusal", "This folder cannot be written to. Please choose another one.");
}

bool refuseUnwritable(const QString& folder, QWidget* parent)
{
    if (isWritableFolder(folder))
        return false;
    qWarning().noquote() << "[FolderRefusal] refused a folder that cannot be written:" << QDir::cleanPath(folder);
    // The toast gets the area of the whole top-level window in screen coordinates; without a
    // parent it gets a null rectangle.
    QWidget* window = parent ? parent->window() : nullptr;
    const QRect area = window ? QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) : QRect();
    // Not modal: the chooser that called returns, and the toast closes itself.
    AutoCloseFailedBox::showMessage(message(), area, window, false);
    return true;
}

} // namespace FolderRefusal
