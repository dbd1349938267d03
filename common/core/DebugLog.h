#pragma once

#include <QString>

// Routes Qt's debug messages to stderr and to one log file per day in a folder, so users can
// send us what happened. Thread-safe; the file is opened lazily and kept open. Whatever writes to
// it, a line holds at most kMaxLineBytes and a file at most its cap: past the cap the file is kept
// as "<name>.1" (replacing the one before) and a new one started, so a flood of messages cannot
// fill the disk. Standard error takes at most a file's cap of lines a day; one line then says
// that further messages of the day go only to the file.
namespace DebugLog {

constexpr int kMaxLineBytes = 16 * 1024;
constexpr qint64 kDefaultMaxFileBytes = 16 * 1024 * 1024;
// How much of a text that comes from outside (a page, a reply) a log line quotes.
constexpr int kSliceChars = 400;

// Starts writing "<folder>/<prefix>_yyyyMMdd.log" besides stderr. An empty folder keeps stderr only.
void install(const QString& folder, const QString& prefix, qint64 maxFileBytes = kDefaultMaxFileBytes);

// The text's first maxChars characters, with how long the whole was when it is cut.
QString slice(const QString& text, int maxChars = kSliceChars);

// Removes query strings from URLs in a text, so signed addresses never reach the log.
QString stripQueries(const QString& text);

} // namespace DebugLog
