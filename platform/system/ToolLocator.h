#pragma once

#include <QString>

// Resolves the external programs the suite runs. ffmpeg and ffprobe come from the program folder
// first, convert and identify from its image_converter/ subfolder first, then from PATH. Callers
// always get an absolute path, or an empty text when the tool is nowhere.
namespace ToolLocator {

QString ffmpeg();
QString ffprobe();
QString convert();
QString identify();

// The program named `name` in `preferredDir` when it is an executable file there, else from PATH.
QString locate(const QString& name, const QString& preferredDir);

} // namespace ToolLocator
