#pragma once

#include <QByteArray>
#include <QJsonObject>

// The client-configuration service sends its configuration as AES-256-CBC cipher text with PKCS#7
// padding, under the key and IV of the deployment settings (their characters are the key bytes).
// True, with `configuration` filled, when the cipher text deciphers to a JSON object; a wrong key
// or damaged text gives false and leaves `configuration` as it was.
bool decipherClientConfiguration(const QByteArray& cipher, QJsonObject& configuration);
