#pragma once

#include <QString>

// Files at rest that only their owner may read: folders 0700, files 0600. Existing ones made by
// older versions with wider modes are narrowed.
namespace PrivateFiles {

// Creates the folder and any missing parent with mode 0700 and narrows the folder itself; false
// when it does not exist afterwards.
bool ensureFolder(const QString& path);
// Like ensureFolder, and narrows every folder from `root` down to `path` as well, `root` included:
// a program's data folder and the chain below it. A path outside `root` is only ensured.
bool ensureFolderWithin(const QString& root, const QString& path);
// Creates the file empty with mode 0600 when it is missing and narrows it when it is not.
void ensureFile(const QString& path);
// Qt's own settings file of this user (QtProject.conf, where the file chooser keeps its recent
// folders), which QSettings would make with the user's usual mask: made private with its folder
// before Qt first writes it; QSettings keeps the mode of a file it rewrites. Its path.
QString ensureQtSettingsFile();

} // namespace PrivateFiles
