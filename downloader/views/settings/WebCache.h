#pragma once

#include <QString>
#include <QtGlobal>

// The embedded browser's cache on disk: its folder under the application data, measured file by
// file, and cleared through the browser context that owns it (HTTP cache and cookies).
namespace WebCache {

QString folder();
// Bytes in every file below the folder, hidden ones included; 0 when there is none.
qint64 size(const QString& folder = WebCache::folder());
// Clears the browser's HTTP cache and cookies; the browser finishes the removal in the background.
// This starts the browser engine.
void clear();
// Removes the files of the cache parts of the folder that the browser's own clearing leaves;
// returns the bytes freed. Run after clear() has finished.
qint64 removeCacheFiles(const QString& folder = WebCache::folder());

} // namespace WebCache
