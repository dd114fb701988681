/*
 * Checks that a WidgetWindow follows its provider's timeline: after a copy, after a reload, and
 * when a banner runs out by itself. The provider and the copy desktop are both made from the
 * desk's store(), so a copy made through the window comes back to it as a banner. The manual clock
 * decides what is due.
 */
#include "OrvalinGlance/VanelList/CopyFlash.h"
#include "OrvalinWidget/VanelWidgetView.h"
#include "OrvalinWidget/WidgetWindow.h"
#include "tests/OrvalinWidget/WidgetDesk.h"
#include "tests/Support/QStringPrinter.h"

#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

struct WidgetWindowTest : ::testing::Test, WidgetDesk {
    QStringList copied;
    int announced = 0;
    Board home = board({QStringLiteral("Home"), true});
    Vanel shorten = vanel(home, {QStringLiteral("Shorten")});

    // The callbacks capture the fixture, which outlives the windows local to each test. C locale
    // and UTC keep rendered text the same on every machine.
    CopyVanelIntent::Desktop desktop()
    {
        return {store(), TemplateEngine(QLocale::c(), QTimeZone::utc()),
                [this](const QString& text) { copied << text; }, [this] { ++announced; }, {}};
    }
};

TEST_F(WidgetWindowTest, ACopyShowsTheBannerUntilItEndsThenTheListAgain)
{
    write({home}, {shorten});
    WidgetWindow window(WidgetFamily::systemLarge, WidgetTimelineProvider(store()), desktop());
    EXPECT_EQ(window.size(), WidgetFamily::size(WidgetFamily::systemLarge));
    EXPECT_EQ(namesOf(window.view().entry().state.list), QStringList{QStringLiteral("Shorten")});
    EXPECT_FALSE(window.view().entry().flash);

    // The id goes in as upper-case text without braces, so copy() has to accept that form.
    window.copy(shorten.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(copied, QStringList{QStringLiteral("Text of Shorten")});
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(window.view().entry().flash, QStringLiteral("Copied Shorten."));
    EXPECT_EQ(window.view().family(), WidgetFamily::systemLarge);
    EXPECT_EQ(window.timeline().reloadAt, clock.now().addMSecs(2500));

    // The manual clock jumps without real time passing, so the test asks for the reload itself.
    clock.advanceMilliseconds(2500);
    window.reload();
    EXPECT_FALSE(window.view().entry().flash);
    EXPECT_FALSE(window.timeline().reloadAt);
}

TEST_F(WidgetWindowTest, AReloadShowsWhatAnotherProgramWroteSince)
{
    write({home}, {shorten});
    WidgetWindow window(WidgetFamily::systemSmall, WidgetTimelineProvider(store()), desktop());
    // Stored second but with slot -1, so it has to move to the front.
    const Vanel explain = vanel(home, {QStringLiteral("Explain"), ActionType::insertTemplate, -1});
    write({home}, {shorten, explain});
    // Writing alone changes nothing on show; the window keeps its entry until the reload.
    EXPECT_EQ(namesOf(window.view().entry().state.list), QStringList{QStringLiteral("Shorten")});
    window.reload();
    EXPECT_EQ(namesOf(window.view().entry().state.list),
              (QStringList{QStringLiteral("Explain"), QStringLiteral("Shorten")}));
}

TEST_F(WidgetWindowTest, TheBannerEndsOnItsOwnWhenItsTimeComes)
{
    write({home}, {shorten});
    // Of the banner's 2500 ms, 2400 are over, which leaves 100.
    ManualClock copiedAt{clock.now().addMSecs(-2400)};
    CopyFlash::record(QStringLiteral("Shorten"), defaults, copiedAt);
    WidgetWindow window(WidgetFamily::systemSmall, WidgetTimelineProvider(store()), desktop());
    ASSERT_TRUE(window.view().entry().flash);

    clock.advanceMilliseconds(100);
    // No reload() here: waiting runs the event loop, in which the window has to act by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.view().entry().flash; }, 2000));
    EXPECT_FALSE(window.timeline().reloadAt);
}

} // namespace
