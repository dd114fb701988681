#pragma once

#include "OrvalinCore/Models/Usage/UsageWindow.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

// Dates of the usage displays in the user's locale, through ICU where Qt has
// no equal: a time by the locale's own pattern for a set of fields, and a
// relative time ("2 hours ago").
class UsageDateText {
public:
    UsageDateText() = delete;

    // When a window resets: the weekday and time for the weekly window, the
    // short time alone for the session window.
    static QString resetTime(const QDateTime& at, UsageWindow::Span span, const QLocale& locale = QLocale(),
                             const QTimeZone& zone = QTimeZone::systemTimeZone());

    // `date` described relative to `now` in the largest whole unit, from
    // seconds to years.
    static QString relative(const QDateTime& date, const QDateTime& now, const QLocale& locale = QLocale(),
                            const QTimeZone& zone = QTimeZone::systemTimeZone());
};
