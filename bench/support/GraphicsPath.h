#pragma once

#include "bench/support/ProcessTree.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

// Which OpenGL libraries a process has loaded, read from its memory map: the GLX vendor library
// (libGLX_mesa, libGLX_nvidia, ...), the DRI driver (swrast_dri.so for the software rasteriser,
// iris_dri.so, ...) and EGL's vendor library. Without any of them the process draws without OpenGL.
inline QString graphicsPath(qint64 pid)
{
    QStringList vendors;
    QStringList drivers;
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
        if (name.startsWith(QLatin1String("libGLX_")) || name.startsWith(QLatin1String("libEGL_")))
            vendors << name.section(QLatin1Char('.'), 0, 0);
        else if (name.endsWith(QLatin1String("_dri.so")))
            drivers << name;
    }
    vendors.sort();
    drivers.sort();
    if (vendors.isEmpty() && drivers.isEmpty())
        return QStringLiteral("no OpenGL");
    return (vendors + drivers).join(QLatin1Char(' '));
}
