#pragma once

#include "Platform/DesktopNotifications.h"

#include <vector>

// Keeps every notification it was asked to show, in order.
class FakeDesktopNotifications final : public DesktopNotifications {
public:
    struct Shown {
        QString summary;
        QString body;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;

    void notify(const QString& summary, const QString& body) override { shown.push_back({summary, body}); }
};
