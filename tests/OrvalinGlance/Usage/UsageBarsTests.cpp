/*
 * Checks the usage bars, from rounding and geometry up to whole menu headers. Expected values sit
 * in small tables, and the judging time is passed in, so results do not depend on when the tests
 * run. atPace turns a wanted pace into a reset time, which the bar, card, caption and header turn
 * back into a marker, a colour or a text. Captions that use the default locale and zone are tested
 * under the UsCaptions fixture, which fixes both.
 */
#include "OrvalinGlance/Style/GlanceStyle.h"
#include "OrvalinGlance/Usage/CompactUsageBar.h"
#include "OrvalinGlance/Usage/PaceBar.h"
#include "OrvalinGlance/Usage/UsageBarCard.h"
#include "OrvalinGlance/Usage/UsageDateText.h"
#include "OrvalinGlance/Usage/UsageMenuHeader.h"
#include "OrvalinGlance/Usage/UsageText.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/OutsideText.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <ctime>

namespace {

using Span = UsageWindow::Span;
// Monday 5 January 2026, 20:45 UTC: 3:45 PM in New York.
const QDateTime mondayReset = QDateTime(QDate(2026, 1, 5), QTime(20, 45), Qt::UTC);
const QDateTime now = QDateTime(QDate(2026, 1, 5), QTime(12, 0), Qt::UTC);

// A window whose pace at `now` is the given percentage.
UsageWindow atPace(Span span, double percentUsed, double pace)
{
    UsageWindow window(span, percentUsed);
    // The share of the window still to run is 1 - pace / 100, and the reset lies that far ahead.
    // For a five-hour session at pace 25, 75 % of 18000 s puts it 13500 s after `now`.
    window.resetsAt = now.addMSecs(qint64(UsageWindow::length(span) * (1 - pace / 100) * 1000));
    return window;
}

// Runs a test in US English and New York time, whatever the machine's settings.
class UsCaptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_environment.set("TZ", QByteArray("America/New_York"));
        tzset();
        // A default-constructed QLocale copies the current default, so it has to be taken before
        // setDefault replaces it. TearDown hands it back for the tests that follow.
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
    }

private:
    EnvironmentOverride m_environment;
    QLocale m_locale;
};

// ICU's English puts a narrow no-break space before AM and PM.
QString plainSpaces(QString text)
{
    return text.replace(QChar(0x202F), u' ');
}

