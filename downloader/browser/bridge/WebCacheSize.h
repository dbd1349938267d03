#pragma once

#include <QString>

// The disk space the embedded browser's cache takes: its "Cache" folder in the data folder.
qint64 webCacheSize();
// Bytes of every file below `path`, hidden ones included; 0 for a folder that cannot be read.
qint64 directorySize(const QString& path);
