#pragma once

#include <QString>

// Renaming and removing a finished output on disk. A rename stays in the file's folder, keeps
// its suffix, never overwrites and never falls back to a copy.
namespace OutputFile {

enum class RenameStatus
{
    Renamed,
    // Empty, or the name the file has already.
    Unchanged,
    // A path separator, "..", a reserved or control character, or too long for a file name.
    InvalidName,
    Missing,
    Failed
};

struct RenameResult
{
    RenameStatus status = RenameStatus::Unchanged;
    // The absolute new path after Renamed.
    QString newPath;
};

// White space in the typed name is simplified first; a free name is found with uniqueFilePath.
RenameResult rename(const QString& filePath, const QString& typedName);

bool isValidName(const QString& name);

// True when no file is left at the path afterwards.
bool remove(const QString& filePath);

} // namespace OutputFile