TEST(UsageTextTest, ShownPercentRoundsHalvesAwayFromZero)
{
    struct Case {
        double used;
        bool down;
        QString text;
    };
    // Rounding comes after the switch to counting down: 62.5 used leaves 37.5, shown as 38 %, so
    // the two readings of one window can add up to 101 %.
    const Case cases[] = {
        {62.4, true, "38%"}, {62.4, false, "62%"}, {62.5, false, "63%"}, {62.5, true, "38%"},
        {0.5, false, "1%"},  {100, true, "0%"},    {0, true, "100%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UsageText::percent(UsageWindow(Span::session, c.used), c.down), c.text) << c.used << c.down;
    EXPECT_EQ(UsageText::rounded(-2.5), -3);
    EXPECT_EQ(UsageText::title(Span::session), QStringLiteral("5 hours"));
    EXPECT_EQ(UsageText::title(Span::week), QStringLiteral("This week"));
}

TEST(PaceBarTest, FillStaysWithinTheTrack)
{
    const QSizeF size(200, 8);
    struct Case {
        double used; // as a service reported it, unclamped
        bool down;
        double fill;
    };
    // Shares outside 0 to 100 stop at the track's ends: 130 used fills all 200 counting up and
    // nothing counting down. In between the fill is proportional, so 25 used leaves 150 counting
    // down.
    const Case cases[] = {
        {100, true, 0}, {100, false, 200}, {25, false, 50},  {25, true, 150},
        {130, false, 200}, {130, true, 0}, {-20, false, 0}, {-20, true, 200},
    };
    for (const Case& c : cases) {
        UsageWindow window;
        window.percentUsed = c.used;
        EXPECT_DOUBLE_EQ(PaceBar::geometry(size, window, c.down, true, now).fillWidth, c.fill) << c.used << c.down;
    }
}

TEST(PaceBarTest, MarkerStandsAtEvenUse)
{
    const QSizeF size(200, 8);
    struct Case {
        double pace;
        bool down;
        double x;
    };
    // The 1.5 wide marker is centred on the pace but may not start left of the track: pace 25 is
    // at 50, less 0.75 gives 49.25, while pace 0 gives 0 and not -0.75. At the right end it may
    // overhang, from 199.25 to 200.75.
    const Case cases[] = {{0, false, 0}, {100, false, 199.25}, {25, false, 49.25}, {25, true, 149.25}, {100, true, 0}};
    for (const Case& c : cases) {
        const auto marker = PaceBar::geometry(size, atPace(Span::session, 10, c.pace), c.down, true, now).marker;
        ASSERT_TRUE(marker) << c.pace;
        EXPECT_NEAR(marker->x(), c.x, 1e-6) << c.pace << c.down;
        EXPECT_EQ(marker->width(), 1.5);
        EXPECT_EQ(marker->top(), -2);
        EXPECT_EQ(marker->height(), 12);
    }
    // There is no marker without a reset time, since no pace can be worked out, and none when the
    // fourth argument is false, even if the window has a pace.
    EXPECT_FALSE(PaceBar::geometry(size, UsageWindow(Span::week, 10), true, true, now).marker);
    EXPECT_FALSE(PaceBar::geometry(size, atPace(Span::week, 10, 50), true, false, now).marker);
}

TEST(UsageBarCardTest, OverPaceTurnsRedUnlessDimmed)
{
    struct Case {
        double used;
        bool dimmed;
        QColor bar;
        bool redPercent;
    };
    // Being ahead shows in whole percents: against a pace of 50, 50.4 reads as 50 and stays green,
    // while 50.6 reads as 51 and turns red. Dimming overrides this: the bar is grey and the
    // percentage is not red.
    const Case cases[] = {
        {50.4, false, UsageBarCard::green(), false},
        {50.6, false, UsageBarCard::red(), true},
        {50.6, true, GlanceStyle::grey(), false},
        {50.4, true, GlanceStyle::grey(), false},
    };
    for (const Case& c : cases) {
        const UsageWindow window = atPace(Span::session, c.used, 50);
        EXPECT_EQ(UsageBarCard::barTint(window, c.dimmed, now), c.bar) << c.used << c.dimmed;
        EXPECT_EQ(UsageBarCard(window, QString(), c.dimmed, now).percentIsRed(), c.redPercent) << c.used;
    }
    // Without a reset time there is no pace to run ahead of.
    EXPECT_EQ(UsageBarCard::barTint(UsageWindow(Span::week, 99), false, now), UsageBarCard::green());
}

TEST(UsageBarCardTest, PercentFollowsCountingDown)
{
    // A new card counts down until told otherwise. Changing the setting must update the text of
    // the existing card.
    UsageBarCard card(UsageWindow(Span::session, 62.4), QString(), false, now);
    EXPECT_EQ(card.percentText(), QStringLiteral("38%"));
    card.setCountsDown(false);
    EXPECT_EQ(card.percentText(), QStringLiteral("62%"));
}

TEST_F(UsCaptions, CaptionSaysWhenTheWindowResets)
{
    struct Case {
        Span span;
        double used;
        QDateTime judgedAt;
        QString caption;
    };
    // A day before a weekly reset 85.7 % of the week has passed; two hours
    // before a session reset, 60 % of the session.
    const QDateTime dayBefore = mondayReset.addDays(-1);
    const QDateTime twoHoursBefore = mondayReset.addSecs(-7200);
    // The weekday appears for the week and not for a session, which ends within hours. The time is
    // 20:45 UTC moved five hours back to New York. With 60 % passed, 60.4 used still counts as on
    // pace and 60.6 as ahead.
    const Case cases[] = {
        {Span::week, 10, dayBefore, "Resets Monday 3:45 PM"},
        {Span::week, 99, dayBefore, "Resets Monday 3:45 PM, ahead of pace"},
        {Span::session, 10, twoHoursBefore, "Resets 3:45 PM"},
        {Span::session, 60.4, twoHoursBefore, "Resets 3:45 PM"},
        {Span::session, 60.6, twoHoursBefore, "Resets 3:45 PM, ahead of pace"},
    };
    for (const Case& c : cases) {
        UsageWindow window(c.span, c.used);
        window.resetsAt = mondayReset;
        EXPECT_EQ(plainSpaces(UsageBarCard::caption(window, c.judgedAt)), c.caption);
    }
    EXPECT_EQ(UsageBarCard::caption(UsageWindow(Span::week, 99), now), QString());
}

TEST(UsageDateTextTest, FollowsTheLocaleAndZone)
{
    const QTimeZone berlin("Europe/Berlin");
    const QLocale german(QLocale::German, QLocale::Germany);
    // Locale and zone are passed in here, so no fixture is needed: 20:45 UTC is 21:45 in Berlin in
    // January.
    EXPECT_EQ(UsageDateText::resetTime(mondayReset, Span::week, german, berlin), QStringLiteral("Montag, 21:45"));
    EXPECT_EQ(UsageDateText::resetTime(mondayReset, Span::session, german, berlin), QStringLiteral("21:45"));

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QTimeZone utc = QTimeZone::utc();
    struct Case {
        qint64 agoSeconds;
        QString text;
    };
    // The largest unit that fits is used and the rest is cut off, not rounded: 14399 s is one
    // second short of four hours and gives 3 hours. A negative age lies in the future.
    const Case cases[] = {
        {1801, "30 minutes ago"},     {7200, "2 hours ago"},   {2 * 7200 - 1, "3 hours ago"},
        {86400 * 3, "3 days ago"},    {86400 * 15, "2 weeks ago"}, {86400 * 70, "2 months ago"},
        {86400 * 800, "2 years ago"}, {45, "45 seconds ago"},  {-7200, "in 2 hours"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UsageDateText::relative(now.addSecs(-c.agoSeconds), now, english, utc), c.text) << c.agoSeconds;
}

TEST(UsageMenuHeaderTest, RowsOrBloomAndTheStatusDot)
{
    UsageFlower flower;
    const std::vector<UsageMenuHeader::Row> rows{{atPace(Span::session, 40, 30), "Resets soon"},
                                                 {UsageWindow(Span::week, 12), QString()}};
    // With rows there is one card for each and no bloom, so the status dot is a label of its own.
    const UsageMenuHeader withRows(flower, "Claude", rows, "unused", QStringLiteral("All good"), false, false,
                                   UsageBloomView::Dot::minor, now);
    EXPECT_EQ(withRows.cards().size(), 2u);
    EXPECT_EQ(withRows.bloomView(), nullptr);
    EXPECT_NE(withRows.findChild<QLabel*>("statusDot"), nullptr);
    EXPECT_EQ(rows[1].id(), Span::week);

    // Without rows a bloom at 0 % takes the cards' place and carries the dot itself, so there is
    // no separate label. Dot::none is passed, yet with both flags set the bloom shows the minor
    // dot and has a graphics effect.
    const UsageMenuHeader noRows(flower, "ChatGPT", {}, "Sign in to see usage", std::nullopt, true, true,
                                 UsageBloomView::Dot::none, now);
    EXPECT_TRUE(noRows.cards().empty());
    ASSERT_NE(noRows.bloomView(), nullptr);
    EXPECT_EQ(noRows.bloomView()->dot(), UsageBloomView::Dot::minor);
    EXPECT_EQ(noRows.bloomView()->percentUsed(), 0);
    EXPECT_NE(noRows.bloomView()->graphicsEffect(), nullptr);
    EXPECT_EQ(noRows.findChild<QLabel*>("statusDot"), nullptr);
}

TEST_F(UsCaptions, RenderMenuHeadersAndBars)
{
    UsageFlower flower;
    flower.kind = FlowerKind::blossom;
    flower.tint = FlowerTint::orange;
    // One window is ahead of its pace and one behind, so the undimmed picture shows both red and
    // green.
    const UsageWindow session = atPace(Span::session, 62.4, 40);
    const UsageWindow week = atPace(Span::week, 20, 55);
    const std::vector<UsageMenuHeader::Row> rows{{session, UsageBarCard::caption(session, now)},
                                                 {week, UsageBarCard::caption(week, now)}};
    for (const bool dimmed : {false, true}) {
        UsageMenuHeader header(flower, "Claude", rows, QString(), QStringLiteral("Operational"), false, dimmed,
                               UsageBloomView::Dot::maintenance, now);
        const QImage image = ViewRender::widget(header, QSize(320, header.sizeHint().height()));
        EXPECT_GT(ViewRender::coveredPixels(image, 0), 1000);
        ViewRender::savePng(image, dimmed ? QStringLiteral("usage-header-dimmed") : QStringLiteral("usage-header"));
    }
    UsageMenuHeader empty(flower, "ChatGPT", {}, "Sign in to ChatGPT to see your usage here.", std::nullopt, true,
                          false, UsageBloomView::Dot::major, now);
    ViewRender::savePng(ViewRender::widget(empty, QSize(320, empty.sizeHint().height())),
                        QStringLiteral("usage-header-empty"));
    CompactUsageBar compact(session, now);
    ViewRender::savePng(ViewRender::widget(compact, QSize(160, compact.sizeHint().height())),
                        QStringLiteral("usage-compact-bar"));
}

// A service's status line comes from its status page.
TEST(UsageMenuHeaderTest, AStatusLineThatLooksLikeMarkupShowsAsItIs)
{
    UsageFlower flower;
    for (const QString& line : OutsideText::hostile()) {
        // The same line goes in as row caption, message and status line. At least two places must
        // show it word for word, and none may treat it as markup.
        const UsageMenuHeader header(flower, "Claude", {{UsageWindow(Span::week, 12), line}}, line, line, true, false,
                                     UsageBloomView::Dot::major, now);
        const OutsideText::Found found = OutsideText::look(header, line);
        EXPECT_GE(found.shown, 2) << qPrintable(line);
        EXPECT_TRUE(found.asMarkup.isEmpty()) << qPrintable(line) << ": " << qPrintable(found.asMarkup.join(u','));
    }
}

} // namespace
