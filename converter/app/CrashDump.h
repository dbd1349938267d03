#pragma once

#include <QDateTime>
#include <QString>

// The converter's crash dumps and the clean-up of old logs and dumps.

// The one folder crash dumps are written to and cleaned from: "<app data>/dmp/". The program
// folder is not writable once installed.
QString crashDumpFolder();

// The version part of every dump name ("3.4.0" in the converter).
void setCrashDumpVersion(const QString& version);

// Creates the dump folder and installs the crash handler; from here on a crash writes a dump.
bool installCrashHandler();

// Removes files older than 90 days from `folderPath`: at the top level those whose suffix is
// empty or exactly `suffix`, in subfolders only those without a suffix. Folders stay. The age
// counts from a file's birth time, or its modification time where the file system keeps no
// birth time. False when the folder does not exist.
bool removeOldFiles(const QString& folderPath, const QString& suffix);
// The same, measured against `now` instead of the current time.
bool removeOldFiles(const QString& folderPath, const QString& suffix, const QDateTime& now);
