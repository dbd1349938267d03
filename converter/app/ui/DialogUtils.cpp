#include "converter/app/ui/DialogUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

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
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

} // namespace

bool checkDirWritable(const QString& path, QWidget* parent, const QString& title)
{
    if (path.isEmpty() || path.contains(QLatin1String("://")))
        return false;
    const QFileInfo info(path);
    const QFileInfo folder(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    if (folder.isDir() && folder.isWritable())
        return false;
    // Folder paths often end with a separator; name the folder rather than nothing.
    const QString name = QFileInfo(QDir::cleanPath(path)).fileName();
    showWarning(parent, title,
        QCoreApplication::translate("DialogUtils",
            "Unable to write file %1\nPerhaps you do not have "
            "permission.\nTry again with a different folder.")
            .arg(name));
    return true;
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
