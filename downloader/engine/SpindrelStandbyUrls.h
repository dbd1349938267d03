#pragma once

#include <QMap>
#include <QString>

// Backup stream addresses of one page: by quality (lines, 1080 for "1080p"), joined by ";".
struct SpindrelStandbyUrls
{
    QMap<int, QString> byQuality;
};
