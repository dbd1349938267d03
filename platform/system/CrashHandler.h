#pragma once

#include <QString>

#include <cstddef>

// Writes a small text dump (signal, fault address, backtrace, memory map) when the process dies
// of SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT, tells the user on stderr where it is, and then
// lets the signal take its default action. Everything the handler needs is prepared at install
// time, so the handler itself only makes async-signal-safe calls.
namespace CrashHandler {

// Dumps go into `dumpFolder`, which must exist, named
// "<name part>_<version part>_YYYYMMDD_hhmmss.dmp" in local time. False when the folder path is
// too long to hold a dump name.
bool install(const QString& dumpFolder);
bool isInstalled();

// The parts may be set before or after install. False when a part is too long.
bool setNamePart(const QString& name);
bool setVersionPart(const QString& version);

// The dump name for `localSeconds` (seconds since 1970-01-01 00:00:00, local time) into `out`,
// zero-terminated. Returns its length, or 0 when it does not fit. Async-signal-safe.
std::size_t formatDumpFileName(
    char* out, std::size_t size, const char* name, const char* version, long long localSeconds);

} // namespace CrashHandler
