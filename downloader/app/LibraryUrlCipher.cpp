/*
 * Turns text into an enciphered string and back. Decryption undoes the encoding steps in reverse
 * order and reports no errors: characters that do not belong are dropped. Empty text gives empty
 * text without the key being used.
 */
#include "downloader/app/LibraryUrlCipher.h"

#include "common/core/DeploymentSettings.h"
#include "common/core/QAESEncryption.h"

#include <QCryptographicHash>

namespace {

constexpr int kKeyLength = 16;

QByteArray preparedKey(const QByteArray& key)
{
    if (key.size() == kKeyLength)
        return key;
    return QCryptographicHash::hash(key, QCryptographicHash::Sha256).left(kKeyLength);
}

// Base64 that skips every byte outside the standard alphabet ("=" too) and drops the bits of an
// unfinished last byte.
QByteArray lenientFromBase64(const QByteArray& text)
{
    QByteArray digits;
    digits.reserve(text.size());
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/')
            digits.append(c);
    }
    // A lone digit after full groups holds no whole byte.
    if (digits.size() % 4 == 1)
        digits.chop(1);
    // Six digits give four bytes; five lose their last digit and give three.
    return QByteArray::fromBase64(digits);
}

} // namespace

QString encryptString(const QString& text, QByteArray key)
{
    if (text.isEmpty())
        return QString();
    key = preparedKey(key);
    // This inner Base64 keeps the plain bytes within an alphabet that the padding cannot collide
    // with; decryptString relies on that.
    const QByteArray inner = text.toUtf8().toBase64();
    const QByteArray cipher = QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO)
                                  .encode(inner, key);
    return QString::fromLatin1(cipher.toBase64());
}

QString decryptString(const QString& text, QByteArray key, bool hashKey)
{
    if (text.isEmpty())
        return QString();
    // Without hashKey the key is used as given, so the caller must supply 16 bytes.
    if (hashKey)
        key = preparedKey(key);
    const QByteArray cipher = lenientFromBase64(text.toUtf8());
    const QByteArray padded = QAESEncryption(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO)
                                  .decode(cipher, key);
    // The padding bytes 0x80 and 0x00 lie outside the Base64 alphabet, so this pass drops any that
    // are left.
    QByteArray plain = lenientFromBase64(padded);
    const int zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return QString::fromUtf8(plain);
}

QByteArray libraryUrlKey()
{
    return DeploymentSettings::instance().value(QStringLiteral("libraryUrlKey")).toLatin1();
}
