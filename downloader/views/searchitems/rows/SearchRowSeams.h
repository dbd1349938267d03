#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// The modal parts of the result rows and pages, replaceable by tests: the folder dialog and the
// self-closing toasts. Unset, the real dialog and the kit's toasts run.
namespace SearchRowSeams {

// Parent, title, start folder; empty when cancelled.
using FolderChooser = std::function<QString(QWidget*, const QString&, const QString&)>;
// Success or failure, text, area in screen coordinates.
using Toast = std::function<void(bool success, const QString& text, const QRect& area)>;

void setFolderChooser(FolderChooser chooser);
void setToast(Toast toast);

QString chooseFolder(QWidget* parent, const QString& title, const QString& startFolder);
void showToast(QWidget* parent, bool success, const QString& text, const QRect& area);

} // namespace SearchRowSeams
