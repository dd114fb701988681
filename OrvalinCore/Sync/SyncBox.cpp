/*
 * Derives two separate keys from one recovery code, one to encrypt records and one to tag their
 * versions. A sealed box carries its own nonce in front, so opening it needs nothing but the key.
 */
#include "OrvalinCore/Sync/SyncBox.h"

#include "OrvalinCore/Support/Crypto.h"
#include "OrvalinCore/Sync/SealedText.h"

const QByteArray SyncBox::salt = QByteArrayLiteral("amber-quill-relay-k7");
const QByteArray SyncBox::info = QByteArrayLiteral("record");
const QByteArray SyncBox::versionInfo = QByteArrayLiteral("version");

namespace {

// A canonical code is never empty, so the derivation cannot fail; an empty key
// would only make every seal and open fail.
QByteArray derive(const RecoveryCode& code, const QByteArray& info)
{
    return Crypto::hkdfSha256(code.value().toUtf8(), SyncBox::salt, info, Crypto::aesGcmKeyLength)
        .value_or(QByteArray());
}

} // namespace

SyncBox::SyncBox(const RecoveryCode& code, RandomSource& random)
    : m_key(derive(code, info)), m_versionKey(derive(code, versionInfo)), m_random(&random)
{
}

SyncSealingResult<QString> SyncBox::seal(const QByteArray& plain) const
{
    // AES-GCM loses its protection when a nonce repeats under one key, so each seal draws a new
    // one.
    const QByteArray nonce = m_random->bytes(Crypto::aesGcmNonceLength);
    const auto sealed = Crypto::aesGcmSeal(m_key, nonce, plain);
    if (!sealed)
        return SyncSealingError::malformed;
    return SealedText::encode(nonce + *sealed);
}

SyncSealingResult<QByteArray> SyncBox::open(const QString& sealed) const
{
    const auto combined = SealedText::decode(sealed);
    // Nonce and tag take 28 bytes; an empty payload seals to exactly that, so only shorter boxes
    // are refused.
    if (!combined || combined->size() < Crypto::aesGcmNonceLength + Crypto::aesGcmTagLength)
        return SyncSealingError::malformed;
    auto plain = Crypto::aesGcmOpen(m_key, combined->left(Crypto::aesGcmNonceLength),
                                    combined->mid(Crypto::aesGcmNonceLength));
    if (!plain)
        return SyncSealingError::wrongKey;
    return std::move(*plain);
}

// Sealing the same bytes twice gives different boxes, while this keyed digest stays the same and
// can be compared.
QString SyncBox::version(const QByteArray& plain) const
{
    return QString::fromLatin1(Crypto::hmacSha256(m_versionKey, plain).toHex());
}
