#pragma once

#include <QString>
#include <QStringList>

// The main window's rules that need no widgets: interface languages, search text, script text,
// the count badge, the engine's version file and the helper program copied for the engine.
// Stateless; GUI thread or any.

// One of the 13 interface languages ("de", "en", ..., "zh-tw").
bool isInterfaceLanguage(const QString& code);
QStringList interfaceLanguages();

// Each address followed by a line feed; the clipboard watch compares these.
QString joinedUrlList(const QStringList& urls);

// A searched text as it is routed: an address in its fully encoded form, YouTube's short links in
// the main site's "/watch?v=" form.
QString normalizedSearchText(const QString& keyword);

// The text as a JSON string literal, quotes included, safe inside any page script.
QString jsonStringLiteral(const QString& text);

// The text of the Downloading button's badge: the count up to 99, then "99+".
QString badgeText(int count);

// The engine version from the engine's version file: the "v" query item of the "url" of the
// "pelmora3-3.13" entry. False when the file, the entry or a valid url is missing; an entry without
// "v" gives true and an empty version.
bool readEngineVersionFile(const QString& path, QString* version);

// Puts a copy of the helper program at `target` that is byte for byte the program folder's
// `source` (compared by SHA-256). A copy that differs is replaced, never trusted; the copy goes
// through a temporary file and is checked again before it takes the name. False when there is no
// source or the copy cannot be made.
bool provisionHelperProgram(const QString& source, const QString& target);
