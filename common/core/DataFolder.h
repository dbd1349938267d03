#pragma once

#include <QString>

// The running program's per-user data folder (Qt's application-local data location) and the
// private folders below it, which both programs lay out alike: the database in one hidden folder,
// caches and temporary files in others.
namespace DataFolder {

// The folder followed by "/"; not created.
QString path();
// `relative` (ending with "/") below the data folder, created when missing; it and every folder
// between it and the data folder are narrowed to their owner (0700), also when they exist already.
QString privateFolder(const QString& relative);
// The hidden private folder of the program's database, and the database file in it.
QString databaseFolder();
QString databaseFile();

} // namespace DataFolder
