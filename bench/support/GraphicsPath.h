#pragma once

#include "bench/support/ProcessTree.h"

#include <QByteArray>
#include <QDir>
#include <QProcessEnvironment>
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

// Which OpenGL a process has loaded, read from its memory map: Qt's integration plugin
// (libqxcb-glx-integration, ...), the GLX or EGL vendor library (libGLX_mesa, libGLX_nvidia, ...)
// and the DRI driver (swrast_dri.so for the software rasteriser, iris_dri.so, ...). Without any of
// them the process draws without OpenGL.
inline QString ofProcess(qint64 pid)
{
    QStringList found;
    QSet<QString> seen;
    const QList<QByteArray> lines = readProc(pid, "maps").split('\n');
    for (const QByteArray& line : lines) {
        const int slash = line.lastIndexOf('/');
        if (slash < 0)
            continue;
        const QString name = QString::fromUtf8(line.mid(slash + 1));
        if (seen.contains(name))
            continue;
        seen.insert(name);
        if (name.startsWith(QLatin1String("libGLX_")) || name.startsWith(QLatin1String("libEGL_"))
            || (name.startsWith(QLatin1String("libqxcb-")) && name.contains(QLatin1String("-integration"))))
            found << name.section(QLatin1Char('.'), 0, 0);
        else if (name.endsWith(QLatin1String("_dri.so")))
            found << name;
    }
    found.sort();
    return found.isEmpty() ? QStringLiteral("no OpenGL") : found.join(QLatin1Char(' '));
}

} // namespace GraphicsPath
