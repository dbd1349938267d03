#pragma once

#include <QString>

// The small file in which each program keeps its interface language: the code alone, without a
// line break, English as an empty file. Older versions wrote a language name ("German") in place
// of the code; reading accepts those names.
namespace LanguageFile {

// The stored code (empty for English); false when the file cannot be read.
bool read(const QString& path, QString* code);
// Replaces the file's content with the code; returns the code, or an empty text when the file
// cannot be written.
QString write(const QString& path, const QString& code);

} // namespace LanguageFile
