/*
 * Wraps OpenSSL's hashing, message authentication, key derivation and authenticated encryption in
 * functions on byte arrays. Sealing and opening share one path: aesGcmContext() checks the lengths
 * and sets up the cipher, update() runs the data through it, and the final call completes or
 * checks the tag. Failures of key derivation and cipher come back as nothing, while a failing hash
 * or MAC ends the program.
 */
#include "OrvalinCore/Support/Crypto.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <limits>
#include <memory>

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using KdfContext = std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)>;

unsigned char* bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

bool fitsInt(qsizetype size)
{
    // OpenSSL's cipher calls take int lengths; the margin of 64 leaves room to add the 16-byte tag
    // within the int range.
    return size >= 0 && size <= std::numeric_limits<int>::max() - 64;
}

CipherContext aesGcmContext(const QByteArray& key, const QByteArray& nonce, bool encrypting)
{
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Checked here because OpenSSL gets bare pointers and reads 32 and 12 bytes from them.
    if (!context || key.size() != Crypto::aesGcmKeyLength
        || nonce.size() != Crypto::aesGcmNonceLength)
        return CipherContext(nullptr, &EVP_CIPHER_CTX_free);
    // The order matters: the cipher is chosen first, then the nonce length is set, and only then
    // are key and nonce handed over. The null cipher in the last call keeps the one already
    // chosen.
    const int ok = EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr,
                                     encrypting ? 1 : 0)
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN,
                               static_cast<int>(Crypto::aesGcmNonceLength), nullptr)
        && EVP_CipherInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce),
                             encrypting ? 1 : 0);
    if (!ok)
        return CipherContext(nullptr, &EVP_CIPHER_CTX_free);
    return context;
}

// Runs the cipher over `input` into `output`, which has room for it.
bool update(EVP_CIPHER_CTX* context, const QByteArray& input, qsizetype inputLength, QByteArray& output)
{
    // Empty input has nothing to run through; the final call still completes or checks its tag.
    if (inputLength == 0)
        return true;
    int written = 0;
    // GCM gives one byte out for each byte in, so another count is a failure.
    return EVP_CipherUpdate(context, bytes(output), &written, bytes(input),
                            static_cast<int>(inputLength))
        && written == inputLength;
}

} // namespace

QByteArray Crypto::sha256(const QByteArray& data)
{
    QByteArray digest(sha256Length, Qt::Uninitialized);
    unsigned int length = 0;
    // qFatal ends the process, so a caller never sees an unfilled digest.
    if (!EVP_Digest(data.constData(), static_cast<size_t>(data.size()), bytes(digest), &length,
                    EVP_sha256(), nullptr)
        || length != sha256Length)
        qFatal("SHA-256 is not available");
    return digest;
}

QByteArray Crypto::hmacSha256(const QByteArray& key, const QByteArray& data)
{
    QByteArray mac(sha256Length, Qt::Uninitialized);
    size_t length = 0;
    char digest[] = "SHA256";
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, digest, nullptr, key.constData(),
                   static_cast<size_t>(key.size()), bytes(data), static_cast<size_t>(data.size()),
                   bytes(mac), static_cast<size_t>(mac.size()), &length)
        || length != sha256Length)
        qFatal("HMAC-SHA256 is not available");
    return mac;
}

std::optional<QByteArray> Crypto::hkdfSha256(const QByteArray& keyMaterial, const QByteArray& salt,
                                             const QByteArray& info, qsizetype length)
{
    // HKDF yields at most 255 blocks of hash output, here 255 * 32 = 8160 bytes.
    if (keyMaterial.isEmpty() || length <= 0 || length > 255 * sha256Length)
        return std::nullopt;
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_HKDF, nullptr);
    if (!kdf)
        return std::nullopt;
    KdfContext context(EVP_KDF_CTX_new(kdf), &EVP_KDF_CTX_free);
    // The context holds its own reference to the KDF, so this one can go at once.
    EVP_KDF_free(kdf);
    if (!context)
        return std::nullopt;

    char digest[] = "SHA256";
    // The parameters hold writable pointers, not copies of the data, so these arrays have to live
    // until the derivation is done.
    QByteArray keyCopy = keyMaterial;
    QByteArray saltCopy = salt;
    QByteArray infoCopy = info;
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, keyCopy.data(),
                                          static_cast<size_t>(keyCopy.size())),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, saltCopy.data(),
                                          static_cast<size_t>(saltCopy.size())),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, infoCopy.data(),
                                          static_cast<size_t>(infoCopy.size())),
        OSSL_PARAM_construct_end(),
    };
    QByteArray out(length, Qt::Uninitialized);
    if (EVP_KDF_derive(context.get(), bytes(out), static_cast<size_t>(length), params) != 1)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> Crypto::aesGcmSeal(const QByteArray& key, const QByteArray& nonce,
                                             const QByteArray& plaintext)
{
    if (!fitsInt(plaintext.size()))
        return std::nullopt;
    const CipherContext context = aesGcmContext(key, nonce, true);
    if (!context)
        return std::nullopt;
    // One buffer takes both parts: 5 bytes of plaintext give 21, with the tag written from offset
    // 5.
    QByteArray out(plaintext.size() + aesGcmTagLength, Qt::Uninitialized);
    int finalLength = 0;
    // The tag can be fetched only after the final call. Callers must not use a nonce twice with
    // one key.
    if (!update(context.get(), plaintext, plaintext.size(), out)
        || !EVP_CipherFinal_ex(context.get(), bytes(out) + plaintext.size(), &finalLength)
        || finalLength != 0
        || !EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG,
                                static_cast<int>(aesGcmTagLength), bytes(out) + plaintext.size()))
        return std::nullopt;
    return out;
}

std::optional<QByteArray> Crypto::aesGcmOpen(const QByteArray& key, const QByteArray& nonce,
                                             const QByteArray& ciphertextAndTag)
{
    const qsizetype length = ciphertextAndTag.size() - aesGcmTagLength;
    // Exactly 16 bytes pass: a tag over an empty message.
    if (length < 0 || !fitsInt(ciphertextAndTag.size()))
        return std::nullopt;
    const CipherContext context = aesGcmContext(key, nonce, false);
    if (!context)
        return std::nullopt;
    QByteArray tag = ciphertextAndTag.right(aesGcmTagLength);
    QByteArray out(length, Qt::Uninitialized);
    int finalLength = 0;
    // The plaintext in the buffer is unverified until the final call has compared the tag, which
    // must be set before it. On a mismatch the buffer is dropped.
    if (!update(context.get(), ciphertextAndTag, length, out)
        || !EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG,
                                static_cast<int>(aesGcmTagLength), tag.data())
        || EVP_CipherFinal_ex(context.get(), bytes(out) + length, &finalLength) != 1
        || finalLength != 0)
        return std::nullopt;
    return out;
}

bool Crypto::constantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Reads every byte even after a difference, so the time taken does not tell where the first
    // one is.
    return CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}
