/*
 * Seals small byte strings with AES-256-GCM and opens them again. protect() and unprotect() both
 * take their key from key(), which reads the key file, creates it when nothing usable is read, and
 * caches the result in m_key. The text variants add UTF-8 and Base64 around those two. Failures
 * come back as empty results; keyState() tells whether the key is the cause.
 */
#include "platform/system/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// These sizes, in bytes, fix the layout of the key file and of sealed data; changing one makes
// existing data unreadable.
constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;
constexpr char Version = 1;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// write() may take only part of the data: if 20 of 32 bytes go out, the next round sends the other
// 12.
bool writeAll(int fd, const char* data, int size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<int>(written);
    }
    return true;
}

// Reads the key only from a regular file of this user that is exactly one key long.
QByteArray readKey(const QString& path)
{
    // O_NOFOLLOW makes the open fail when the path itself is a symbolic link.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray key;
    struct stat info
    {
    };
    // The checks use the open descriptor, not the path, so the file examined is the file that is
    // read.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
        && info.st_size == KeySize) {
        char buffer[KeySize];
        ssize_t got = 0;
        do {
            got = ::read(fd, buffer, KeySize);
        } while (got < 0 && errno == EINTR);
        if (got == KeySize)
            key = QByteArray(buffer, KeySize);
    }
    ::close(fd);
    return key;
}

// Writes a fresh key beside the final name and links it into place, so a reader never sees a
// partial key and two processes starting at once end up sharing the first one written.
bool createKey(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    ::chmod(QFile::encodeName(folder).constData(), S_IRWXU);

    unsigned char fresh[KeySize];
    if (RAND_bytes(fresh, KeySize) != 1)
        return false;
    // The temporary file must be in the same folder because link() cannot cross file systems.
    // mkostemp() overwrites the X's in place, so temp holds the real name afterwards.
    QByteArray temp = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // The data is flushed to disk before the final name exists, so a crash cannot leave that name
    // on an incomplete key.
    const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0
        && writeAll(fd, reinterpret_cast<const char*>(fresh), KeySize) && ::fsync(fd) == 0;
    ::close(fd);
    // Unlike a rename, link() fails when the name is taken, so an existing key is never
    // overwritten.
    const bool linked = written && ::link(temp.constData(), QFile::encodeName(path).constData()) == 0;
    // Saved at once, as unlink() may change errno.
    const int linkError = errno;
    ::unlink(temp.constData());
    return linked || (written && linkError == EEXIST);
}

} // namespace

SecretStore::SecretStore(const QString& keyFilePath)
    : m_keyFilePath(keyFilePath)
{
}

QString SecretStore::defaultKeyFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/harlune/secret.key");
}

// Asking for the state can create the key file, since key() does so when it is missing.
SecretStore::KeyState SecretStore::keyState() const
{
    if (key().size() == KeySize)
        return KeyState::Usable;
    // A damaged key is kept as it is: whatever it sealed may still open once it is mended.
    struct stat info
    {
    };
    // lstat() does not follow links, so a symbolic link in the key's place counts as Damaged, in
    // line with readKey() refusing it.
    return ::lstat(QFile::encodeName(m_keyFilePath).constData(), &info) == 0 ? KeyState::Damaged
                                                                             : KeyState::Unavailable;
}

QByteArray SecretStore::key() const
{
    if (m_key.isEmpty()) {
        m_key = readKey(m_keyFilePath);
        // The key is read back from the file because another process may have linked its own
        // first. If a damaged file is in the way, the second read fails as well and m_key stays
        // empty, so the next call tries again.
        if (m_key.isEmpty() && createKey(m_keyFilePath))
            m_key = readKey(m_keyFilePath);
    }
    return m_key;
}

QByteArray SecretStore::protect(const QByteArray& plain) const
{
    const QByteArray secret = key();
    if (plain.isEmpty() || secret.size() != KeySize)
        return {};

    // The cipher text is as long as the plain text: 5 bytes of input give 1 + 12 + 5 + 16 = 34.
    QByteArray out(1 + NonceSize + plain.size() + TagSize, Qt::Uninitialized);
    out[0] = Version;
    auto* nonce = reinterpret_cast<unsigned char*>(out.data() + 1);
    auto* cipherText = nonce + NonceSize;
    // Each call needs a new nonce, as repeating one under the same key breaks GCM. Sealing the
    // same text twice therefore gives different results.
    if (RAND_bytes(nonce, NonceSize) != 1)
        return {};

    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    int total = 0;
    const auto* version = reinterpret_cast<const unsigned char*>(out.constData());
    // The first call only selects the cipher, because the nonce length must be set before key and
    // nonce go in. The update with a null output adds the version byte as authenticated data that
    // is not encrypted.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(
               ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(secret.constData()), nonce)
            != 1
        || EVP_EncryptUpdate(ctx.get(), nullptr, &length, version, 1) != 1
        || EVP_EncryptUpdate(ctx.get(), cipherText, &length,
               reinterpret_cast<const unsigned char*>(plain.constData()), plain.size())
            != 1)
        return {};
    total = length;
    if (EVP_EncryptFinal_ex(ctx.get(), cipherText + total, &length) != 1)
        return {};
    // GCM adds no padding, so total now equals the plain size and the tag fills the last 16 bytes.
    total += length;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagSize, cipherText + total) != 1)
        return {};
    return out;
}

QByteArray SecretStore::unprotect(const QByteArray& sealed) const
{
    // Reverses the sum in protect(): 34 bytes leave 5 of cipher text. A blob of 29 bytes or fewer
    // holds none and is refused.
    const int cipherSize = sealed.size() - 1 - NonceSize - TagSize;
    if (cipherSize <= 0 || sealed.at(0) != Version)
        return {};
    const QByteArray secret = key();
    if (secret.size() != KeySize)
        return {};

    const auto* version = reinterpret_cast<const unsigned char*>(sealed.constData());
    const auto* nonce = version + 1;
    const auto* cipherText = nonce + NonceSize;
    QByteArray tag = sealed.right(TagSize);
    QByteArray plain(cipherSize, Qt::Uninitialized);

    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int length = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(
               ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(secret.constData()), nonce)
            != 1
        || EVP_DecryptUpdate(ctx.get(), nullptr, &length, version, 1) != 1
        || EVP_DecryptUpdate(
               ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, cipherText, cipherSize)
            != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) != 1)
        return {};
    int finalLength = 0;
    // The tag is checked here. Until this succeeds the bytes in plain are unverified and must not
    // be returned.
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &finalLength)
        != 1)
        return {};
    plain.resize(length + finalLength);
    return plain;
}

QString SecretStore::protectText(const QString& text) const
{
    if (text.isEmpty())
        return {};
    // An empty result for text that is not empty means that sealing failed.
    return QString::fromLatin1(protect(text.toUtf8()).toBase64());
}

QString SecretStore::unprotectText(const QString& base64) const
{
    if (base64.isEmpty())
        return {};
    // Decoding skips invalid Base64 characters without an error, so it is unprotect() that rejects
    // damaged data.
    return QString::fromUtf8(unprotect(QByteArray::fromBase64(base64.toLatin1())));
}
