/*
 * Decides from the run count and the stored times when to ask for feedback, works out the usage
 * rate, and reads the record from JSON. The current time is passed in.
 */
#include "OrvalinCore/Models/Reports/UsageStats.h"

#include <algorithm>

namespace {
constexpr double secondsPerDay = 86'400;

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / 1000.0;
}
} // namespace

bool UsageStats::shouldAskForFeedback(const QDateTime& now) const
{
    if (hasGivenFeedback || executions < executionsBeforeAsking)
        return false;
    if (!lastPromptedForFeedback)
        return true;
    // Asking resumes at exactly ninety days. A last prompt that lies in the future gives a
    // negative span, so the answer is no.
    return secondsBetween(*lastPromptedForFeedback, now) >= askAgainAfter;
}

double UsageStats::executionsPerDay(const QDateTime& now) const
{
    // The floor of one day avoids dividing by zero or by a negative span: 30 runs in 12 hours
    // count as 30 a day, and 30 in ten days as 3.
    const double days = std::max(secondsBetween(firstLaunch, now) / secondsPerDay, 1.0);
    return double(executions) / days;
}

std::optional<UsageStats> UsageStats::decode(const QByteArray& json, const QDateTime& readAt)
{
    const auto document = JsonDocument::parse(json);
    if (!document)
        return std::nullopt;
    UsageStats stats;
    // Must be set before the read, which leaves the member as it is when the key is missing.
    stats.firstLaunch = readAt;
    if (!jsonRecord().read(document->root(), stats))
        return std::nullopt;
    return stats;
}

const JsonRecord<UsageStats>& UsageStats::jsonRecord()
{
    using Presence = JsonRecord<UsageStats>::Presence;
    static const JsonRecord<UsageStats> record = JsonRecord<UsageStats>()
        .field("executions", &UsageStats::executions, Presence::defaulted)
        .field("firstLaunch", &UsageStats::firstLaunch, Presence::defaulted)
        .field("lastPromptedForFeedback", &UsageStats::lastPromptedForFeedback)
        .field("hasGivenFeedback", &UsageStats::hasGivenFeedback, Presence::defaulted);
    return record;
}
