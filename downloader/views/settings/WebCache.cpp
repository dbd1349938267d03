#include "downloader/views/settings/WebCache.h"

#include "downloader/browser/bridge/WebCacheSize.h"
#include "downloader/storage/StoragePath.h"

#include "platform/webview/QCefContext.h"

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

} // namespace WebCache
