#pragma once

#include "downloader/storage/LibraryItem.h"

#include <QString>

// Where finished downloads go inside a save folder, and the checks that keep every file we write
// or delete inside the folders that belong to the downloader. Stateless; any thread.

// The place of a finished file below its save folder, before the extension and numbering: the
// kind's folder ("music/", "video/", "image/") or the list's folder, then the cleaned title. Every
// component is a cleaned name, so the result never climbs out of the save folder.
QString libraryRelativePath(const LibraryItem& item);

// The extension as it may be written to disk: one of the media and side-file extensions we
// produce, in lower case; anything else (empty, unknown, with separators) gives `fallback`.
QString safeMediaExtension(const QString& extension, const QString& fallback);

// Whether `path` lies below `folder` once both are resolved (symbolic links in the folders
// included). A path equal to the folder is not inside it.
bool isInsideFolder(const QString& path, const QString& folder);

// Removes a file that lies inside one of the folders, never following a symbolic link (a link is
// removed itself). Paths outside are refused with a log line. A missing file is no error.
bool removeOwnFile(const QString& path, const QStringList& folders);

// Whether the title is only the file name of one of the record's addresses (its download links
// and its source), as a site parser names a bare file that has no title of its own.
bool isAddressFileName(const QString& title, const LibraryItem& item);
