#pragma once

#include <QString>

class QFont;

// Display texts and file names made from values. Stateless and reentrant; the font functions need
// the GUI thread.

// "--" for nothing yet (below 1 byte with dashForNothing), else bytes, KB, MB or GB with two decimals
// in the interface language's figures (InterfaceLocale).
QString formatFileSize(qint64 bytes, bool dashForNothing = false);
// A size written by the engine ("12.34MB", "--") as formatFileSize would write it in the
// interface language; any other text comes back unchanged.
QString localizedSizeText(const QString& engineText);
// mm:ss below an hour, else hh:mm:ss; "00:00" for a negative value.
QString formatDuration(int seconds);

// A title made usable as one file name: characters that file systems or our own paths treat
// specially become spaces, and the result stays short enough for any file system.
QString sanitizeFileName(const QString& title);
// The text cut to the length sanitizeFileName keeps, between two characters.
QString cutToNameLength(const QString& text);
// A search keyword without quote, bracket and separator characters.
QString stripTitleChars(const QString& text);
// Forward slashes and exactly one trailing "/"; an empty path stays empty.
QString normalizeDirPath(const QString& path);
QString escapeSqlQuotes(const QString& text);

QString elideRight(const QString& text, const QFont& font, int width);
QString elideMiddle(const QString& text, const QFont& font, int width);
int textWidth(const QString& text, const QFont& font);
// The rich text of the small grey labels.
QString smallTextHtml(const QString& text);

// A relative name, not yet used in `folder`, for a finished download: "music/" or "video/" and
// every folder of `relativeName` stay as given, the last component is cleaned and numbered
// "(1)", "(2)"... before `suffix` until nothing exists there.
QString uniqueDownloadFilePath(const QString& folder, const QString& relativeName, const QString& suffix);
QString removeSpacesBeforeSlash(const QString& path);
// 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
QString md5Hex(const QString& text);
