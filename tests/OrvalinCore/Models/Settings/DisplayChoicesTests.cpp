/*
 * Pins small choices about how the app looks and is summoned: raw values and titles, text scale,
 * label parts, shortcut keys, the stored button position, walkthrough screens and the full-screen
 * test. The functions under test take plain values and return plain results, so no window or
 * settings store is needed. Lookups that can fail return an empty optional, and the tests compare
 * against std::nullopt to keep "no answer" apart from an empty or zero one.
 */
#include "OrvalinCore/Models/Looks/VanelLabels.h"
#include "OrvalinCore/Models/Reports/Walkthrough.h"
#include "OrvalinCore/Models/Settings/AppAppearance.h"
#include "OrvalinCore/Models/Settings/AppIconChoice.h"
#include "OrvalinCore/Models/Settings/ButtonAnchor.h"
#include "OrvalinCore/Models/Settings/FullScreenPresence.h"
#include "OrvalinCore/Models/Settings/SelectionFallback.h"
#include "OrvalinCore/Models/Settings/SummonShortcut.h"
#include "OrvalinCore/Models/Settings/TextSize.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayChoicesTest, RawValuesMatchExactly)
{
    // Raw values match by exact case and spelling. "Dark" finds nothing, although "dark" does.
    EXPECT_FALSE(enumFromRaw<AppAppearance>(u"Dark"));
    EXPECT_EQ(enumFromRaw<AppAppearance>(u"dark"), AppAppearance::dark);
    EXPECT_EQ(enumFromRaw<TextSize>(u"larger"), TextSize::larger);
    EXPECT_EQ(enumFromRaw<SelectionFallback>(u"useClipboard"), SelectionFallback::useClipboard);
    EXPECT_FALSE(enumFromRaw<SummonShortcut>(u"option space"));
    EXPECT_EQ(title(AppIconChoice::standard), "Orvalin");
    EXPECT_EQ(title(AppAppearance::system), "Match System");
}

TEST(DisplayChoicesTest, TextSizeStepsFromFourteenPoints)
{
    struct Case {
        TextSize size;
        double scale;
        double menuDelta;
    };
    // Both numbers come from one point size with 14 as the base. The scale is the size divided by
    // 14 and the menu delta is the difference, so 17 points give 17 / 14 and 3.
    const Case cases[] = {
        {TextSize::small, 13.0 / 14, -1},
        {TextSize::standard, 1, 0},
        {TextSize::large, 17.0 / 14, 3},
        {TextSize::larger, 20.0 / 14, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scale(c.size), c.scale) << rawValue(c.size).toStdString();
        EXPECT_EQ(menuDelta(c.size), c.menuDelta) << rawValue(c.size).toStdString();
    }
    // This pins the value of 13 / 14 as a literal, so that a rounded scale such as 0.93 would be
    // noticed even if the table changed with it.
    EXPECT_EQ(scale(TextSize::small), 0.9285714285714286);
}

TEST(DisplayChoicesTest, VanelLabelsShowIconAndText)
{
    EXPECT_TRUE(showsIcon(VanelLabels::iconAndText));
    EXPECT_TRUE(showsText(VanelLabels::iconAndText));
    EXPECT_FALSE(showsIcon(VanelLabels::textOnly));
    EXPECT_TRUE(showsText(VanelLabels::textOnly));
    EXPECT_TRUE(showsIcon(VanelLabels::iconOnly));
    EXPECT_FALSE(showsText(VanelLabels::iconOnly));
}

TEST(DisplayChoicesTest, SummonShortcutModifiers)
{
    // With the shortcut off there is no set at all, which differs from a shortcut that needs no
    // modifiers.
    EXPECT_EQ(modifiers(SummonShortcut::off), std::nullopt);
    EXPECT_EQ(modifiers(SummonShortcut::optionSpace), std::set{SummonModifier::option});
    EXPECT_EQ(modifiers(SummonShortcut::controlOptionSpace),
              (std::set{SummonModifier::control, SummonModifier::option}));
    EXPECT_EQ(modifiers(SummonShortcut::optionShiftSpace),
              (std::set{SummonModifier::option, SummonModifier::shift}));
}

