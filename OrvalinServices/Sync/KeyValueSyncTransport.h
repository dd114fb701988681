#pragma once

#include "OrvalinCore/Sync/SyncTransport.h"
#include "Platform/SharedKeyValueStore.h"

#include <memory>

// The sync route through the user's shared folder (a key-value store the
// user's own file-sync tool carries): each record is one value under
// "vanel.record." and its id. Nothing orders the computers' writes: the tool
// carries files late, partly and in any order, so every pull reads every
// record present and the route keeps no cursor. Each value also carries the
// record's clock, which tells a later change from a stale copy or a change
// made apart. A value is replaced only by a higher revision. Calls answer
// before they return; a value that cannot be read is handed back as unread,
// and only a push that the counter has no numbers left for fails.
class KeyValueSyncTransport final : public SyncTransport {
public:
    static const QString recordPrefix;
    // The counter the app's earlier versions number writes by; still written
    // so that they go on reading the folder.
    static const QString sequenceKey;
    // The counter never goes beyond this: every reader of the folder must be
    // able to count on from it. A counter written beyond it reads as it.
    static constexpr qint64 maximumSequence = (qint64(1) << 53) - 1;

    explicit KeyValueSyncTransport(std::shared_ptr<SharedKeyValueStore> store);

    // Every record present, oldest change first, whatever `since` says; the
    // cursor is always 0.
    void pull(qint64 since, PullDone done) override;
    // Accepts an envelope whose revision is above the stored one; rejects the
    // others. The cursor is always 0. Writes nothing and fails, saying so,
    // when the counter has too few numbers left for the records it would take.
    void push(std::vector<SyncEnvelope> envelopes, PushDone done) override;

    static QString recordKey(const QUuid& id);
    // Why a push wrote nothing at the counter's end.
    static QString counterAtItsEndMessage();

private:
    qint64 sequence() const;

    std::shared_ptr<SharedKeyValueStore> m_store;
};
