#pragma once

#include "OrvalinCore/Support/JsonRecord.h"
#include "OrvalinCore/Sync/SyncedSubscription.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

// A board on this device that follows a prompt pack. Dropping the pack keeps
// the subscription as a tombstone, so that the drop reaches the other devices.
struct PackSubscription {
    // The pack followed: the subscription's identity.
    QString packID;
    // The board on this device that holds the pack's vanels.
    QUuid boardID;
    // 0 while no version has been installed on this device.
    qint64 installedVersion = 0;
    std::optional<QDateTime> lastCheckedAt;
    // The message of the last check, when it failed.
    std::optional<QString> lastError;
    qint64 revision = 0;
    // Absent when the subscription was never stamped.
    std::optional<QDateTime> updatedAt;
    std::optional<QDateTime> deletedAt;

    const QString& id() const { return packID; }
    // The subscription as a sync record; never stamped counts as the seeding time.
    SyncedSubscription synced() const;

    bool operator==(const PackSubscription&) const = default;

    static const JsonRecord<PackSubscription>& jsonRecord();
};
