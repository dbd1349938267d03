/*
 * Reduces the driver's native error code to SQLite's primary code and sorts failures by it.
 */
#include "SqliteResult.h"

#include <QSqlError>

namespace SqliteResult {

int primaryCode(const QSqlError& error)
{
    // The low byte is the primary code: 517 & 0xff gives 5, Busy. Text that is no number gives 0.
    return error.nativeErrorCode().toInt() & 0xff;
}

bool isLockError(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == Busy || code == Locked;
}

bool isRefusal(const QSqlError& error)
{
    switch (primaryCode(error)) {
    case Perm:
    case Busy:
    case Locked:
    case ReadOnly:
    case IoErr:
    case Full:
    case CantOpen:
        return true;
    default:
        return false;
    }
}

bool needsReopening(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == ReadOnly || code == CantOpen;
}

} // namespace SqliteResult
