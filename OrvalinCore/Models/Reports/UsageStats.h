#pragma once

#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>

#include <optional>

// How much the app is used on this computer, and when to ask for feedback.
// Kept in usage.json; it does not sync.
struct UsageStats {
    qint64 executions = 0;
    // A record read without one was made when it was read.
    QDateTime firstLaunch = Clock::system().now();
    std::optional<QDateTime> lastPromptedForFeedback;
    bool hasGivenFeedback = false;

    static constexpr qint64 executionsBeforeAsking = 50;
    // Ninety days.
    static constexpr double askAgainAfter = 7'776'000;

    bool shouldAskForFeedback(const QDateTime& now) const;
    // Runs per day since the first launch; the first day counts as a whole day.
    double executionsPerDay(const QDateTime& now) const;

    // Reads usage.json; a missing "firstLaunch" becomes `readAt`.
    static std::optional<UsageStats> decode(const QByteArray& json, const QDateTime& readAt);

    bool operator==(const UsageStats&) const = default;

    static const JsonRecord<UsageStats>& jsonRecord();
};
