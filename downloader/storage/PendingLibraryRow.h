#pragma once

#include <QString>

// One library row waiting for the insert thread. The download address is kept in clear and
// enciphered when the row is written.
struct PendingLibraryRow
{
    QString snapshot;
    QString favicon;
    // Stored as both quality and spec_quality...
    int quality = 0;
    // ...unless the finished file's own quality is known by then (above 0): that one goes to quality.
    int fileQuality = 0;
    int hasCc = 0;
    // show_snapshot is stored as 1 when this is 0, else 0.
    int hideSnapshot = 0;
    QString title;
    qint64 filesize = 0;
    QString format;
    QString meta;
    int medialocation = 0;
    int locationId = 0;
    QString relativepath;
    QString duration;
    QString downloadUrl;
    // Empty only in the empty row, which is never written.
    QString sourceUrl;
    int isBatch = 0;
    int state = 0;
    QString playlistHead;
    // Why the download failed: its code (0: it has not) and text.
    int failCode = 0;
    QString failText;
    // The row's key, its file id.
    qint64 insertTime = 0;
};
