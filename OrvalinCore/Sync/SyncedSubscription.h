#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

// A pack subscription as it travels between devices: which pack, and the sync
// bookkeeping. The board and the installed version stay on each device.
struct SyncedSubscription {
    // Derived from the pack id, so that devices subscribing on their own make
    // one record, not two.
    QUuid id;
    QString packID;
    qint64 revision = 0;
    QDateTime updatedAt;
    // Set when the pack was dropped.
    std::optional<QDateTime> deletedAt;

    bool operator==(const SyncedSubscription&) const = default;

    // The first 16 bytes of SHA-256("orvalin-pack:" + pack id), with the version
    // bits of a name-based UUID (5) and the RFC 4122 variant.
    static QUuid recordID(const QString& packID);
    // "writing_tools-basics" gives "Writing tools basics pack", for where the
    // pack's own name is not at hand.
    static QString name(const QString& packID);

    static const JsonRecord<SyncedSubscription>& jsonRecord();
};
