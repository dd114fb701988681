/*
 * Checks the short-lived marker for the last copy, from its stored bytes to the text and expiry
 * read back. record writes a name and a time as JSON into shared defaults; current and expiry
 * judge that entry by the time they are given. A fake store and a hand-set clock let the tests
 * reach exact milliseconds without waiting.
 */
#include "OrvalinGlance/VanelList/CopyFlash.h"
#include "tests/Support/FakeSharedDefaults.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

const QDateTime copiedAt = QDateTime::fromString(QStringLiteral("2026-03-04T10:20:30.250Z"), Qt::ISODateWithMs);

// A store that already holds one marker, written at copiedAt. The fields are initialised before
// the constructor's body runs, so record can use both.
struct RecordedFlash {
    FakeSharedDefaults defaults;
    ManualClock clock{copiedAt};
    RecordedFlash(const QString& name = QStringLiteral("Fix grammar"))
    {
        CopyFlash::record(name, defaults, clock);
    }
};

TEST(CopyFlashTest, StoresCompactJsonBytesWithReferenceDateSeconds)
{
    RecordedFlash flash;
    ASSERT_EQ(flash.defaults.writes.size(), 1u);
    EXPECT_EQ(flash.defaults.writes[0].first, QStringLiteral("com.orvalin.glance.lastCopy"));
    // 2026-03-04T10:20:30.25Z is 794312430.25 s after 2001-01-01T00:00:00Z.
    EXPECT_EQ(flash.defaults.writes[0].second, QByteArray(R"({"name":"Fix grammar","at":794312430.25})"));
}

TEST(CopyFlashTest, IsLiveFromItsTimeUntilJustBeforeTwoAndAHalfSeconds)
{
    RecordedFlash flash;
    struct Case {
        qint64 afterMs;
        bool live;
    };
    // The start counts as live and the end at 2500 ms does not. A time before the copy, even by 1
    // ms, is not live, so a clock set back shows no marker.
    const Case cases[] = {{0, true}, {1000, true}, {2400, true}, {2499, true},
                          {2500, false}, {60000, false}, {-1, false}, {-3600000, false}};
    for (const Case& c : cases) {
        const QDateTime now = copiedAt.addMSecs(c.afterMs);
        const auto text = CopyFlash::current(flash.defaults, now);
        const auto expiry = CopyFlash::expiry(flash.defaults, now);
        EXPECT_EQ(text.has_value(), c.live) << c.afterMs;
        EXPECT_EQ(expiry.has_value(), c.live) << c.afterMs;
        if (c.live) {
            EXPECT_EQ(*text, QStringLiteral("Copied Fix grammar."));
            EXPECT_EQ(*expiry, copiedAt.addMSecs(2500));
        }
    }
}

TEST(CopyFlashTest, ValuesInAnotherFormMeanNoMarker)
{
    // A well-formed marker would be live at this time, so a missing name, a wrong type or broken
    // JSON is what empties the answer.
    const QDateTime now = copiedAt.addMSecs(100);
    const QByteArray forms[] = {
        R"({"name":"A"})",
        R"({"at":794312430.25})",
        R"({"name":"A","at":"2026-03-04T10:20:30Z"})",
        R"({"name":7,"at":794312430.25})",
        R"({"name":"A","at":1e300})",
        R"(["A",794312430.25])",
        "not json",
        "",
    };
    for (const QByteArray& form : forms) {
        FakeSharedDefaults defaults;
        defaults.setData(CopyFlash::key, form);
        EXPECT_FALSE(CopyFlash::current(defaults, now)) << form.constData();
        EXPECT_FALSE(CopyFlash::expiry(defaults, now)) << form.constData();
    }

    FakeSharedDefaults text;
    // The right JSON stored as text instead of bytes is not read.
    text.putText(CopyFlash::key, QStringLiteral(R"({"name":"A","at":794312430.25})"));
    EXPECT_FALSE(CopyFlash::current(text, now));

    // Keys in another order, as another encoder may write them, still read.
    FakeSharedDefaults reordered;
    reordered.setData(CopyFlash::key, R"({"at":794312430.25,"name":"A"})");
    EXPECT_EQ(CopyFlash::current(reordered, now), QStringLiteral("Copied A."));
}

TEST(CopyFlashTest, TheLatestCopyReplacesTheMarkerAndCountsItsOwnTime)
{
    RecordedFlash flash(QStringLiteral("First"));
    flash.clock.advanceMilliseconds(2000);
    CopyFlash::record(QStringLiteral("Second"), flash.defaults, flash.clock);
    const QDateTime second = flash.clock.now();
    // This is 4000 ms after the first copy, when the first marker would have run out, so the
    // answer must come from the second.
    EXPECT_EQ(CopyFlash::current(flash.defaults, second.addMSecs(2000)), QStringLiteral("Copied Second."));
    EXPECT_EQ(CopyFlash::expiry(flash.defaults, second), second.addMSecs(2500));
}

TEST(CopyFlashTest, NamesAreFramedUnchanged)
{
    // An empty name gives "Copied ." and outer spaces stay. Quotes and characters outside ASCII
    // have to survive the JSON round trip.
    const QString names[] = {QString(), QStringLiteral("  Re: \"draft\", v2!  "), QStringLiteral("Übersetzen ✨")};
    for (const QString& name : names) {
        RecordedFlash flash(name);
        EXPECT_EQ(CopyFlash::current(flash.defaults, copiedAt), QStringLiteral("Copied ") + name + u'.');
    }
}

} // namespace
