#pragma once

#include "OrvalinCore/Models/Reports/CrashReport.h"

#include <QString>

#include <optional>

// Leaves a short plain-text record when the app dies of a fatal signal or an
// uncaught exception (the last-crash file in the app's own folder), and at the
// next launch turns it into a report that the app offers once.
class CrashReporter {
public:
    CrashReporter() = delete;

    // The fatal signals caught, in order.
    static const int handledSignals[6];
    static constexpr int maximumFrames = 64;

    // First thing at launch; later calls in the same process do nothing.
    static void install();
    static QString reportPath();

    // The file's whole text; nothing when it is missing, unreadable, not
    // UTF-8 or empty.
    static std::optional<QString> pendingReport();
    // Reads and deletes the file; nothing when no crash was recorded.
    static std::optional<CrashReport> takeCrashReport(const QString& platform, const QString& appVersion,
                                                      const QString& build, const QString& system);
    // The record's text turned into a report; nothing for an empty first line.
    static std::optional<CrashReport> parse(const QString& text, const QDateTime& occurredAt);
    static QString systemDescription();
    static QString signalName(int number);
};
