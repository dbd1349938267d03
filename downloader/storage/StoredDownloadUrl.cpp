#include "StoredDownloadUrl.h"

#include "LibraryUrlCipher.h"

#include <QCryptographicHash>
#include <QMutex>

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int kBlock = 16;

bool isAddress(const QString& text)
{
    return text.startsWith(QLatin1String("http"));
}

// The AES key of the key text, worked out once per key text.
QByteArray hashedKey(const QByteArray& keyText)
{
    static QMutex mutex;
    static QByteArray s_text;
    static QByteArray s_key;
    QMutexLocker locker(&mutex);
    if (s_key.isEmpty() || s_text != keyText) {
        s_text = keyText;
        s_key = keyText.size() == kBlock
            ? keyText
            : QCryptographicHash::hash(keyText, QCryptographicHash::Sha256).left(kBlock);
    }
    return s_key;
}

// The same steps as decryptString with a hashed key, through OpenSSL's AES, which whole libraries
// read at start-up need. Empty when the stored text is not whole cipher blocks.
QString fastDecrypt(const QString& stored, const QByteArray& key)
{
    const QByteArray cipher = QByteArray::fromBase64(stored.toLatin1());
    if (cipher.isEmpty() || cipher.size() % kBlock != 0)
        return QString();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray padded(cipher.size(), Qt::Uninitialized);
    int written = 0;
    if (!ctx
        || EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr,
               reinterpret_cast<const unsigned char*>(key.constData()), nullptr)
            != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1
        || EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(padded.data()), &written,
               reinterpret_cast<const unsigned char*>(cipher.constData()), cipher.size())
            != 1)
        return QString();
    padded.truncate(written);
    // The padding bytes are no Base64 digits, so this decoding drops them.
    QByteArray plain = QByteArray::fromBase64(padded);
    const int zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return QString::fromUtf8(plain);
}

} // namespace

namespace StoredDownloadUrl {

QString encode(const QString& url)
{
    return encryptString(url, libraryUrlKey());
}

QString decode(const QString& stored)
{
    if (stored.isEmpty() || isAddress(stored))
        return stored;
    const QByteArray keyText = libraryUrlKey();
    const QString fast = fastDecrypt(stored, hashedKey(keyText));
    if (isAddress(fast))
        return fast;
    const QString hashed = decryptString(stored, keyText, true);
    if (isAddress(hashed))
        return hashed;
    // Older versions used the key text itself, padded with a zero byte.
    const QString legacy = decryptString(stored, keyText, false);
    return isAddress(legacy) ? legacy : QString();
}

} // namespace StoredDownloadUrl
