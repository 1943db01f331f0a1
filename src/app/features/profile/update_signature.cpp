/*
 * Checks an Ed25519 signature through OpenSSL's EVP interface, from raw bytes to a plain yes or
 * no. Smart pointers with small deleters own the key and the context, so each early return frees
 * what was made so far.
 */
#include "features/profile/update_signature.h"

#include <openssl/evp.h>

#include <memory>

namespace qv {

namespace {

constexpr qsizetype ed25519KeyBytes = 32;
constexpr qsizetype ed25519SignatureBytes = 64;

struct SignatureKeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct SignatureContextFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};

} // namespace

bool ed25519Verifies(QByteArrayView publicKey, QByteArrayView data, QByteArrayView signature)
{
    // Checked first, so the OpenSSL calls below get only keys and signatures of the fixed sizes.
    if (publicKey.size() != ed25519KeyBytes || signature.size() != ed25519SignatureBytes)
        return false;
    const std::unique_ptr<EVP_PKEY, SignatureKeyFree> key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519,
        nullptr, reinterpret_cast<const unsigned char *>(publicKey.data()), size_t(publicKey.size())));
    if (!key)
        return false;
    const std::unique_ptr<EVP_MD_CTX, SignatureContextFree> context(EVP_MD_CTX_new());
    // The digest argument must stay null, as Ed25519 does its own hashing. Only 1 means success;
    // other results may be zero or negative.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Ed25519 signs the whole message at once: no digest is streamed.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.data()),
               size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.data()),
               size_t(data.size()))
        == 1;
}

} // namespace qv
