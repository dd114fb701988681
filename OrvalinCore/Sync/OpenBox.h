#pragma once

#include "OrvalinCore/Sync/SyncSealing.h"

// The sealer of the key-value route, which keeps records in the user's own
// sync folder: nothing is encrypted, the payload travels as Base64 and its
// version is its plain SHA-256.
class OpenBox final : public SyncSealing {
public:
    // Never fails.
    SyncSealingResult<QString> seal(const QByteArray& plain) const override;
    // `malformed` when the text is not strict Base64.
    SyncSealingResult<QByteArray> open(const QString& sealed) const override;
    // 64 lower-case hexadecimal digits.
    QString version(const QByteArray& plain) const override;
};
