#pragma once

#include <QByteArray>
#include <QString>

// Starting a downloaded installer: only after its detached signature ("<file>.sig", beside it)
// verifies against the deployment's update public key, and then directly, never through a shell.
namespace SignedInstaller {

enum class Check {
    Verified,
    MissingFile,
    MissingSignature,
    BadKey,
    BadSignature,
};

QString signaturePath(const QString& file);

// RSA and EC keys sign a SHA-256 digest of the file (as "openssl dgst -sha256 -sign" does);
// Ed25519 and Ed448 keys sign the file itself.
Check verify(const QString& file, const QString& signatureFile, const QByteArray& publicKeyPem);

// Verifies the file right before it starts, makes it executable for the user only and starts it
// detached with no arguments. Returns false, with the reason in the log and in *error, when
// nothing was started; *verified then tells an installer that passed its check but would not
// start from one that failed it or came empty.
bool start(
    const QString& file, const QByteArray& publicKeyPem, QString* error = nullptr, bool* verified = nullptr);

} // namespace SignedInstaller
