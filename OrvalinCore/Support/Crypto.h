#pragma once

#include <QByteArray>

#include <optional>

// The few primitives the core needs, on OpenSSL's libcrypto.
class Crypto {
public:
    static constexpr qsizetype sha256Length = 32;
    static constexpr qsizetype aesGcmKeyLength = 32;
    static constexpr qsizetype aesGcmNonceLength = 12;
    static constexpr qsizetype aesGcmTagLength = 16;

    static QByteArray sha256(const QByteArray& data);

    // HMAC-SHA256 (RFC 2104).
    static QByteArray hmacSha256(const QByteArray& key, const QByteArray& data);

    // HKDF-SHA256 (RFC 5869); nothing when the key material is empty or the
    // length is out of range.
    static std::optional<QByteArray> hkdfSha256(const QByteArray& keyMaterial, const QByteArray& salt,
                                                const QByteArray& info, qsizetype length);

    // AES-256-GCM without additional data: the ciphertext followed by the tag.
    // Nothing when the key or nonce has the wrong length.
    static std::optional<QByteArray> aesGcmSeal(const QByteArray& key, const QByteArray& nonce,
                                                const QByteArray& plaintext);
    // The plaintext, or nothing when the tag does not verify (wrong key, any
    // changed byte) or the input is too short to hold a tag.
    static std::optional<QByteArray> aesGcmOpen(const QByteArray& key, const QByteArray& nonce,
                                                const QByteArray& ciphertextAndTag);

    // Compares secrets or tags in time that depends only on their lengths.
    static bool constantTimeEquals(const QByteArray& a, const QByteArray& b);
};
