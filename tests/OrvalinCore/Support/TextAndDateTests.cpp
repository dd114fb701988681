/*
 * Pins the text forms of dates and UUIDs and the splitting of text into user-perceived characters.
 * Dates are parsed from one strict form and written in UTC with whole seconds, so a date that was
 * read can be written and read again to the same instant. The formatter is also compared with Qt's
 * own output over many calendar dates. The UUID and text tests stand apart from the dates and
 * share no state with them.
 */
#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Support/JsonCodec.h"
#include "OrvalinCore/Support/UnicodeText.h"

#include <gtest/gtest.h>

namespace {

TEST(IsoDateTest, ParsesOnlyTheInternetDateTimeForm)
{
    struct Case {
        const char* text;
        std::optional<qint64> seconds;
    };
    // The first three rows name one instant: 01:30 at +01:30 and 23:00 the day before at -01:00
    // are both midnight UTC. A fraction, a space for the T, a missing offset, a day the month
    // lacks and hour 24 are each refused.
    const Case cases[] = {
        {"2026-01-01T00:00:00Z", 1767225600},
        {"2026-01-01T01:30:00+01:30", 1767225600},
        {"2025-12-31T23:00:00-01:00", 1767225600},
        {"2026-01-01T00:00:00.5Z", std::nullopt},
        {"2026-01-01 00:00:00Z", std::nullopt},
        {"2026-01-01T00:00:00", std::nullopt},
        {"2026-02-30T00:00:00Z", std::nullopt},
        {"2026-01-01T24:00:00Z", std::nullopt},
        {"1767225600", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto date = IsoDate::parse(QString::fromLatin1(c.text));
        ASSERT_EQ(date.has_value(), c.seconds.has_value());
        if (date) {
            EXPECT_EQ(date->toSecsSinceEpoch(), *c.seconds);
        }
    }
}

// A date is read only when its UTC form is a year the form can write back, so
// that whatever is read can be written and read again.
TEST(IsoDateTest, RefusesADateWhoseUtcFormFallsOutsideTheYearsOfTheForm)
{
    struct Case {
        const char* text;
        const char* writtenBack;
    };
    // The offset is subtracted before the year is judged. 00:30 at +01:00 on the first day of year
    // 1 is 23:30 UTC in the year before, so it is refused; 23:30 at -00:29 is 23:59 UTC and still
    // fits, while -00:30 reaches midnight of year 10000.
    const Case cases[] = {
        {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
        {"0001-01-01T00:30:00+00:30", "0001-01-01T00:00:00Z"},
        {"0001-01-01T00:30:00+01:00", nullptr},
        {"0001-01-01T00:00:00+00:01", nullptr},
        {"0000-12-31T23:00:00-01:00", nullptr},
        {"9999-12-31T23:59:59Z", "9999-12-31T23:59:59Z"},
        {"9999-12-31T23:30:00-00:29", "9999-12-31T23:59:00Z"},
        {"9999-12-31T23:30:00-00:30", nullptr},
        {"9999-12-31T23:59:59-23:59", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto date = IsoDate::parse(QString::fromLatin1(c.text));
        ASSERT_EQ(date.has_value(), c.writtenBack != nullptr);
        if (!date)
            continue;
        const QString written = IsoDate::format(*date);
        EXPECT_EQ(written, QString::fromLatin1(c.writtenBack));
        EXPECT_EQ(IsoDate::parse(written), date);
    }
}

TEST(IsoDateTest, WritesUtcAndDropsTheFraction)
{
    // The fraction is cut, not rounded: 999 milliseconds do not move the second on. The same
    // instant held at an offset of one hour must give the same UTC text.
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1767225600999, Qt::UTC);
    EXPECT_EQ(IsoDate::format(date), QStringLiteral("2026-01-01T00:00:00Z"));
    EXPECT_EQ(IsoDate::format(date.toOffsetFromUtc(3600)), QStringLiteral("2026-01-01T00:00:00Z"));
}

// The hand-written formatter against Qt's own calendar, whose ISO form also
// shows the whole seconds of the date rounded down.
TEST(IsoDateTest, FormatsAsQtDoesOverYearsMonthsAndFractions)
{
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
    };
    // The rows cover leap days, including century years that have one (1600, 2000) and ones that
    // don't (1700, 1900), years needing leading zeros, and times before 1970.
    // 1969-12-31T23:59:59.999 is -1 millisecond from the epoch; division that truncates towards
    // zero would turn it into 1970.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},          {4, 2, 29, 12, 0, 0, 0},       {99, 12, 31, 23, 59, 59, 999},
        {400, 2, 29, 6, 7, 8, 9},       {999, 3, 1, 0, 0, 1, 500},     {1000, 1, 1, 0, 0, 0, 0},
        {1600, 2, 29, 23, 59, 59, 0},   {1700, 3, 1, 0, 0, 0, 0},      {1900, 2, 28, 12, 30, 45, 1},
        {1969, 12, 31, 23, 59, 59, 1},  {1969, 12, 31, 23, 59, 59, 999}, {1970, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 999},     {2000, 2, 29, 0, 0, 0, 0},     {2000, 12, 31, 23, 59, 59, 0},
        {2024, 2, 29, 13, 14, 15, 16},  {2025, 3, 1, 0, 0, 0, 0},      {2026, 1, 1, 0, 0, 0, 999},
        {2100, 2, 28, 23, 59, 59, 999}, {2400, 2, 29, 1, 2, 3, 4},     {9999, 12, 31, 23, 59, 59, 999},
    };
    for (const Case& c : cases) {
        const QDateTime date(QDate(c.year, c.month, c.day),
                             QTime(c.hour, c.minute, c.second, c.millisecond), Qt::UTC);
        SCOPED_TRACE(date.toString(Qt::ISODateWithMs).toStdString());
        ASSERT_TRUE(date.isValid());
        EXPECT_EQ(IsoDate::format(date), date.toString(Qt::ISODate));
        EXPECT_EQ(IsoDate::format(date.toOffsetFromUtc(-5 * 3600)), date.toString(Qt::ISODate));
        // The final Z is taken off so that zero milliseconds can be put before it.
        EXPECT_EQ(IsoDate::wholeSeconds(date).toString(Qt::ISODateWithMs),
                  date.toString(Qt::ISODate).chopped(1) + QStringLiteral(".000Z"));
    }
}

TEST(UuidCodecTest, WritesUpperCaseAndReadsEitherCase)
{
    const auto id = JsonCodec<QUuid>::parse(u"2fa37340-4f2c-4f2c-b9ce-0f97732589de");
    ASSERT_TRUE(id);
    EXPECT_EQ(JsonCodec<QUuid>::text(*id), QStringLiteral("2FA37340-4F2C-4F2C-B9CE-0F97732589DE"));
    // QUuid itself reads the braced form, so the codec has to refuse it. The all-zero UUID is a
    // null QUuid yet valid text, so a null check cannot stand for a failed parse.
    EXPECT_FALSE(JsonCodec<QUuid>::parse(u"{2fa37340-4f2c-4f2c-b9ce-0f97732589de}"));
    EXPECT_FALSE(JsonCodec<QUuid>::parse(u"2fa37340-4f2c-4f2c-b9ce-0f97732589dz"));
    EXPECT_TRUE(JsonCodec<QUuid>::parse(u"00000000-0000-0000-0000-000000000000"));
}

TEST(UnicodeTextTest, CountsAndCutsUserPerceivedCharacters)
{
    // Three emoji joined by two zero-width joiners: eight UTF-16 code units that count as one
    // character.
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80"
                                             "\x8D\xF0\x9F\x91\xA7");
    const QString decomposed = QStringLiteral("e\u0301");
    const QString text = family + decomposed + QStringLiteral("x");
    EXPECT_EQ(UnicodeText::characterCount(text), 3);
    EXPECT_EQ(UnicodeText::prefix(text, 2), family + decomposed);
    // A limit beyond the end returns the whole text.
    EXPECT_EQ(UnicodeText::prefix(text, 10), text);
    EXPECT_EQ(UnicodeText::prefix(text, 0), QString());
    // The precomposed and the decomposed letter differ in code units but are canonically
    // equivalent; a missing accent is a real difference.
    EXPECT_TRUE(UnicodeText::equivalent(QStringLiteral("\u00e9"), decomposed));
    EXPECT_FALSE(UnicodeText::equivalent(QStringLiteral("e"), decomposed));
}

} // namespace
