/*
 * Resolves a relative path against the current directory; the file need not exist.
 */
#include "converter/media/FfmpegInput.h"

#include <QFileInfo>

QString ffmpegInput(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}
