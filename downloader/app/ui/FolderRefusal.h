#pragma once

#include <QString>

class QWidget;

// The check every download-folder chooser applies to the folder the user picked: one this user
// cannot write into is refused at once, with a notice, instead of failing every download later.
namespace FolderRefusal {

// True, after a failure notice over `parent`'s window, when `folder` cannot be written.
bool refuseUnwritable(const QString& folder, QWidget* parent);
// The notice's text.
QString message();

} // namespace FolderRefusal
