/*
 * Sends URLs to the desktop and asks a D-Bus file manager to select a file, falling back to
 * opening the file's folder. Web addresses pass a scheme check first, and they and the folder
 * fallback both end in openUrl, so a replacement opener sees them too; the ShowItems call bypasses
 * it. The replacement is the one piece of changeable shared state, guarded by a mutex.
 */
#include "platform/system/DesktopServices.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString kFileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");

QMutex& openerMutex()
{
    static QMutex mutex;
    return mutex;
}

DesktopServices::UrlOpener& opener()
{
    static DesktopServices::UrlOpener instance;
    return instance;
}

// Both queries wait for the bus to reply; only the later ShowItems call is asynchronous.
bool hasFileManager(const QDBusConnection& bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(kFileManagerService);
    if (registered.isValid() && registered.value())
        return true;
    // A service that is not running still counts if it is activatable, because the bus starts it
    // when the call arrives.
    const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(kFileManagerService);
}

void openFolderOf(const QString& absoluteFilePath, const DesktopServices::Failed& onFailed)
{
    // For /home/a/b.txt this opens /home/a. The callback may be empty, and calling an empty
    // std::function would throw.
    if (!DesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(absoluteFilePath).absolutePath()))
        && onFailed)
        onFailed();
}

} // namespace

namespace DesktopServices {

bool openUrl(const QUrl& url)
{
    UrlOpener current;
    {
        // The opener is copied under the lock and called after it is released, so it may call
        // openUrl or setUrlOpener itself without deadlocking on this non-recursive mutex.
        QMutexLocker locker(&openerMutex());
        current = opener();
    }
    if (current)
        return current(url);
    return QDesktopServices::openUrl(url);
}

bool openWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qDebug().noquote() << "[openUrl] not opened, not a web address:"
                           << url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        return false;
    }
    return openUrl(url);
}

void showInFolder(const QString& absoluteFilePath, Failed onFailed)
{
    showInFolder(absoluteFilePath, QDBusConnection::sessionBus(), std::move(onFailed));
}

void showInFolder(const QString& absoluteFilePath, const QDBusConnection& bus, Failed onFailed)
{
    if (!hasFileManager(bus)) {
        openFolderOf(absoluteFilePath, onFailed);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        kFileManagerService, kFileManagerPath, kFileManagerService, QStringLiteral("ShowItems"));
    call << QStringList { QUrl::fromLocalFile(absoluteFilePath).toString(QUrl::FullyEncoded) } << QString();
    // Asynchronous so a slow file manager never blocks the GUI thread; a failed call still opens the folder.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    // The lambda holds copies because it runs after this function has returned. The watcher has no
    // parent, so deleteLater frees it on success and on error alike.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
        [absoluteFilePath, onFailed](QDBusPendingCallWatcher* finished) {
            if (finished->isError()) {
                qDebug() << "File manager could not show the item:" << finished->error().name();
                openFolderOf(absoluteFilePath, onFailed);
            }
            finished->deleteLater();
        });
}

void setUrlOpener(UrlOpener replacement)
{
    QMutexLocker locker(&openerMutex());
    opener() = std::move(replacement);
}

} // namespace DesktopServices
