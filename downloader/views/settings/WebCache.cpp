#include "downloader/views/settings/WebCache.h"

#include "downloader/browser/bridge/WebCacheSize.h"
#include "downloader/storage/StoragePath.h"

#include "platform/webview/QCefContext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace WebCache {

QString folder()
{
    return StoragePath::getDataPath() + QStringLiteral("Cache");
}

qint64 size(const QString& folder)
{
    return directorySize(folder);
}

void clear()
{
    if (QCefContext* context = QCefContext::instance())
        context->clearCacheAndCookies();
}

qint64 removeCacheFiles(const QString& folder)
{
    // Compiled scripts and shaders: the engine makes them again as it needs them. The HTTP cache
    // (the folder's own files) is the profile's to clear, and what sites stored (local storage,
    // databases, service workers) is no cache and stays.
    static const char* const caches[] = {"Storage/Code Cache", "Storage/GPUCache"};
    qint64 freed = 0;
    for (const char* name : caches) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const qint64 bytes = it.fileInfo().size();
            if (QFile::remove(file))
                freed += bytes;
        }
    }
    return freed;
}

} // namespace WebCache
