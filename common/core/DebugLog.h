#pragma once

#include <QString>

// Routes Qt's debug messages to stderr and to one log file per day in a folder, so users can
// send us what happened. Thread-safe; the file is opened lazily and kept open.
namespace DebugLog {

// Starts writing "<folder>/<prefix>_yyyyMMdd.log" besides stderr. An empty folder keeps stderr only.
void install(const QString& folder, const QString& prefix);

// Removes query strings from URLs in a text, so signed addresses never reach the log.
QString stripQueries(const QString& text);

} // namespace DebugLog
