/*
 * Makes key pairs with OpenSSL, giving out the public half as PEM text, and signs content with the
 * private half kept in the pair.
 */
#include "tests/fakes/TestSigning.h"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace TestSigning {

KeyPair makeKeyPair(const QByteArray& kind)
{
    // Any kind other than "ec" and "rsa" gives an Ed25519 key.
    const int id = kind == "ec" ? EVP_PKEY_EC : kind == "rsa" ? EVP_PKEY_RSA : EVP_PKEY_ED25519;
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(id, nullptr);
    EVP_PKEY* key = nullptr;
    EVP_PKEY_keygen_init(ctx);
    if (id == EVP_PKEY_EC)
        EVP_PKEY_CTX_set_ec_paramgen_curve_nid(ctx, NID_X9_62_prime256v1);
    if (id == EVP_PKEY_RSA)
        EVP_PKEY_CTX_set_rsa_keygen_bits(ctx, 2048);
    EVP_PKEY_keygen(ctx, &key);
    EVP_PKEY_CTX_free(ctx);
    KeyPair pair;
    pair.key.reset(key, [](void* k) { EVP_PKEY_free(static_cast<EVP_PKEY*>(k)); });
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data pointer leads into the BIO's own memory, so the bytes are copied before BIO_free().
    pair.publicPem = QByteArray(data, int(size));
    BIO_free(bio);
    return pair;
}

QByteArray sign(const KeyPair& pair, const QByteArray& content)
{
    auto* key = static_cast<EVP_PKEY*>(pair.key.get());
    const bool edwards = EVP_PKEY_base_id(key) == EVP_PKEY_ED25519;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Ed25519 hashes inside the scheme and must be given no digest.
    EVP_DigestSignInit(ctx, nullptr, edwards ? nullptr : EVP_sha256(), nullptr, key);
    size_t length = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(content.constData());
    // Without a buffer the call gives only the greatest length; an ECDSA signature can come out
    // shorter, hence the resize after the second call.
    EVP_DigestSign(ctx, nullptr, &length, in, size_t(content.size()));
    QByteArray signature(int(length), '\0');
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length, in, size_t(content.size()));
    signature.resize(int(length));
    EVP_MD_CTX_free(ctx);
    return signature;
}

} // namespace TestSigning
