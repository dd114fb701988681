/*
 * Turns a text into a base64 box and back, with the key derived from the secret by the same
 * function both ways. Sealing puts the nonce in front of the ciphertext, and opening cuts it off
 * again at the same fixed length, so the box and the secret are enough to open it. A step that
 * fails ends the call with no value.
 */
#include "OrvalinCore/Models/Account/PairHandover.h"

#include "OrvalinCore/Support/Crypto.h"

#include <QStringDecoder>

// Both feed the key derivation, so changing either leaves boxes sealed before the change
// unopenable.
const QByteArray PairHandover::salt = QByteArrayLiteral("copper-wicks-dune-j4");
const QByteArray PairHandover::info = QByteArrayLiteral("handover");

std::optional<QByteArray> PairHandover::key(const QByteArray& secret)
{
    return Crypto::hkdfSha256(secret, salt, info, Crypto::aesGcmKeyLength);
}

std::optional<QString> PairHandover::seal(const QString& text, const QByteArray& secret,
                                          const std::optional<QByteArray>& nonce, RandomSource& random)
{
    const QByteArray iv = nonce ? *nonce : random.bytes(Crypto::aesGcmNonceLength);
    // A caller's nonce can have any length, but opening finds the ciphertext by counting exactly
    // this many bytes.
    if (iv.size() != Crypto::aesGcmNonceLength)
        return std::nullopt;
    const auto sealingKey = key(secret);
    if (!sealingKey)
        return std::nullopt;
    const auto sealed = Crypto::aesGcmSeal(*sealingKey, iv, text.toUtf8());
    if (!sealed)
        return std::nullopt;
    // A text of one ASCII letter gives 12 + 1 + 16 = 29 bytes, which is a box of 40 characters.
    return QString::fromLatin1((iv + *sealed).toBase64());
}

std::optional<QString> PairHandover::open(const QString& box, const QByteArray& secret)
{
    if (box.size() > maximumBoxLength)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(box.toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QByteArray& combined = *decoded;
    // The box of an empty text is exactly 28 bytes; anything shorter cannot hold both nonce and
    // tag.
    if (combined.size() < Crypto::aesGcmNonceLength + Crypto::aesGcmTagLength)
        return std::nullopt;
    const auto openingKey = key(secret);
    if (!openingKey)
        return std::nullopt;
    const auto plain = Crypto::aesGcmOpen(*openingKey, combined.left(Crypto::aesGcmNonceLength),
                                          combined.mid(Crypto::aesGcmNonceLength));
    if (!plain)
        return std::nullopt;
    // Stateless, so that a cut-off sequence at the end counts as an error; an initial
    // byte-order mark is part of the sealed text.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(*plain);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
