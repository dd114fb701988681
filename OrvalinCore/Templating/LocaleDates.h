#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <memory>
#include <mutex>

// The long date and the short time of a locale, written the way the locale's
// own data writes them, in the locale's usual calendar. Qt's patterns fall short
// here: some use letters Qt cannot format (the day period of Traditional
// Chinese), and Qt's long date carries the weekday with words tied to it.
class LocaleDates {
public:
    explicit LocaleDates(const QLocale& locale);
    ~LocaleDates();
    LocaleDates(const LocaleDates&) = delete;
    LocaleDates& operator=(const LocaleDates&) = delete;

    // Made once for the system's locale and shared, because making the
    // formatters is costly.
    static std::shared_ptr<const LocaleDates> system();
    // The shared one for the system's locale, a new one for any other.
    static std::shared_ptr<const LocaleDates> of(const QLocale& locale);

    // Both take the day and time as a wall clock shows them: no zone applies.
    // "March 5, 2025" in American English, no weekday.
    QString longDate(const QDate& date) const;
    // "3:07 PM" in American English.
    QString shortTime(const QTime& time) const;

private:
    struct Formats;
    const Formats& formats() const;

    QLocale m_locale;
    // Made at the first date or time asked for: loading the locale's data
    // takes tens of milliseconds that the app's start need not wait for.
    mutable std::once_flag m_made;
    mutable std::unique_ptr<const Formats> m_formats;
};
