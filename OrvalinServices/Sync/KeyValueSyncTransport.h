#pragma once

#include "OrvalinCore/Sync/SyncTransport.h"
#include "Platform/SharedKeyValueStore.h"

#include <memory>

// The sync route through the user's shared key-value store: each record is one
// value under "vanel.record." and its id, stamped with a sequence number from
// the counter "vanel.sequence"; the cursor is that number. No server decides
// anything: a value is replaced only by a higher revision, and every pull reads
// the whole store. Calls answer before they return and never fail: a value that
// cannot be read counts as absent.
class KeyValueSyncTransport final : public SyncTransport {
public:
    static const QString recordPrefix;
    static const QString sequenceKey;

    explicit KeyValueSyncTransport(std::shared_ptr<SharedKeyValueStore> store);

    // Everything after `since`, oldest change first, in one pull.
    void pull(qint64 since, PullDone done) override;
    // Accepts an envelope whose revision is above the stored one, giving it the
    // next sequence number; rejects the others.
    void push(std::vector<SyncEnvelope> envelopes, PushDone done) override;

    static QString recordKey(const QUuid& id);

private:
    qint64 sequence() const;

    std::shared_ptr<SharedKeyValueStore> m_store;
};
