#pragma once

#include "OrvalinCore/Sync/SyncCoder.h"
#include "OrvalinCore/Sync/SyncEnvelope.h"
#include "OrvalinCore/Sync/SyncSealing.h"
#include "OrvalinCore/Sync/SyncTransport.h"
#include "OrvalinCore/Sync/Syncable.h"

#include <memory>

// A route's transport with the sealer of that route: turns typed records into
// envelopes and back. Payloads are the sync coder's bytes, written once per
// record, so a version computed here equals the one in the record's envelope.
class SyncEngine {
public:
    SyncEngine(std::shared_ptr<SyncTransport> transport, std::shared_ptr<const SyncSealing> box)
        : m_transport(std::move(transport)), m_box(std::move(box))
    {
    }

    const std::shared_ptr<SyncTransport>& transport() const { return m_transport; }
    const SyncSealing& box() const { return *m_box; }

    template <Syncable R>
    SyncSealingResult<SyncEnvelope> envelope(const R& record, const QString& kind) const
    {
        return SyncEnvelope::seal(kind, record, *m_box);
    }

    template <class R>
    QString version(const R& record) const
    {
        return m_box->version(SyncCoder::encode(record));
    }

    // The record, or nothing when the opened payload is no R; the box's error
    // when it cannot be opened.
    template <class R>
    SyncSealingResult<std::optional<R>> open(const SyncEnvelope& envelope) const
    {
        return envelope.template open<R>(*m_box);
    }

private:
    std::shared_ptr<SyncTransport> m_transport;
    std::shared_ptr<const SyncSealing> m_box;
};
