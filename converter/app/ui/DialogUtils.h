#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The folder check and the two file choosers that every tool page uses. The modal parts go
// through DialogSeam so tests can answer them without a user.

// True only when it told the user that the folder (for a file path, its folder) cannot be written,
// with the suite's failure notice over the parent's window (the title goes to the seam only);
// false for an empty path, a path containing "://" and a writable folder. True means: do not use it.
bool checkDirWritable(const QString& path, QWidget* parent, const QString& title);
// The notice's text.
QString unwritableFolderMessage();
// The same check under the name the trim dialogs use.
bool warnIfDirNotWritable(const QString& path, QWidget* parent, const QString& title);

// Shows the file selected in the file manager (else opens its folder); when nothing could be
// opened, says so with the suite's failure notice over the parent's window.
void showInFolderOrSay(const QString& path, QWidget* parent);
// The notice's text.
QString noFileManagerMessage();

// The chosen folder (folders only shown), empty when cancelled.
QString selectDirectory(QWidget* parent, const QString& caption, const QString& dir);
// The chosen files, empty when cancelled. selectedFilter may be null.
QStringList selectFiles(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
    QString* selectedFilter = nullptr);

namespace DialogSeam {

using Warning = std::function<void(QWidget* parent, const QString& title, const QString& text)>;
using ExistingDirectory = std::function<QString(QWidget* parent, const QString& caption, const QString& dir)>;
using OpenFileNames = std::function<QStringList(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString* selectedFilter)>;

// Each replaces one modal dialog; an empty function restores the real one.
void setWarning(Warning replacement);
void setExistingDirectory(ExistingDirectory replacement);
void setOpenFileNames(OpenFileNames replacement);

} // namespace DialogSeam
