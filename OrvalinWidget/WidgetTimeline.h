#pragma once

#include "OrvalinWidget/WidgetEntry.h"

#include <QDateTime>

#include <optional>
#include <vector>

// The entries the widget shows, in date order, and when to ask for a fresh
// timeline: at `reloadAt`, or never until someone asks for a reload.
struct WidgetTimeline {
    std::vector<WidgetEntry> entries;
    std::optional<QDateTime> reloadAt;

    bool operator==(const WidgetTimeline&) const = default;
};
