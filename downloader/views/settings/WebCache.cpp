#include "WebCache.h"

#include "StoragePath.h"
#include "WebCacheSize.h"

#include "QCefContext.h"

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
