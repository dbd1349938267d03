#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// The stored form of the library's download addresses: enciphered under the library-URL key.
// Rows of older versions hold clear addresses, or addresses enciphered under the key used
// without hashing; both still read. Callable from any thread.
namespace StoredDownloadUrl {

QString encode(const QString& url);
// The clear address, or empty when the stored text is no address under any of the keys.
QString decode(const QString& stored);

// Deciphers many stored addresses with the key of the moment looked up and the cipher set up once,
// as a whole library read at start-up needs. One thread at a time.
class Decoder final
{
public:
    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // As StoredDownloadUrl::decode.
    QString decode(const QString& stored);

private:
    struct Cipher;
    QString fastDecrypt(const QString& stored);

    const QByteArray m_keyText;
    const QByteArray m_key;
    std::unique_ptr<Cipher> m_cipher;
};

} // namespace StoredDownloadUrl
