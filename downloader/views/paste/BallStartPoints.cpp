/*
 * Keeps the points in one table for the whole program. Remembering the same address again replaces
 * its point, and taking a point removes it.
 */
#include "downloader/views/paste/BallStartPoints.h"

#include <QHash>

namespace {

QHash<QString, QPoint>& points()
{
    static QHash<QString, QPoint> remembered;
    return remembered;
}

} // namespace

void BallStartPoints::remember(const QString& listUrl, QPoint globalPoint)
{
    if (!listUrl.isEmpty())
        points().insert(listUrl, globalPoint);
}

QPoint BallStartPoints::take(const QString& listUrl)
{
    return listUrl.isEmpty() ? QPoint() : points().take(listUrl);
}
