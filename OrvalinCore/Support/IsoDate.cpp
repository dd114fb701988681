/*
 * Turns instants into fixed-width UTC text and back, to the whole second. Writing floors the
 * instant to seconds, splits it into a day number and a time of day, and finds year, month and day
 * by integer arithmetic alone. Reading checks length and separators before any digits, lets QDate
 * and QTime judge the fields, then removes the offset to reach UTC.
 */
#include "OrvalinCore/Support/IsoDate.h"

#include <cstdio>

namespace {
// Clears ok on a non-digit but does not set it on success, so a caller starts it true, passes it
// through several calls and tests it once. The range must lie inside the text.
int digits(QStringView text, qsizetype from, qsizetype count, bool* ok)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9') {
            *ok = false;
            return 0;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}
} // namespace

namespace {
// Whole seconds, rounded down: the fields the date shows, also before 1970.
qint64 flooredSeconds(const QDateTime& date)
{
    const qint64 milliseconds = date.toMSecsSinceEpoch();
    // Division truncates toward zero, so a negative remainder takes one more off: -1500 ms gives
    // -1 - 1 = -2.
    return milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
}

// Needs a value from 0 to 99 and returns the place after the two characters, so that calls chain.
char* twoDigits(char* out, int value)
{
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}
} // namespace

// Written by hand: stores of thousands of records write three dates each, and
// going through QDate and QTime for every one showed in profiles.
QString IsoDate::format(const QDateTime& date)
{
    const qint64 seconds = flooredSeconds(date);
    // Floored as well, so that the time of day stays within 0 to 86399: second -1 is day -1 at
    // 86399, or 23:59:59.
    const qint64 days = seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0);
    const qint64 ofDay = seconds - days * 86400;
    // Days to the civil date (proleptic Gregorian), counted in 400-year eras from 0000-03-01.
    const qint64 shifted = days + 719468;
    const qint64 era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const qint64 ofEra = shifted - era * 146097;
    // Takes the leap days out before dividing by 365. 1970-01-01 has ofEra 135080, so (135080 - 92
    // + 3 - 0) / 365 = 369.
    const qint64 yearOfEra = (ofEra - ofEra / 1460 + ofEra / 36524 - ofEra / 146096) / 365;
    const qint64 ofYear = ofEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Counting from March puts the leap day last, and the first five months then span 153 days, as
    // do the next five: ofYear 306 gives 1532 / 153 = 10, January.
    const qint64 monthFromMarch = (5 * ofYear + 2) / 153;
    const int day = static_cast<int>(ofYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    // January and February still count to the March-based year before, hence the 1: 369 + 4 * 400
    // + 1 = 1970.
    const qint64 year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 0 || year > 9999) {
        // Outside the form: written as before, and refused when read.
        char text[48];
        std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(year),
                      month, day, static_cast<int>(ofDay / 3600), static_cast<int>(ofDay / 60 % 60),
                      static_cast<int>(ofDay % 60));
        return QString::fromLatin1(text);
    }
    // Exactly the 20 characters of the form with no terminator, so the size must be passed on
    // below.
    char text[20];
    char* at = twoDigits(text, static_cast<int>(year / 100));
    at = twoDigits(at, static_cast<int>(year % 100));
    *at++ = '-';
    at = twoDigits(at, month);
    *at++ = '-';
    at = twoDigits(at, day);
    *at++ = 'T';
    at = twoDigits(at, static_cast<int>(ofDay / 3600));
    *at++ = ':';
    at = twoDigits(at, static_cast<int>(ofDay / 60 % 60));
    *at++ = ':';
    at = twoDigits(at, static_cast<int>(ofDay % 60));
    *at = 'Z';
    return QString::fromLatin1(text, sizeof text);
}

QDateTime IsoDate::wholeSeconds(const QDateTime& date)
{
    return QDateTime::fromSecsSinceEpoch(flooredSeconds(date), Qt::UTC);
}

QDateTime IsoDate::fromSecondsSinceEpoch(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

std::optional<QDateTime> IsoDate::parse(QStringView text)
{
    // 2026-01-01T00:00:00Z or 2026-01-01T00:00:00+01:00
    if (text.size() != 20 && text.size() != 25)
        return std::nullopt;
    if (text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':'
        || text[16] != u':')
        return std::nullopt;
    bool ok = true;
    const int year = digits(text, 0, 4, &ok);
    const int month = digits(text, 5, 2, &ok);
    const int day = digits(text, 8, 2, &ok);
    const int hour = digits(text, 11, 2, &ok);
    const int minute = digits(text, 14, 2, &ok);
    const int second = digits(text, 17, 2, &ok);
    if (!ok)
        return std::nullopt;
    int offsetSeconds = 0;
    if (text.size() == 20) {
        if (text[19] != u'Z')
            return std::nullopt;
    } else {
        const QChar sign = text[19];
        if ((sign != u'+' && sign != u'-') || text[22] != u':')
            return std::nullopt;
        const int offsetHours = digits(text, 20, 2, &ok);
        const int offsetMinutes = digits(text, 23, 2, &ok);
        if (!ok || offsetHours > 23 || offsetMinutes > 59)
            return std::nullopt;
        offsetSeconds = (offsetHours * 3600 + offsetMinutes * 60) * (sign == u'-' ? -1 : 1);
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // 00:00:00+01:00 is ahead of UTC, so its 3600 seconds are subtracted, giving 23:00:00 of the
    // day before.
    const QDateTime utc = QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
    // An offset can carry a date past the years of the form; it could be read
    // but never written back in a form that reads.
    if (utc.date().year() < firstYear || utc.date().year() > lastYear)
        return std::nullopt;
    return utc;
}
