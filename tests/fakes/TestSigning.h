#pragma once

#include <QByteArray>

#include <memory>

// Key pairs and detached signatures made at test time, for installers that must verify.
namespace TestSigning {

struct KeyPair
{
    std::shared_ptr<void> key; // the private key (an EVP_PKEY)
    QByteArray publicPem;
};

// "ec" (P-256), "rsa" (2048 bits) or "ed25519".
KeyPair makeKeyPair(const QByteArray& kind);
// A SHA-256 signature for RSA and EC keys, a plain one for Ed25519, as "openssl" makes them.
QByteArray sign(const KeyPair& pair, const QByteArray& content);

} // namespace TestSigning
