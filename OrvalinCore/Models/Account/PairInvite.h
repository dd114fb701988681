#pragma once

#include "OrvalinCore/Support/RandomSource.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What a pairing QR code carries: a random mailbox id on the account server and
// a random secret that never leaves the two devices except inside the code.
struct PairInvite {
    static constexpr qsizetype idByteCount = 16;
    static constexpr qsizetype secretLength = 32;
    static const QString pairPrefix;
    static const QString signInPrefix;

    // 32 lower-case hexadecimal digits.
    QString id;
    // 32 bytes: the key material of the handover seal.
    QByteArray secret;
    // A sign-in invite is shown by a device that is not signed in yet.
    bool isSignIn = false;

    static PairInvite make(bool signIn, RandomSource& random = RandomSource::system());

    // The prefix, the id, ".", and the secret in base64url.
    QString link() const;
    // Looks at the prefix only.
    static bool isLink(const QString& text);
    // Nothing unless the text is a well-formed link with a 32-byte secret.
    static std::optional<PairInvite> fromLink(const QString& text);

    // Base64 with "-" and "_" for "+" and "/", without padding.
    static QString base64URL(const QByteArray& data);
    // Also takes "+" and "/"; any length.
    static std::optional<QByteArray> data(const QString& base64URL);

    // The secret is compared in constant time.
    friend bool operator==(const PairInvite& a, const PairInvite& b);
};
