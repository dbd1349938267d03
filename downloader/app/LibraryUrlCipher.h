#pragma once

#include <QByteArray>
#include <QString>

// The enciphered form in which the library keeps download addresses: Base64, AES-128-ECB with
// ISO/IEC 7816-4 padding, Base64 again. The same text under the same key always gives the same
// value, which the stored rows rely on. A key that is not 16 bytes long is replaced by the first
// 16 bytes of its SHA-256 digest (when decrypting only if `hashKey`). Nothing is logged; callable
// from any thread.
QString encryptString(const QString& text, QByteArray key);
QString decryptString(const QString& text, QByteArray key, bool hashKey);

// The key text of library rows, a deployment setting.
QByteArray libraryUrlKey();
