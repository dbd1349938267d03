/*
 * Words the translated messages about a tool that is absent or does not start, and logs an absent
 * one once per name.
 */
#include "converter/media/MissingTool.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace MissingTool {

QString notFoundText(const QString& tool)
{
    return QCoreApplication::translate("MissingTool", "%1 was not found.").arg(tool) + QLatin1Char('\n')
        + QCoreApplication::translate("MissingTool", "Please install %1 and try again.").arg(tool);
}

QString cannotStartText(const QString& tool, const QString& why)
{
    // One arg call fills both places, so a "%1" inside the tool's name is not replaced by the
    // reason.
    return QCoreApplication::translate("MissingTool", "%1 could not be started: %2").arg(tool, why);
}

void logNotFound(const QString& tool)
{
    // Probes run on the tool pool's threads.
    static QMutex mutex;
    static QSet<QString> logged;
    {
        // The lock covers only the set; the warning is written after it is released.
        QMutexLocker lock(&mutex);
        if (logged.contains(tool))
            return;
        logged.insert(tool);
    }
    qWarning().noquote() << tool << "was not found in the program folder nor on PATH";
}

} // namespace MissingTool
