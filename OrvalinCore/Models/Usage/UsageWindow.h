#pragma once

#include "OrvalinCore/Support/JsonRecord.h"

#include <QDateTime>

#include <optional>

// One metered window of an AI service's plan.
struct UsageWindow {
    // A rolling five-hour window, or a seven-day one.
    enum class Span { session, week };

    Span span = Span::session;
    // Share of the window's allowance already used, in percent.
    double percentUsed = 0;
    // When the window starts over; absent when the service did not say.
    std::optional<QDateTime> resetsAt;

    UsageWindow() = default;
    // Clamps the percentage into 0...100 (not a number gives 0).
    UsageWindow(Span span, double percentUsed, std::optional<QDateTime> resetsAt = std::nullopt);

    // Into 0...100; below 0 or not a number gives 0.
    static double clampedPercent(double percent);
    static double length(Span span);

    // The window's length in seconds.
    double length() const { return length(span); }
    // How far through the window `now` lies, in percent; none without a reset time.
    std::optional<double> pace(const QDateTime& now) const;
    // More of the allowance used than the elapsed time justifies, with half a
    // point of slack.
    bool isOverPace(const QDateTime& now) const;

    bool operator==(const UsageWindow&) const = default;

    // The reader keeps the stored percentage as written, unclamped.
    static const JsonRecord<UsageWindow>& jsonRecord();
};

template <>
struct EnumTraits<UsageWindow::Span> {
    static constexpr std::array cases{
        std::pair{UsageWindow::Span::session, "session"},
        std::pair{UsageWindow::Span::week, "week"},
    };
};
