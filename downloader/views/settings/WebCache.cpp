#include "WebCache.h"

#include "StoragePath.h"
#include "WebCacheSize.h"

#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace WebCache {

QString folder()
{
    return StoragePath::getDataPath() + QStringLiteral("Cache");
}

qint64 size(const QString& folder)
{
    return directorySize(folder);
}

void clear(QWebEngineProfile* profile)
{
    if (!profile)
        return;
    profile->clearHttpCache();
    profile->cookieStore()->deleteAllCookies();
}

} // namespace WebCache
