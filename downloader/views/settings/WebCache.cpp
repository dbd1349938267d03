#include "downloader/views/settings/WebCache.h"

#include "downloader/browser/bridge/WebCacheSize.h"
#include "downloader/storage/StoragePath.h"

#include "platform/webview/QCefContext.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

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
    // What the profile's clearing leaves of the HTTP cache, compiled scripts and shaders, and the
    // table of visited links: the engine makes each again as it needs it. What sites stored (local
    // storage, databases, service workers) is no cache and stays.
    static const char* const caches[] = {"Cache", "Storage/Code Cache", "Storage/GPUCache", "Storage/Visited Links"};
    qint64 freed = 0;
    const auto removeFile = [&freed](const QString& file, qint64 bytes) {
        if (QFile::remove(file))
            freed += bytes;
    };
    for (const char* name : caches) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        const QFileInfo info(path);
        if (info.isFile() && !info.isSymLink()) {
            removeFile(path, info.size());
            continue;
        }
        QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            removeFile(file, it.fileInfo().size());
        }
    }
    return freed;
}

} // namespace WebCache
