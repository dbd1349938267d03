/*
 * Tests whether a folder can be written, runs the folder and file choosers and shows failure
 * notices. Each of the three dialogs has a replaceable function in a static hook: the caller runs
 * the replacement when one is set and the real dialog otherwise. The hooks belong to the whole
 * process, so a replacement stays in force until another, or an empty function, is set.
 */
#include "converter/app/ui/DialogUtils.h"

#include "common/widgets/AutoCloseFailedBox.h"
#include "converter/app/Utils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace {

// Built on the first call, so a setter works even during static initialisation elsewhere; the
// reference lets it assign in place.
DialogSeam::Warning& warningHook()
{
    static DialogSeam::Warning hook;
    return hook;
}

DialogSeam::ExistingDirectory& existingDirectoryHook()
{
    static DialogSeam::ExistingDirectory hook;
    return hook;
}

DialogSeam::OpenFileNames& openFileNamesHook()
{
    static DialogSeam::OpenFileNames hook;
    return hook;
}

void showWarning(QWidget* parent, const QString& title, const QString& text)
{
    if (warningHook()) {
        warningHook()(parent, title, text);
        return;
    }
    // The suite's own failure notice over the window, as the downloader's folder choosers give it;
    // not modal, so the chooser that asked returns and the notice closes itself.
    QWidget* window = parent ? parent->window() : nullptr;
    const QRect area = window ? QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) : QRect();
    AutoCloseFailedBox::showMessage(text, area, window, false);
}

} // namespace

bool checkDirWritable(const QString& path, QWidget* parent, const QString& title)
{
    // Here false means only that no warning was given, so a caller has to deal with an empty path
    // itself.
    if (path.isEmpty() || path.contains(QLatin1String("://")))
        return false;
    const QFileInfo info(path);
    // A path that is not an existing folder is judged by its parent: for /music/out.mp3, or a
    // /music/new not yet made, /music is tested.
    const QFileInfo folder(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    // A parent that does not exist fails isDir() and is refused like a read-only one.
    if (folder.isDir() && folder.isWritable())
        return false;
    qWarning().noquote() << "[DialogUtils] refused a folder that cannot be written:" << QDir::cleanPath(path);
    showWarning(parent, title, unwritableFolderMessage());
    return true;
}

QString unwritableFolderMessage()
{
    return QCoreApplication::translate("DialogUtils", "This folder cannot be written to. Please choose another one.");
}

void showInFolderOrSay(const QString& path, QWidget* parent)
{
    // The file manager's answer can come after the parent has gone.
    const QPointer<QWidget> window(parent);
    // The callback keeps its own QPointer, which turns null when the parent is destroyed; a parent
    // that was null from the start gives no notice either.
    showInExplorer(path, [window] {
        if (window)
            showWarning(window, QString(), noFileManagerMessage());
    });
}

QString noFileManagerMessage()
{
    return QCoreApplication::translate("DialogUtils", "No file manager could be opened to show this file.");
}

bool warnIfDirNotWritable(const QString& path, QWidget* parent, const QString& title)
{
    return checkDirWritable(path, parent, title);
}

QString selectDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    if (existingDirectoryHook())
        return existingDirectoryHook()(parent, caption, dir);
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}

QStringList selectFiles(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
    QString* selectedFilter)
{
    // selectedFilter is passed on as it came, null by default, so a replacement must test it
    // before writing.
    if (openFileNamesHook())
        return openFileNamesHook()(parent, caption, dir, filter, selectedFilter);
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter);
}

namespace DialogSeam {

void setWarning(Warning replacement)
{
    warningHook() = std::move(replacement);
}

void setExistingDirectory(ExistingDirectory replacement)
{
    existingDirectoryHook() = std::move(replacement);
}

void setOpenFileNames(OpenFileNames replacement)
{
    openFileNamesHook() = std::move(replacement);
}

} // namespace DialogSeam
