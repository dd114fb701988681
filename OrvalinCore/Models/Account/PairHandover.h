#pragma once

#include "OrvalinCore/Support/RandomSource.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Seals the recovery code for the device on the other side of a pairing invite.
// The box is base64 of nonce (12 bytes), ciphertext and tag (16 bytes), AES-256-GCM
// under HKDF-SHA256 of the invite's secret; the server carries it but cannot open it.
class PairHandover {
public:
    static const QByteArray salt;
    static const QByteArray info;
    // A box longer than this is no handover and is not decoded.
    static constexpr qsizetype maximumBoxLength = 64 * 1024;

    // Nothing when a given nonce is not 12 bytes or sealing fails; without a
    // nonce a fresh one is drawn from `random`.
    static std::optional<QString> seal(const QString& text, const QByteArray& secret,
                                       const std::optional<QByteArray>& nonce = std::nullopt,
                                       RandomSource& random = RandomSource::system());
    // Nothing for a wrong secret, a changed box, or anything that is not a box.
    static std::optional<QString> open(const QString& box, const QByteArray& secret);

private:
    static std::optional<QByteArray> key(const QByteArray& secret);
};
