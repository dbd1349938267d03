#pragma once

#include <QByteArray>
#include <QString>

// Protects small secrets at rest for the current user: AES-256-GCM under a random key that lives in
// a file only this user can read (mode 0600 in a 0700 folder). It stands in for the per-user data
// protection other platforms offer. A value sealed under another key, altered, or truncated never
// opens: it reads as empty.
class SecretStore final
{
public:
    explicit SecretStore(const QString& keyFilePath = defaultKeyFilePath());

    // "<per-user data folder>/harlune/secret.key".
    static QString defaultKeyFilePath();

    // A version byte, a random 96-bit nonce, the cipher text and the 128-bit tag. An empty input, or
    // a key that cannot be read or made, gives an empty result.
    QByteArray protect(const QByteArray& plain) const;
    // The plain bytes, or empty when the blob does not open under this user's key.
    QByteArray unprotect(const QByteArray& sealed) const;

    // Base64 text of protect(UTF-8 of text), and its inverse; empty in, empty out.
    QString protectText(const QString& text) const;
    QString unprotectText(const QString& base64) const;

    // Why nothing can be protected, once the key was looked for: its file is there but is no key
    // (damaged: of the wrong size or kind, or another user's), or it is missing and cannot be made.
    enum class KeyState
    {
        Usable,
        Damaged,
        Unavailable
    };
    KeyState keyState() const;
    QString keyFilePath() const { return m_keyFilePath; }

private:
    QByteArray key() const;

    QString m_keyFilePath;
    mutable QByteArray m_key;
};
