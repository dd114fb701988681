/*
 * Words dates through ICU, converting locale, zone and strings between Qt and ICU at the edges.
 * resetTime picks a formatter by the window's span and falls back to Qt's short time when none can
 * be made. relative reduces the gap between two dates to one signed count and unit, lets ICU
 * phrase it, and returns an empty string if ICU fails.
 */
#include "OrvalinGlance/Usage/UsageDateText.h"

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cstdlib>
#include <memory>

namespace {

icu::Locale icuLocale(const QLocale& locale)
{
    return icu::Locale(locale.name().toUtf8().constData());
}

QString fromIcu(const icu::UnicodeString& text)
{
    // Both string types hold UTF-16, so the units are copied without conversion. The length is
    // passed because ICU's buffer need not end in a null.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

// Null means that no formatter could be made; the caller must check for it.
std::unique_ptr<icu::DateFormat> timeFormat(UsageWindow::Span span, const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    if (span == UsageWindow::Span::session) {
        std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale));
        return format;
    }
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return nullptr;
    // Full weekday, the locale's hour (with its day-period marker where it has one), minutes.
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(u"EEEEjmm"), status);
    // ICU calls do nothing once the status holds a failure, so the check below also covers
    // getBestPattern.
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        return nullptr;
    return format;
}

struct Amount {
    double count;
    URelativeDateTimeUnit unit;
};

// Whole calendar steps (years or months) from `from` towards `to` that do not pass it.
int wholeSteps(const QDateTime& from, const QDateTime& to, QDateTime (QDateTime::*add)(int) const)
{
    const int direction = to >= from ? 1 : -1;
    int steps = 0;
    // The bound ends the loop even if no step ever passes the target.
    while (steps < 100000) {
        // Counted from the start each time, not from the previous step, so a short month does not
        // shift later ones: from 31 January two months lead to 31 March, not 28 March.
        const QDateTime next = (from.*add)(direction * (steps + 1));
        if (direction > 0 ? next > to : next < to)
            break;
        ++steps;
    }
    return direction * steps;
}

Amount largestUnit(const QDateTime& date, const QDateTime& now)
{
    const qint64 seconds = now.secsTo(date);
    const qint64 magnitude = std::llabs(seconds);
    const qint64 days = magnitude / 86400;
    // The day count only admits a date to the calendar test. From 1 January to 31 December 2024 is
    // 365 days but no whole year, so it falls through and gives 11 months.
    if (days >= 365) {
        if (const int years = wholeSteps(now, date, &QDateTime::addYears))
            return {double(years), UDAT_REL_UNIT_YEAR};
    }
    // Likewise 30 days from 1 January make no whole month and end up as 4 weeks.
    if (days >= 28) {
        if (const int months = wholeSteps(now, date, &QDateTime::addMonths))
            return {double(months), UDAT_REL_UNIT_MONTH};
    }
    // The divisions work on the magnitude and the sign is put back after: 5400 seconds ago becomes
    // -1 hour.
    const double sign = seconds < 0 ? -1 : 1;
    if (days >= 7)
        return {sign * double(days / 7), UDAT_REL_UNIT_WEEK};
    if (days >= 1)
        return {sign * double(days), UDAT_REL_UNIT_DAY};
    if (magnitude >= 3600)
        return {sign * double(magnitude / 3600), UDAT_REL_UNIT_HOUR};
    if (magnitude >= 60)
        return {sign * double(magnitude / 60), UDAT_REL_UNIT_MINUTE};
    return {double(seconds), UDAT_REL_UNIT_SECOND};
}

} // namespace

QString UsageDateText::resetTime(const QDateTime& at, UsageWindow::Span span, const QLocale& locale,
                                 const QTimeZone& zone)
{
    const std::unique_ptr<icu::DateFormat> format = timeFormat(span, icuLocale(locale));
    if (!format)
        return locale.toString(at.toTimeZone(zone).time(), QLocale::ShortFormat);
    // The format takes ownership of the zone, so it must not be deleted here.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(toIcu(QString::fromUtf8(zone.id()))));
    icu::UnicodeString text;
    format->format(UDate(at.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

QString UsageDateText::relative(const QDateTime& date, const QDateTime& now, const QLocale& locale,
                                const QTimeZone& zone)
{
    // Both dates move to the same zone first, since whole months and years are stepped on its
    // calendar.
    const Amount amount = largestUnit(date.toTimeZone(zone), now.toTimeZone(zone));
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icuLocale(locale), status);
    icu::UnicodeString text;
    if (U_SUCCESS(status))
        formatter.formatNumeric(amount.count, amount.unit, text, status);
    return U_SUCCESS(status) ? fromIcu(text) : QString();
}
