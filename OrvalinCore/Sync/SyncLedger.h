#pragma once

#include "OrvalinCore/Support/JsonRecord.h"
#include "OrvalinCore/Sync/SyncClock.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

// Version tags by record id.
using SyncVersions = QHash<QUuid, QString>;

// The tag `versions` holds for `id`, if any.
std::optional<QString> versionIn(const SyncVersions& versions, const QUuid& id);

// What this device and a route held in common for one record.
struct SyncAgreement {
    QString version;
    // The record's revision then; unknown in ledgers written before it was kept.
    std::optional<qint64> revision;
    // Its clock then, on the route that keeps clocks.
    SyncClock clock;

    bool operator==(const SyncAgreement&) const = default;
};

// A record a route sent that could not be read, kept so that it is not passed
// over for good: it is tried again on every run.
struct SyncSetAside {
    // What its envelope says it is, as far as that could be read.
    QString kind;
    std::optional<QUuid> id;
    // The envelope as it came.
    QByteArray raw;

    bool operator==(const SyncSetAside&) const = default;
    static const JsonRecord<SyncSetAside>& jsonRecord();
};

// What this device and one sync route last held in common: per record id the
// version tag both had (with the record's revision and clock then), and the
// route's cursor after the last pull. A missing or unreadable ledger is the
// empty one.
struct SyncLedger {
    // Kept beyond this many, the oldest records set aside go first.
    static constexpr std::size_t maximumSetAside = 200;
    // A record set aside whose envelope is larger is noted without it.
    static constexpr qsizetype maximumSetAsideSize = 64 * 1024;
    // Versions agreed before the current one, kept per record.
    static constexpr std::size_t maximumEarlier = 8;

    SyncVersions agreed;
    QHash<QUuid, qint64> revisions;
    QHash<QUuid, SyncClock> clocks;
    // Per record, the versions this device held in common with the route
    // before the current agreement (or met beside a later one), oldest first:
    // a route that hands one back is repeating an old write.
    QHash<QUuid, std::vector<QString>> earlier;
    // Records of which the route held a version changed apart from the
    // agreed one, not agreed since: where the route's copy goes from there
    // cannot be told from a change made on the agreed one.
    QSet<QUuid> metApart;
    qint64 cursor = 0;
    // The server route: the tag of the recovery code whose records these are.
    std::optional<QString> keyCheck;
    // The sync folder: this computer's name in record clocks.
    std::optional<QUuid> computer;
    std::vector<SyncSetAside> setAside;

    std::optional<QString> version(const QUuid& id) const;
    std::optional<SyncAgreement> agreement(const QUuid& id) const;
    // A version agreed replaces the one before, which is kept as earlier.
    void agree(const QUuid& id, const QString& version);
    void agree(const QUuid& id, const SyncAgreement& agreement);
    // The version is older than one the route holds, though never agreed here.
    void noteEarlier(const QUuid& id, const QString& version);
    // This device held the version with the route, now or before.
    bool held(const QUuid& id, const QString& version) const;
    // Puts back everything `before` knew of `id`.
    void restore(const QUuid& id, const SyncLedger& before);
    void forget(const QUuid& id);

    bool operator==(const SyncLedger&) const = default;

    // {"agreed": [id, version, ...], "cursor": n} required; "revisions": [id, n,
    // ...], "clocks": [id, {clock}, ...], "earlier": [id, [version, ...], ...],
    // "metApart": [id, ...], "keyCheck", "computer" and "setAside" when there
    // is something to keep.
    static const JsonRecord<SyncLedger>& jsonRecord();
};
