#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

#include <QHash>
#include <QString>
#include <QUuid>

#include <optional>

// Version tags by record id.
using SyncVersions = QHash<QUuid, QString>;

// The tag `versions` holds for `id`, if any.
std::optional<QString> versionIn(const SyncVersions& versions, const QUuid& id);

// What this device and one sync route last held in common: per record id the
// version tag both had, and the route's cursor after the last pull. A missing or
// unreadable ledger is the empty one.
struct SyncLedger {
    SyncVersions agreed;
    qint64 cursor = 0;

    std::optional<QString> version(const QUuid& id) const;
    void agree(const QUuid& id, const QString& version);
    void forget(const QUuid& id);

    bool operator==(const SyncLedger&) const = default;

    // {"agreed": [id, version, id, version, ...], "cursor": n}; both keys required.
    static const JsonRecord<SyncLedger>& jsonRecord();
};
