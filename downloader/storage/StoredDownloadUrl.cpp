#include "StoredDownloadUrl.h"

#include "LibraryUrlCipher.h"

namespace {

bool isAddress(const QString& text)
{
    return text.startsWith(QLatin1String("http"));
}

} // namespace

namespace StoredDownloadUrl {

QString encode(const QString& url)
{
    return encryptString(url, libraryUrlKey());
}

QString decode(const QString& stored)
{
    if (isAddress(stored))
        return stored;
    const QByteArray key = libraryUrlKey();
    const QString hashed = decryptString(stored, key, true);
    if (isAddress(hashed))
        return hashed;
    // Older versions used the key text itself, padded with a zero byte.
    const QString legacy = decryptString(stored, key, false);
    return isAddress(legacy) ? legacy : QString();
}

} // namespace StoredDownloadUrl
