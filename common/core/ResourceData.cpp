/*
 * Hands out uncompressed resources as a view of their data and reads everything else through
 * QFile.
 */
#include "common/core/ResourceData.h"

#include <QFile>
#include <QResource>

QByteArray resourceData(const QString& path)
{
    const QResource resource(path);
    // Compressed data needs QFile, which unpacks it.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.size() > 0)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), int(resource.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