TEST(ButtonAnchorTest, NeedsAllThreeKeys)
{
    struct Case {
        const char* json;
        std::optional<ButtonAnchor> expected;
    };
    // A missing key or a wrong type gives no anchor instead of a partly filled one. Types are not
    // converted: "0.1" is no number and 2 is no screen id. Whole numbers do pass as coordinates,
    // and an empty screenID is valid, as the default anchor uses one.
    const Case cases[] = {
        {R"({"screenID":"2","normalizedX":0.1,"normalizedY":0.75})", ButtonAnchor{"2", 0.1, 0.75}},
        {R"({"screenID":"","normalizedX":1,"normalizedY":0})", ButtonAnchor{"", 1, 0}},
        {R"({"normalizedX":0.1,"normalizedY":0.75})", std::nullopt},
        {R"({"screenID":"2","normalizedX":0.1})", std::nullopt},
        {R"({"screenID":"2","normalizedX":"0.1","normalizedY":0.75})", std::nullopt},
        {R"({"screenID":2,"normalizedX":0.1,"normalizedY":0.75})", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json::decode<ButtonAnchor>(c.json), c.expected) << c.json;
    EXPECT_EQ(Json::encode(ButtonAnchor::default_), R"({"normalizedX":0.92,"normalizedY":0.5,"screenID":""})");
}

TEST(WalkthroughTest, NewScreensBySeenVersion)
{
    // Only 3 counts here as having just the new screens to see. The phone list below goes by its
    // own rule and also answers for 4.
    for (qint64 seen : {0, 2, 4, 5})
        EXPECT_FALSE(Walkthrough::onlyNewScreens(seen)) << seen;
    EXPECT_TRUE(Walkthrough::onlyNewScreens(3));
    using Screen = Walkthrough::PhoneScreen;
    EXPECT_EQ(Walkthrough::phoneNewScreens(4), std::vector{Screen::tryIt});
    // A user who last saw version 3 gets the screen that is new since 4 first, followed by the two
    // others. Versions 0 and 5 give no list.
    EXPECT_EQ(Walkthrough::phoneNewScreens(3), (std::vector{Screen::tryIt, Screen::voice, Screen::lock}));
    EXPECT_EQ(Walkthrough::phoneNewScreens(5), std::nullopt);
    EXPECT_EQ(Walkthrough::phoneNewScreens(0), std::nullopt);
}

TEST(FullScreenPresenceTest, WindowFillsAScreenWithinTolerance)
{
    // The second screen stands to the right of the first, so its x starts at 1920 and a window
    // must match position as well as size.
    const QList<QRectF> screens{{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
    struct Case {
        QRectF window;
        bool fills;
    };
    // The tolerance is 1.0 and includes its bound. A width of 1919.5 is off by 0.5 and passes,
    // 1918.5 is off by 1.5 and fails, and the window at 1921, 1 is off by exactly 1 and passes.
    // The fourth window has the second screen's width but is 360 too short.
    const Case cases[] = {
        {{0, 0, 1919.5, 1080}, true},
        {{0, 0, 1918.5, 1080}, false},
        {{1921, 1, 2560, 1439}, true},
        {{1920, 0, 2560, 1080}, false},
        {{0.5, 0, 1920, 1080}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FullScreenPresence::windowFillsAScreen(c.window, screens, 1.0), c.fills)
            << c.window.x() << "," << c.window.width();
    // With no screens there is nothing to fill, so the answer is false.
    EXPECT_FALSE(FullScreenPresence::windowFillsAScreen({0, 0, 1920, 1080}, {}, 1.0));
    // The button is hidden only when both conditions hold.
    EXPECT_FALSE(FullScreenPresence::shouldHideButton(false, true));
    EXPECT_FALSE(FullScreenPresence::shouldHideButton(true, false));
    EXPECT_TRUE(FullScreenPresence::shouldHideButton(true, true));
}

} // namespace
