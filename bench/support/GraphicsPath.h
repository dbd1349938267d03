#pragma once

#include "bench/support/ProcessTree.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

// The graphics path a program takes, as its start-up chooses it and as it shows from outside.
namespace GraphicsPath {

// The environment a program runs in once the downloader's start-up rule has been applied to
// `env`: on a machine without a render device (no /dev/dri/renderD*, as under Xvfb in a
// container) and with no path chosen in the environment, Qt's OpenGL integration is left out and Qt
// Quick draws in software. A baseline started with it walks the downloader's path.
inline QProcessEnvironment likeDownloader(QProcessEnvironment env)
{
    const bool renderDevice
        = !QDir(QStringLiteral("/dev/dri")).entryList({ QStringLiteral("renderD*") }, QDir::System).isEmpty();
    if (renderDevice || !env.value(QStringLiteral("QT_XCB_GL_INTEGRATION")).isEmpty()
        || !env.value(QStringLiteral("QT_QUICK_BACKEND")).isEmpty()
        || !env.value(QStringLiteral("QMLSCENE_DEVICE")).isEmpty())
        return env;
    env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    return env;
}

// What the process has mapped of OpenGL: Qt's integration plugin and the drivers, or "no OpenGL".
inline QString ofProcess(qint64 pid)
{
    static const QRegularExpression library(QStringLiteral("(libqxcb-\\w+-integration|\\w+_dri)\\.so"));
    QSet<QString> found;
    auto it = library.globalMatch(QString::fromLatin1(readProc(pid, "maps")));
    while (it.hasNext())
        found.insert(it.next().captured(1));
    QStringList names = found.values();
    names.sort();
    return names.isEmpty() ? QStringLiteral("no OpenGL")
                           : QStringLiteral("OpenGL: ") + names.join(QLatin1Char('+'));
}

} // namespace GraphicsPath
