/*
 * Formats dates and times through ICU. The QLocale is turned into an ICU locale, from which both
 * formatters are made together on first use. Each call then packs its date or time into a UTC
 * moment and formats it in UTC, so the fields come out as they went in.
 */
#include "OrvalinCore/Templating/LocaleDates.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace {

icu::Locale icuLocale(const QLocale& locale)
{
    // Qt leaves out the script and region that go without saying ("pt" for
    // Brazilian Portuguese, "zh-TW" for Traditional Chinese); ICU fills in the same.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale converted =
        icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    // A tag ICU cannot convert falls back to the root locale, so formatting goes on with generic
    // data.
    return U_SUCCESS(status) ? converted : icu::Locale::getRoot();
}

std::unique_ptr<icu::DateFormat> formatter(icu::DateFormat* made)
{
    // ICU hands over a raw pointer that the caller must delete, and it may be null; a null is
    // passed on and becomes an empty text in format().
    std::unique_ptr<icu::DateFormat> owned(made);
    // Wall-clock values are handed over as if in UTC, so no zone can shift them.
    if (owned)
        owned->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    return owned;
}

UDate wallClock(const QDate& date, const QTime& time)
{
    // UDate is a double counting milliseconds from the same 1970 epoch as Qt, so a cast is enough.
    return static_cast<UDate>(QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch());
}

QString format(const icu::DateFormat* formatter, UDate moment)
{
    if (!formatter)
        return {};
    icu::UnicodeString text;
    formatter->format(moment, text);
    // Both string types hold UTF-16, so the units are copied unchanged; the length is given
    // because the buffer need not end in a null.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

struct LocaleDates::Formats {
    std::unique_ptr<icu::DateFormat> date;
    std::unique_ptr<icu::DateFormat> time;
};

LocaleDates::LocaleDates(const QLocale& locale)
    : m_locale(locale)
{
}

// Defaulted here because the unique_ptr needs the complete Formats to delete it.
LocaleDates::~LocaleDates() = default;

std::shared_ptr<const LocaleDates> LocaleDates::system()
{
    static const std::shared_ptr<const LocaleDates> shared =
        std::make_shared<const LocaleDates>(QLocale::system());
    return shared;
}

std::shared_ptr<const LocaleDates> LocaleDates::of(const QLocale& locale)
{
    if (locale == QLocale::system())
        return system();
    return std::make_shared<const LocaleDates>(locale);
}

const LocaleDates::Formats& LocaleDates::formats() const
{
    // One caller builds both formatters while any concurrent caller waits for them.
    std::call_once(m_made, [this] {
        const icu::Locale target = icuLocale(m_locale);
        m_formats.reset(new Formats{
            formatter(icu::DateFormat::createDateInstance(icu::DateFormat::kLong, target)),
            formatter(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, target))});
    });
    return *m_formats;
}

QString LocaleDates::longDate(const QDate& date) const
{
    // Noon merely fills the time part, which the long date does not show.
    return format(formats().date.get(), wallClock(date, QTime(12, 0)));
}

QString LocaleDates::shortTime(const QTime& time) const
{
    return format(formats().time.get(), wallClock(QDate(2000, 1, 1), time));
}
