#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The one date form of store files and of both sync routes: ISO-8601 internet
// date-time in UTC to the whole second, "2026-01-01T00:00:00Z".
class IsoDate {
public:
    // Writes in UTC and drops any fraction of a second.
    static QString format(const QDateTime& date);
    // The years the form can hold.
    static constexpr int firstYear = 1;
    static constexpr int lastYear = 9999;

    // Accepts "YYYY-MM-DDTHH:MM:SS" followed by "Z" or a "+HH:MM"/"-HH:MM" offset;
    // a fraction of a second, any other form, or a moment whose UTC form falls
    // outside the years above gives nothing.
    static std::optional<QDateTime> parse(QStringView text);
    // The same instant without its fraction of a second, in UTC.
    static QDateTime wholeSeconds(const QDateTime& date);
    // Seconds since 1970-01-01T00:00:00Z, as a UTC date.
    static QDateTime fromSecondsSinceEpoch(qint64 seconds);
};
