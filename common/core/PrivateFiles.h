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

} // namespace PrivateFiles
