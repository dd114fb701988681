#pragma once

#include "OrvalinCore/Models/Account/RecoveryCode.h"
#include "OrvalinCore/Support/RandomSource.h"
#include "OrvalinCore/Sync/SyncSealing.h"

#include <QByteArray>

// The sealer of the server route: AES-256-GCM under a record key, versions as
// HMAC-SHA256 under a version key, both derived with HKDF-SHA256 from the
// recovery code. The server stores the boxes but holds neither key; every
// device with the same code derives the same keys. The code itself is not kept.
class SyncBox final : public SyncSealing {
public:
    static const QByteArray salt;
    static const QByteArray info;
    static const QByteArray versionInfo;

    // `code` is already canonical: its text is the key material as it stands.
    // Nonces come from `random`, which must outlive the box.
    explicit SyncBox(const RecoveryCode& code, RandomSource& random = RandomSource::system());

    // Base64 of nonce (12 bytes), ciphertext and tag (16 bytes); a fresh nonce
    // every time.
    SyncSealingResult<QString> seal(const QByteArray& plain) const override;
    // `malformed` for text that is not strict Base64 or too short to be a box;
    // `wrongKey` for a box this key does not authenticate, whether it was sealed
    // under another code or altered on the way.
    SyncSealingResult<QByteArray> open(const QString& sealed) const override;
    // 64 lower-case hexadecimal digits.
    QString version(const QByteArray& plain) const override;

private:
    QByteArray m_key;
    QByteArray m_versionKey;
    RandomSource* m_random;
};
