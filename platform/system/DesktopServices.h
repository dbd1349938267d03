#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QDBusConnection;

// Hands files, folders and addresses to the desktop: the default handler through QDesktopServices,
// and "show this file in its folder" through the file manager's D-Bus interface where one is there.
// The opener is a seam so tests can record what would have been opened.
namespace DesktopServices {

using UrlOpener = std::function<bool(const QUrl& url)>;
// Told when neither the file manager nor the desktop could open anything.
using Failed = std::function<void()>;

// Opens the URL with the desktop's default handler. No scheme check: callers that pass addresses
// from outside filter them first.
bool openUrl(const QUrl& url);
// For addresses that come from outside (configuration, manifests, pages): opens only http and
// https, and logs (without its query) what it refuses.
bool openWebUrl(const QUrl& url);

// Asks org.freedesktop.FileManager1 to show the file selected when the session bus offers that
// service (running or activatable); otherwise, or when the call fails, opens the file's folder.
// When that fails too (no handler for folders), onFailed runs, possibly later, on the GUI thread.
void showInFolder(const QString& absoluteFilePath, Failed onFailed = {});
void showInFolder(const QString& absoluteFilePath, const QDBusConnection& bus, Failed onFailed = {});

// Replaces the default handler; an empty function restores it.
void setUrlOpener(UrlOpener replacement);

} // namespace DesktopServices
