/*
 * Checks an installer file against a detached signature with OpenSSL and launches it when the
 * check passes. verify() opens both files, parses the PEM key and picks one of two routes by key
 * type: hashing in chunks or verifying the mapped file as a whole. start() runs verify() first and
 * reduces everything that can go wrong to one reason text, where an empty text means the installer
 * was launched.
 */
#include "platform/installer/SignedInstaller.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace SignedInstaller {

namespace {

struct PkeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct BioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};

std::unique_ptr<EVP_PKEY, PkeyFree> readPublicKey(const QByteArray& pem)
{
    if (pem.trimmed().isEmpty())
        return nullptr;
    // The BIO reads the bytes of pem in place, so pem has to outlive it.
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), pem.size()));
    if (!bio)
        return nullptr;
    return std::unique_ptr<EVP_PKEY, PkeyFree>(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

bool verifyDigest(EVP_PKEY* key, QFile& file, const QByteArray& signature)
{
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key) != 1)
        return false;
    // The file is hashed in pieces of 65536 bytes, so its size does not drive memory use: 150000
    // bytes go in as 65536, 65536 and 18928.
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(chunk.data(), chunk.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (EVP_DigestVerifyUpdate(ctx.get(), chunk.constData(), size_t(n)) != 1)
            return false;
    }
    // OpenSSL returns 0 for a mismatch and may return a negative value for other errors, so only 1
    // counts as verified.
    return EVP_DigestVerifyFinal(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
               size_t(signature.size()))
        == 1;
}

// The Edwards schemes have no streaming form: the whole file is mapped and verified at once.
bool verifyWhole(EVP_PKEY* key, QFile& file, const QByteArray& signature)
{
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    // The digest argument must be null for these keys, since the scheme does its own hashing.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key) != 1)
        return false;
    const qint64 size = file.size();
    static const unsigned char empty = 0;
    // Zero bytes cannot be mapped, so an empty file is verified through a dummy address with
    // length 0.
    const uchar* data = size > 0 ? file.map(0, size) : &empty;
    if (!data)
        return false;
    const bool ok = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                        size_t(signature.size()), data, size_t(size))
        == 1;
    if (size > 0)
        file.unmap(const_cast<uchar*>(data));
    return ok;
}

QString describe(Check check)
{
    switch (check) {
    case Check::Verified: return QString();
    case Check::MissingFile: return QStringLiteral("the installer is missing");
    case Check::MissingSignature: return QStringLiteral("the installer has no signature");
    case Check::BadKey: return QStringLiteral("no usable update public key");
    case Check::BadSignature: return QStringLiteral("the installer's signature does not verify");
    }
    return QString();
}

} // namespace

QString signaturePath(const QString& file)
{
    return file + QStringLiteral(".sig");
}

// The first failing step decides the result: file, signature, key, then the signature check
// itself. A missing installer is therefore reported as MissingFile even when the key is unusable
// too.
Check verify(const QString& file, const QString& signatureFile, const QByteArray& publicKeyPem)
{
    QFile installer(file);
    if (!QFileInfo(file).isFile() || !installer.open(QIODevice::ReadOnly))
        return Check::MissingFile;
    QFile sigFile(signatureFile);
    if (!sigFile.open(QIODevice::ReadOnly))
        return Check::MissingSignature;
    // At most 65536 bytes are read, which bounds memory for an oversized signature file. A read
    // error and an empty file both leave the array empty and count as a missing signature.
    const QByteArray signature = sigFile.read(64 * 1024);
    if (signature.isEmpty())
        return Check::MissingSignature;
    const auto key = readPublicKey(publicKeyPem);
    if (!key)
        return Check::BadKey;
    const int type = EVP_PKEY_base_id(key.get());
    const bool edwards = type == EVP_PKEY_ED25519 || type == EVP_PKEY_ED448;
    const bool ok = edwards ? verifyWhole(key.get(), installer, signature) : verifyDigest(key.get(), installer, signature);
    return ok ? Check::Verified : Check::BadSignature;
}

bool start(const QString& file, const QByteArray& publicKeyPem, QString* error, bool* verified)
{
    const Check check = verify(file, signaturePath(file), publicKeyPem);
    // An empty file is no installer, however well signed: a broken download, like a bad one.
    const bool empty = check == Check::Verified && QFileInfo(file).size() == 0;
    // Set before the launch is tried, so a checked installer that fails to launch gives true here
    // and false as the return value.
    if (verified)
        *verified = check == Check::Verified && !empty;
    // From here on reason doubles as the result: describe() leaves it empty for Verified, and each
    // later step that fails fills it.
    QString reason = describe(check);
    if (empty) {
        reason = QStringLiteral("the installer is empty");
    } else if (check == Check::Verified) {
        // This replaces the whole permission set rather than adding to it, so group and others
        // lose whatever access they had.
        if (!QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            reason = QStringLiteral("the installer cannot be made executable");
        else if (!QProcess::startDetached(file, {}))
            reason = QStringLiteral("the installer did not start");
    }
    if (error)
        *error = reason;
    if (!reason.isEmpty()) {
        qWarning().noquote() << "[Installer] not started:" << reason;
        return false;
    }
    return true;
}

} // namespace SignedInstaller
