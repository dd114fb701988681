/*
 * Checks what a WidgetTimelineProvider makes of the stored boards, vanels and copy marker: which
 * board it lists, which vanels in what order, and when a copy banner shows. The tests write
 * through the WidgetDesk helpers, then compare what timeline(), snapshot() or placeholder()
 * answers. One provider serves a whole test and is built before the test writes, so its answers
 * have to follow later writes. Time comes from the desk's manual clock, which lets the expected
 * dates be exact.
 */
#include "OrvalinGlance/VanelList/CopyFlash.h"
#include "OrvalinWidget/WidgetTimelineProvider.h"
#include "tests/OrvalinWidget/WidgetDesk.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// WidgetDesk is a base class, so its store exists before the provider member is initialised from
// store().
struct MacProviderTest : ::testing::Test, WidgetDesk {
    WidgetTimelineProvider provider{store()};

    QStringList listedNames() { return namesOf(provider.snapshot().state.list); }
    // The marker gets its time from a second clock set back from the desk's, which itself stays
    // put. The offset is cut to whole milliseconds: 2.5 gives -2500.
    void copiedSecondsAgo(double seconds)
    {
        ManualClock then{clock.now().addMSecs(qint64(-seconds * 1000))};
        CopyFlash::record(QStringLiteral("Shorten"), defaults, then);
    }
};

TEST_F(MacProviderTest, AnEmptyOrUnreadableStoreGivesOneEntryWithAnEmptyList)
{
    const WidgetTimeline empty = provider.timeline();
    // An assertion that ends the test, because the next line would otherwise index an empty
    // vector.
    ASSERT_EQ(empty.entries.size(), 1u);
    EXPECT_EQ(empty.entries[0], (WidgetEntry{clock.now(), VanelListState::vanels({}), std::nullopt}));
    EXPECT_FALSE(empty.reloadAt);

    const Board home = board({QStringLiteral("Home"), true});
    write({home}, {vanel(home, {QStringLiteral("Shorten")})});
    // The valid pair written just before makes the cut-off vanels file the only reason for an
    // empty list.
    t.folder.write(QStringLiteral("vanels.json"), "[{\"id\": ");
    EXPECT_TRUE(listedNames().isEmpty());
    // Writes both files anew, so that only the boards file is broken in the second half.
    write({home}, {vanel(home, {QStringLiteral("Shorten")})});
    t.folder.write(QStringLiteral("boards.json"), "not json");
    EXPECT_TRUE(listedNames().isEmpty());

    EXPECT_EQ(provider.placeholder(), (WidgetEntry{clock.now(), VanelListState::vanels({}), std::nullopt}));
}

