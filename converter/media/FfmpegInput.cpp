#include "FfmpegInput.h"

#include <QFileInfo>

QString ffmpegInput(const QString& path)
{
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}
