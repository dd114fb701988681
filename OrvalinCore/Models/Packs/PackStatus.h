#pragma once

#include "OrvalinCore/Models/Packs/PackSubscription.h"
#include "OrvalinCore/Models/Packs/PackSummary.h"

#include <QString>

#include <optional>

// A catalogue row joined with the user's live subscription to that pack.
struct PackStatus {
    PackSummary pack;
    // Absent when the user does not follow the pack.
    std::optional<PackSubscription> subscription;

    const QString& id() const { return pack.id; }
    bool isInstalled() const { return subscription.has_value(); }
    // The short line under the pack; absent when it is not installed. A failed
    // check is shown even when an update is also pending.
    std::optional<QString> status() const;

    bool operator==(const PackStatus&) const = default;
};