TEST_F(MacProviderTest, ShowsTheFirstLiveDefaultBoardElseTheFirstLiveBoard)
{
    struct Case {
        const char* what;
        std::vector<BoardToStore> boards;
        std::optional<QString> shown;
    };
    const Case cases[] = {
        {"two defaults",
         {{"Work"}, {"First default", true}, {"Second default", true}},
         QStringLiteral("First default")},
        {"deleted default", {{"Gone", true, true}, {"Live"}, {"Later", false}}, QStringLiteral("Live")},
        {"no default", {{"Deleted", false, true}, {"Plain"}}, QStringLiteral("Plain")},
        {"only deleted", {{"Gone", true, true}, {"Also gone", false, true}}, std::nullopt},
        {"none", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<Board> boards;
        std::vector<Vanel> vanels;
        for (const BoardToStore& wanted : c.boards) {
            boards.push_back(board(wanted));
            // Each board gets one vanel named after it, so the single listed name tells which
            // board was chosen, such as "On First default".
            vanels.push_back(vanel(boards.back(), {QStringLiteral("On ") + wanted.name}));
        }
        write(boards, vanels);
        // Deleted boards have vanels here too, so the empty list for "only deleted" shows that the
        // provider does not fall back to them.
        EXPECT_EQ(listedNames(), c.shown ? QStringList{QStringLiteral("On ") + *c.shown} : QStringList()) << c.what;
    }
}

TEST_F(MacProviderTest, ListsTheBoardsVisibleTextVanelsBySlotKeepingStoredOrderForEqualSlots)
{
    const Board home = board({QStringLiteral("Home"), true});
    const Board other = board({QStringLiteral("Other")});
    // Kept in a variable because a vanel further down needs its id as parent.
    const Vanel group = vanel(home, {QStringLiteral("A group"), ActionType::group, 0});
    // The rows to be left out mostly have slot 0, so one that slipped through would show near the
    // top. What stays has the slots 3, 1, 2, 1, 0 in stored order and comes out as 0, 1, 1, 2, 3.
    // The vanel inside the group is placed by its own slot 2, although the group itself is not
    // listed.
    write({home, other},
          {
              vanel(home, {QStringLiteral("Slot 3"), ActionType::copyToClipboard, 3}),
              vanel(home, {QStringLiteral("Slot 1 first"), ActionType::replaceSelection, 1}),
              vanel(home, {QStringLiteral("Disabled"), ActionType::insertTemplate, 0, false}),
              vanel(home, {QStringLiteral("Deleted"), ActionType::insertTemplate, 0, true, true}),
              vanel(home, {QStringLiteral("Open link"), ActionType::openURL, 0}),
              vanel(home, {QStringLiteral("Launch"), ActionType::launchApp, 0}),
              vanel(home, {QStringLiteral("Shortcut"), ActionType::runShortcut, 0}),
              vanel(home, {QStringLiteral("Ask AI"), ActionType::aiTransform, 0}),
              vanel(home, {QStringLiteral("Chain"), ActionType::chain, 0}),
              vanel(home, {QStringLiteral("Later kind"), ActionType::fromRawValue(QStringLiteral("teleport")), 0}),
              group,
              vanel(home, {QStringLiteral("In the group"), ActionType::insertTemplate, 2, true, false, group.id}),
              vanel(other, {QStringLiteral("Elsewhere"), ActionType::insertTemplate, 0}),
              vanel(home, {QStringLiteral("Slot 1 second"), ActionType::insertTemplate, 1}),
              vanel(home, {QStringLiteral("Slot 0"), ActionType::insertTemplate, 0}),
          });
    EXPECT_EQ(listedNames(), (QStringList{QStringLiteral("Slot 0"), QStringLiteral("Slot 1 first"),
                                          QStringLiteral("Slot 1 second"), QStringLiteral("In the group"),
                                          QStringLiteral("Slot 3")}));
}

TEST_F(MacProviderTest, ALiveCopyGivesTheBannerNowAndThePlainListWhenItEnds)
{
    const Board home = board({QStringLiteral("Home"), true});
    write({home}, {vanel(home, {QStringLiteral("Shorten")})});
    copiedSecondsAgo(1);

    const WidgetTimeline timeline = provider.timeline();
    ASSERT_EQ(timeline.entries.size(), 2u);
    // A banner lasts 2500 ms from the copy; the copy was 1000 ms ago, so 1500 ms are left.
    const QDateTime ends = clock.now().addMSecs(1500);
    EXPECT_EQ(timeline.entries[0].date, clock.now());
    EXPECT_EQ(timeline.entries[0].flash, QStringLiteral("Copied Shorten."));
    EXPECT_EQ(timeline.entries[1].date, ends);
    EXPECT_FALSE(timeline.entries[1].flash);
    // Only the flash tells the two entries apart; the list is already there under the banner.
    EXPECT_EQ(timeline.entries[0].state, timeline.entries[1].state);
    EXPECT_EQ(namesOf(timeline.entries[1].state.list), QStringList{QStringLiteral("Shorten")});
    EXPECT_EQ(timeline.reloadAt, ends);
    EXPECT_EQ(provider.snapshot(), timeline.entries[0]);
}

TEST_F(MacProviderTest, NoBannerForAnOldOrUnreadableMarkerOrWithoutTheSharedDefaults)
{
    struct Case {
        const char* what;
        std::function<void(MacProviderTest&)> arrange;
    };
    const Case cases[] = {
        {"3 s old", [](MacProviderTest& test) { test.copiedSecondsAgo(3); }},
        {"exactly 2.5 s old", [](MacProviderTest& test) { test.copiedSecondsAgo(2.5); }},
        {"not decodable",
         [](MacProviderTest& test) { test.defaults.setData(CopyFlash::key, QByteArray("{\"name\": 4}")); }},
        {"defaults do not open",
         [](MacProviderTest& test) {
             // This marker alone would give a banner, so its absence is due to the defaults that
             // do not open.
             test.copiedSecondsAgo(1);
             test.defaultsOpen = false;
         }},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so a marker or closed defaults from the case before must
        // not carry over.
        defaults.values.clear();
        defaultsOpen = true;
        c.arrange(*this);
        const WidgetTimeline timeline = provider.timeline();
        ASSERT_EQ(timeline.entries.size(), 1u) << c.what;
        EXPECT_FALSE(timeline.entries[0].flash) << c.what;
        EXPECT_FALSE(timeline.reloadAt) << c.what;
    }
}

} // namespace
