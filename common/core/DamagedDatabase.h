#pragma once

#include <QString>

// A database file SQLite calls damaged: how to tell, and how to save what still reads of it.
namespace DamagedDatabase {

enum class State
{
    Sound,
    Damaged,
    // Another connection's lock kept the check from reading the file.
    Locked,
};

// SQLite's quick check of the file, waiting at most `busyMs` for a lock. Only what SQLite calls
// damaged is: a file that cannot be opened or read for another reason is not.
State check(const QString& path, int busyMs);

// Every row of the damaged file that still reads, table by table: from the first row up to the
// damage, then from the last row back to it, copied into a new file at `copyPath` with the same
// tables. The rows copied.
qint64 copyReadableRows(const QString& damagedPath, const QString& copyPath);

// A free name beside the file for keeping it aside, which says when.
QString keptName(const QString& path);

} // namespace DamagedDatabase
