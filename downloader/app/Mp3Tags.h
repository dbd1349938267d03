#pragma once

#include <QString>

// Tags an MP3 file carries itself, read without a child process.
namespace Mp3Tags {

// The title of the ID3v2 tag (v2.2, v2.3 or v2.4) at the file's start, else of an ID3v1 tag at
// its end; empty when the file has none.
QString title(const QString& path);

} // namespace Mp3Tags
