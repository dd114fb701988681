#pragma once

#include "OrvalinCore/Sync/SyncTransport.h"

#include <QSet>

#include <deque>
#include <functional>

#include <optional>
#include <vector>

// A route held in the test: pulls hand out `pulled`, pushes are recorded and
// answered at once, or when the test releases them while `holdsPushes` is on.
// By default every pushed id is accepted and the cursor moves on by their
// number; `refused` ids are rejected, `alsoAccepted` are named as accepted on
// top, and a set failure ends the call.
class FakeSyncTransport final : public SyncTransport {
public:
    Pulled pulled;
    QSet<QUuid> refused;
    std::vector<QUuid> alsoAccepted;
    // Replaces the moved-on cursor of a push.
    std::optional<qint64> pushCursor;
    std::optional<SyncFailure> pullFailure;
    std::optional<SyncFailure> pushFailure;

    bool holdsPushes = false;

    std::vector<qint64> pulls;
    std::vector<std::vector<SyncEnvelope>> pushes;
    // Answers of held pushes, oldest first.
    std::deque<std::function<void()>> held;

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
        if (holdsPushes) {
            held.push_back([this, envelopes = std::move(envelopes), done = std::move(done)]() mutable {
                answer(std::move(envelopes), std::move(done));
            });
            return;
        }
        answer(std::move(envelopes), std::move(done));
    }

    // Answers the oldest held push.
    void release()
    {
        auto next = std::move(held.front());
        held.pop_front();
        next();
    }

    // Where the moved-on cursor starts.
    void startCursorAt(qint64 cursor) { m_cursor = cursor; }

private:
    void answer(std::vector<SyncEnvelope> envelopes, PushDone done)
    {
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

    qint64 m_cursor = 0;
};
