#pragma once

#include <QList>
#include <QStringList>

// The names of the processes whose parent is this process, reaped or not, read from /proc.
QStringList childProcessNames();
// The ids of the processes named `name` whose parent is `parent`, read from /proc.
QList<qint64> childProcessIds(qint64 parent, const QString& name);
