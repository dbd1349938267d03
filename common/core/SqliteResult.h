#pragma once

class QSqlError;

// What SQLite's result codes say about a failed statement, as the Qt driver hands them on.
namespace SqliteResult {

// Primary result codes, without the extended part.
constexpr int Perm = 3;
constexpr int Busy = 5;
constexpr int Locked = 6;
constexpr int ReadOnly = 8;
constexpr int IoErr = 10;
constexpr int Corrupt = 11;
constexpr int Full = 13;
constexpr int CantOpen = 14;
constexpr int NotADatabase = 26;

int primaryCode(const QSqlError& error);

// Another connection holds the file.
bool isLockError(const QSqlError& error);

// The storage refuses the write for now: another connection's lock, a read-only file or folder, a
// full disk, an I/O error, a file that cannot be opened. Anything else (a constraint, a statement
// of the wrong shape) is the write's own fault and is not tried again.
bool isRefusal(const QSqlError& error);

// SQLite keeps a connection it opened read-only (its folder or file was) so for good: only one
// opened afresh can write once the storage takes writes again.
bool needsReopening(const QSqlError& error);

} // namespace SqliteResult
