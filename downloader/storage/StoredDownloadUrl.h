#pragma once

#include <QString>

// The stored form of the library's download addresses: enciphered under the library-URL key.
// Rows of older versions hold clear addresses, or addresses enciphered under the key used
// without hashing; both still read. Callable from any thread.
namespace StoredDownloadUrl {

QString encode(const QString& url);
// The clear address, or empty when the stored text is no address under any of the keys.
QString decode(const QString& stored);

} // namespace StoredDownloadUrl
