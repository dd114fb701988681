#pragma once

#include "OrvalinCore/Sync/SyncTransport.h"

#include <QSet>

#include <optional>
#include <vector>

// A route held in the test: pulls hand out `pulled`, pushes are recorded and
// answered at once. By default every pushed id is accepted and the cursor moves
// on by their number; `refused` ids are rejected, `alsoAccepted` are named as
// accepted on top, and a set failure ends the call.
class FakeSyncTransport final : public SyncTransport {
public:
    Pulled pulled;
    QSet<QUuid> refused;
    std::vector<QUuid> alsoAccepted;
    // Replaces the moved-on cursor of a push.
    std::optional<qint64> pushCursor;
    std::optional<SyncFailure> pullFailure;
    std::optional<SyncFailure> pushFailure;

    std::vector<qint64> pulls;
    std::vector<std::vector<SyncEnvelope>> pushes;

    void pull(qint64 since, PullDone done) override
    {
        pulls.push_back(since);
        if (pullFailure)
            return done(*pullFailure);
        done(pulled);
    }

    void push(std::vector<SyncEnvelope> envelopes, PushDone done) override
    {
        pushes.push_back(envelopes);
        if (pushFailure)
            return done(*pushFailure);
        Pushed reply;
        for (const SyncEnvelope& envelope : envelopes)
            (refused.contains(envelope.id) ? reply.rejected : reply.accepted).push_back(envelope.id);
        reply.accepted.insert(reply.accepted.end(), alsoAccepted.begin(), alsoAccepted.end());
        m_cursor += static_cast<qint64>(reply.accepted.size());
        reply.cursor = pushCursor.value_or(m_cursor);
        done(reply);
    }

    // Where the moved-on cursor starts.
    void startCursorAt(qint64 cursor) { m_cursor = cursor; }

private:
    qint64 m_cursor = 0;
};
