#include "platform/system/ToolLocator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace ToolLocator {

QString locate(const QString& name, const QString& preferredDir)
{
    const QFileInfo local(preferredDir + QLatin1Char('/') + name);
    if (local.isFile() && local.isExecutable())
        return local.absoluteFilePath();
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QString() : QFileInfo(found).absoluteFilePath();
}

QString ffmpeg()
{
    return locate(QStringLiteral("ffmpeg"), QCoreApplication::applicationDirPath());
}

QString ffprobe()
{
    return locate(QStringLiteral("ffprobe"), QCoreApplication::applicationDirPath());
}

QString convert()
{
    return locate(QStringLiteral("convert"),
                  QCoreApplication::applicationDirPath() + QStringLiteral("/image_converter"));
}

QString identify()
{
    return locate(QStringLiteral("identify"),
                  QCoreApplication::applicationDirPath() + QStringLiteral("/image_converter"));
}

} // namespace ToolLocator
