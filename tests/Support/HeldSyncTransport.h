#pragma once

#include "OrvalinCore/Sync/SyncTransport.h"

// A route whose pull waits until the test answers it; pushes are taken at once.
class HeldSyncTransport final : public SyncTransport {
public:
    PullDone held;
    int pulls = 0;

    void pull(qint64, PullDone done) override
    {
        ++pulls;
        held = std::move(done);
    }
    void push(std::vector<SyncEnvelope>, PushDone done) override { done(Pushed{}); }
};
