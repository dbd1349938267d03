#include "platform/system/ToolLocator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Qt reads the program's folder the first time it is asked and keeps it in the application object
// without a lock; the probes ask on the tool pool's threads, several at once. Asked here, on the
// GUI thread while the application object is made, before any worker starts, it is only read later.
void readProgramFolder()
{
    QCoreApplication::applicationDirPath();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(readProgramFolder)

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
