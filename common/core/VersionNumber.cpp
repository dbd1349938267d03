/*
 * Reads each dotted part as a 64-bit integer and lets the first unequal pair decide.
 */
#include "common/core/VersionNumber.h"

#include <QStringList>

namespace VersionNumber {

int compare(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
        // Past the end of the shorter list value(i) is an empty string, which converts to 0, so
        // "3.5" equals "3.5.0".
        const qlonglong x = left.value(i).trimmed().toLongLong();
        const qlonglong y = right.value(i).trimmed().toLongLong();
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool isVersion(const QString& text)
{
    bool number = false;
    const qlonglong first = text.section(QLatin1Char('.'), 0, 0).trimmed().toLongLong(&number);
    return number && first >= 0;
}

} // namespace VersionNumber
