#pragma once

#include <QString>

// What the user and the log are told when a program or library the converter needs is not there
// or does not start, named, so that a missing ffmpeg or libmpv does not read as a bad file.
namespace MissingTool {

// "<tool> was not found." and, on a line of its own, what to do about it.
QString notFoundText(const QString& tool);
// "<tool> could not be started: <why>".
QString cannotStartText(const QString& tool, const QString& why);
// Writes a warning that names the tool, once per tool and process: a folder of files would
// otherwise repeat it for every file.
void logNotFound(const QString& tool);

} // namespace MissingTool
