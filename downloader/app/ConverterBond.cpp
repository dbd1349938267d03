/*
 * Recognises the converter by the program behind the parent process, then polls the parent's id on
 * a timer and leaves the event loop once it has changed.
 */
#include "downloader/app/ConverterBond.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <unistd.h>

namespace ConverterBond {

qint64 startingConverter()
{
    const qint64 parent = ::getppid();
    // When the link cannot be read the target is empty, the name does not match, and the result is
    // 0, which endWithConverter() ignores.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(parent));
    return QFileInfo(program).fileName() == QLatin1String("Harlune") ? parent : 0;
}

void endWithConverter(qint64 converter, QObject* context, int intervalMs)
{
    if (converter <= 0)
        return;
    auto* watch = new QTimer(context);
    QObject::connect(watch, &QTimer::timeout, context, [converter, watch] {
        // An orphan is handed to another parent: the converter has gone.
        if (::getppid() == converter)
            return;
        watch->stop();
        qDebug() << "[ConverterBond] the converter that started this downloader has ended";
        QCoreApplication::exit(0);
    });
    watch->start(intervalMs);
}

} // namespace ConverterBond
