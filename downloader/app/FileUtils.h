#pragma once

#include <QString>

#include <functional>

class QUrl;

// Handing addresses and files to the desktop, testing and creating files and folders, recognising
// pictures. The desktop functions need the GUI thread; the others run anywhere.

// Opens a web address (http, https or mailto) in the user's browser or mail program. Addresses of
// any other kind come from pages or replies we do not control and are refused (false).
bool openUrl(const QString& address);
// False when the desktop could not open anything for it.
bool openLocalFile(const QString& path);
void openLocalFileByUrl(const QString& path);
// Shows the file selected in the file manager, else opens its folder; onFailed runs (possibly
// later) when nothing could be opened.
void showFileInExplorer(const QString& filePath, std::function<void()> onFailed = {});

QString folderOfPath(const QString& filePath);
bool fileExists(const QString& path);
// A PNG or JPEG that Qt can decode; other picture formats give false.
bool isPngOrJpegFile(const QString& filePath);
// Something (a file counts) exists at the path; relative paths start at the current folder.
bool dirExists(const QString& path);
bool ensureDirExists(const QString& path);
QString ensureDir(const QString& path);
// `base` and `subPath` joined as they stand (base ends with "/"), "." and ".." steps resolved; a
// closing "/" of subPath is kept. Nothing is made.
QString subDirPath(const QString& base, const QString& subPath);
// The same folder, created when missing.
QString ensureSubDir(const QString& base, const QString& subPath);
// `relative` below `folder` with exactly one separator, "." and ".." steps resolved (the engine
// refuses paths with them); an empty folder leaves `relative` as it is.
QString joinPath(const QString& folder, const QString& relative);
// An existing folder in which this user can create a file: tried, not judged from the permission
// bits, which the superuser passes everywhere, even on a read-only file system.
bool isWritableFolder(const QString& folder);
// Whether the address is an http or https one, the only kind opened from page or stored data.
bool isWebUrl(const QUrl& url);
