#include "downloader/storage/StoredDownloadUrl.h"

#include "downloader/app/LibraryUrlCipher.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <memory>

namespace {

constexpr int kBlock = 16;

bool isAddress(const QString& text)
{
    return text.startsWith(QLatin1String("http"));
}

// Base64 read as QByteArray::fromBase64 reads it (standard alphabet, every other character
// skipped), from any character type into out; returns the bytes written. out may be the input's
// own buffer: it is never written ahead of what is read.
template<typename Char>
int fromBase64Into(const Char* in, int size, char* out)
{
    static const auto digits = [] {
        std::array<signed char, 128> table {};
        table.fill(-1);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            table[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
        return table;
    }();
    const auto digitOf = [&](int i) {
        const unsigned int c = static_cast<unsigned int>(in[i]);
        return c < 128 ? int(digits[c]) : -1;
    };
    unsigned int buffer = 0;
    int bits = 0;
    int written = 0;
    int i = 0;
    // Groups of four digits make three bytes; the first character that is no digit ends this quick part.
    for (; i + 4 <= size; i += 4) {
        const int a = digitOf(i), b = digitOf(i + 1), c = digitOf(i + 2), d = digitOf(i + 3);
        if ((a | b | c | d) < 0)
            break;
        const unsigned int group = (unsigned(a) << 18) | (unsigned(b) << 12) | (unsigned(c) << 6) | unsigned(d);
        out[written++] = static_cast<char>(group >> 16);
        out[written++] = static_cast<char>(group >> 8);
        out[written++] = static_cast<char>(group);
    }
    for (; i < size; ++i) {
        const int digit = digitOf(i);
        if (digit < 0)
            continue;
        buffer = (buffer << 6) | static_cast<unsigned int>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out[written++] = static_cast<char>(buffer >> bits);
            buffer &= (1u << bits) - 1;
        }
    }
    return written;
}

QByteArray hashedKey(const QByteArray& keyText)
{
    return keyText.size() == kBlock ? keyText : QCryptographicHash::hash(keyText, QCryptographicHash::Sha256).left(kBlock);
}

} // namespace

namespace StoredDownloadUrl {

QString encode(const QString& url)
{
    return encryptString(url, libraryUrlKey());
}

QString decode(const QString& stored)
{
    return Decoder().decode(stored);
}

struct Decoder::Cipher
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx { EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free };
    bool ready = false;
};

Decoder::Decoder()
    : m_keyText(libraryUrlKey())
    , m_key(hashedKey(m_keyText))
{
}

Decoder::~Decoder() = default;

// The same steps as decryptString with a hashed key, through OpenSSL's AES, which whole libraries
// read at start-up need. Empty when the stored text is not whole cipher blocks.
QString Decoder::fastDecrypt(const QString& stored)
{
    // One buffer for every step: the cipher bytes, deciphered in place, then their inner Base64.
    QByteArray buffer(stored.size() * 3 / 4 + 1, Qt::Uninitialized);
    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    const int cipherSize = fromBase64Into(reinterpret_cast<const char16_t*>(stored.utf16()), stored.size(), buffer.data());
    if (cipherSize == 0 || cipherSize % kBlock != 0)
        return QString();
    if (!m_cipher) {
        m_cipher = std::make_unique<Cipher>();
        // ECB without padding keeps no state between whole blocks: one set-up serves every address.
        m_cipher->ready = m_cipher->ctx
            && EVP_DecryptInit_ex(m_cipher->ctx.get(), EVP_aes_128_ecb(), nullptr,
                   reinterpret_cast<const unsigned char*>(m_key.constData()), nullptr)
                == 1
            && EVP_CIPHER_CTX_set_padding(m_cipher->ctx.get(), 0) == 1;
    }
    int padded = 0;
    if (!m_cipher->ready || EVP_DecryptUpdate(m_cipher->ctx.get(), bytes, &padded, bytes, cipherSize) != 1)
        return QString();
    // The padding bytes are no Base64 digits, so this decoding drops them.
    int plain = fromBase64Into(buffer.constData(), padded, buffer.data());
    const char* zero = static_cast<const char*>(std::memchr(buffer.constData(), 0, plain));
    if (zero)
        plain = int(zero - buffer.constData());
    return QString::fromUtf8(buffer.constData(), plain);
}

QString Decoder::decode(const QString& stored)
{
    if (stored.isEmpty() || isAddress(stored))
        return stored;
    const QString fast = fastDecrypt(stored);
    if (isAddress(fast))
        return fast;
    const QString hashed = decryptString(stored, m_keyText, true);
    if (isAddress(hashed))
        return hashed;
    // Older versions used the key text itself, padded with a zero byte.
    const QString legacy = decryptString(stored, m_keyText, false);
    return isAddress(legacy) ? legacy : QString();
}

} // namespace StoredDownloadUrl
