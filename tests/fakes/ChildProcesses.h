#pragma once

#include <QStringList>

// The names of the processes whose parent is this process, reaped or not, read from /proc.
QStringList childProcessNames();
