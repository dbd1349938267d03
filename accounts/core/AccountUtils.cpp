/*
 * Looks up paths through QDir and calls mkpath only for one not found.
 */
#include "accounts/core/AccountUtils.h"

#include <QDir>

namespace AccountUtils {

bool dirExists(const QString& path)
{
    return QDir().exists(path);
}

bool ensureDirExists(const QString& path)
{
    return dirExists(path) || QDir().mkpath(path);
}

} // namespace AccountUtils
