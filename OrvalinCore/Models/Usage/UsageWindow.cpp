/*
 * Measures a plan window's use against the time that has passed in it. pace() works back from the
 * reset time to the elapsed share, and isOverPace() compares percentUsed with that.
 */
#include "OrvalinCore/Models/Usage/UsageWindow.h"

#include <cmath>

UsageWindow::UsageWindow(Span span_, double percentUsed_, std::optional<QDateTime> resetsAt_)
    : span(span_), percentUsed(clampedPercent(percentUsed_)), resetsAt(std::move(resetsAt_))
{
}

double UsageWindow::clampedPercent(double percent)
{
    // NaN fails every ordered comparison, so without its own test it would pass through unchanged.
    if (std::isnan(percent) || percent < 0)
        return 0;
    return percent > 100 ? 100 : percent;
}

double UsageWindow::length(Span span)
{
    return span == Span::session ? 18000.0 : 604800.0;
}

std::optional<double> UsageWindow::pace(const QDateTime& now) const
{
    if (!resetsAt)
        return std::nullopt;
    const double secondsLeft = static_cast<double>(now.msecsTo(*resetsAt)) / 1000.0;
    // With 4500 of 18000 seconds left, 1 - 0.25 gives 75 percent. A reset already past would
    // exceed 100 and is clamped.
    return clampedPercent((1.0 - secondsLeft / length()) * 100.0);
}

bool UsageWindow::isOverPace(const QDateTime& now) const
{
    const auto elapsed = pace(now);
    // Without a reset time the answer is false. At a pace of 50, 50.5 is not yet over.
    return elapsed && percentUsed > *elapsed + 0.5;
}

const JsonRecord<UsageWindow>& UsageWindow::jsonRecord()
{
    static const JsonRecord<UsageWindow> record = JsonRecord<UsageWindow>()
        .field("span", &UsageWindow::span)
        .field("percentUsed", &UsageWindow::percentUsed)
        .field("resetsAt", &UsageWindow::resetsAt);
    return record;
}
