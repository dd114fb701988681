#pragma once

#include "Platform/ClickMonitor.h"

#include <map>
#include <vector>

// Keeps the live handlers and every install and removal; `click` plays a press
// anywhere on the screens.
class FakeClickMonitor final : public ClickMonitor {
public:
    enum class Call { installed, removed };

    std::map<Handle, Handler> live;
    std::vector<Call> calls;
    // Plays a system that cannot watch presses.
    bool unavailable = false;

    std::optional<Handle> install(Handler handler) override
    {
        if (unavailable)
            return std::nullopt;
        const Handle handle = m_next++;
        live[handle] = std::move(handler);
        calls.push_back(Call::installed);
        return handle;
    }
    void remove(Handle handle) override
    {
        if (live.erase(handle))
            calls.push_back(Call::removed);
    }

    void click(QPointF where)
    {
        const auto handlers = live;
        for (const auto& [handle, handler] : handlers)
            handler(where);
    }

private:
    Handle m_next = 1;
};
