#pragma once

#include "Platform/AppActivator.h"

#include <functional>
#include <utility>
#include <vector>

// Records every activation; `accepts` says how it answers, `onActivate` lets
// a test bring the window forward as a window manager would.
class FakeAppActivator final : public AppActivator {
public:
    struct Request {
        qint32 pid;
        quint64 window;
        bool operator==(const Request&) const = default;
    };
    std::vector<Request> requests;
    bool accepts = true;
    std::function<void(const Request&)> onActivate;

    bool activate(qint32 pid, quint64 window) override
    {
        requests.push_back({pid, window});
        if (accepts && onActivate)
            onActivate(requests.back());
        return accepts;
    }
};
