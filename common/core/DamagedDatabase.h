#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;

// A database file SQLite calls damaged: how to tell, and how to save what still reads of it.
namespace DamagedDatabase {

enum class State
{
    Sound,
    Damaged,
    // Another connection's lock kept the check from reading the file.
    Locked,
};

// How a database file's check at start ended.
enum class FileCheck
{
    // The check has not ended yet.
    Pending,
    Sound,
    // Damaged: kept aside, and the rows that still read carried into a new file.
    Mended,
    // Nothing of it could be read: kept aside, and a new file started.
    StartedEmpty,
};

// SQLite's quick check of the file, waiting at most `busyMs` for a lock. Only what SQLite calls
// damaged is: a file that cannot be opened or read for another reason is not.
State check(const QString& path, int busyMs);

// The same check on a connection already open on the file, with the wait it has set; says
// nothing itself. `failure`, when given, gets what kept the check from running.
State check(QSqlDatabase& db, QSqlError* failure = nullptr);

// Whether the quick check finds the file sound: one that cannot be opened or checked is not.
bool readsWhole(const QString& path);

struct CopyOptions
{
    // The copy's page size; 0 leaves SQLite's own.
    int pageSize = 0;
    // The file's indexes, triggers and views made in the copy too, once the rows are in.
    bool withIndexes = false;
    // A row the copy refuses fails the whole copy, rather than being left out.
    bool everyRowOrNone = false;
};

// Every row of the damaged file that still reads, table by table: from the first row up to the
// damage, then from the last row back to it, copied into a new file at `copyPath` with the same
// tables. The rows copied, or -1 when the copy cannot be written.
qint64 copyReadableRows(const QString& damagedPath, const QString& copyPath);
qint64 copyReadableRows(QSqlDatabase& damaged, const QString& copyPath, const CopyOptions& options = {});

// A free name beside the file for keeping it aside, which says when.
QString keptName(const QString& path);

// Moves the damaged file, with a journal left beside it, aside under a kept name, `kept`, and puts a
// file with the rows that still read in its place: Mended, or StartedEmpty when none did and nothing
// is there now. Sound when the file cannot be moved aside: it stays in use. Nothing may have it open.
FileCheck keepAside(const QString& path, QString* kept);

} // namespace DamagedDatabase
