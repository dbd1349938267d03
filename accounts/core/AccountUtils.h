#pragma once

#include <QString>

// Small folder helpers of the accounts library.
namespace AccountUtils {

// Whether the folder exists; no side effect.
bool dirExists(const QString& path);
// True when the folder exists or could be made with all its missing parents.
bool ensureDirExists(const QString& path);

} // namespace AccountUtils
