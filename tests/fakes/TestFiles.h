#pragma once

#include <QByteArray>
#include <QString>

// Files a test writes, and compares by their content.
namespace TestFiles {

// The MD5 digest of a file's content; for a file that cannot be read, a text naming it, so that
// two unreadable files never compare equal.
QByteArray md5Of(const QString& path);
// A file's whole content; empty for a file that cannot be read.
QByteArray readFile(const QString& path);
// Writes `content` to `path`, replacing what was there; a file that cannot be written fails the test.
void writeFile(const QString& path, const QByteArray& content);
// `size` bytes that neither compress nor repeat, the same for the same seed.
QByteArray randomBytes(int size, quint32 seed);

} // namespace TestFiles
