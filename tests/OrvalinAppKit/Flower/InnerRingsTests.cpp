/*
 * Checks the rings that open in place of the outer one, those of groups and of the clipboard, and
 * the way back. A move with motion has two halves: the ring collapses at once, and after a
 * scheduled wait the host is told to lay out the new vanels. The fake surface records collapses,
 * board name, message and open group, while the host's callbacks record layouts and closings.
 * Since time moves only through the manual scheduler, the tests can stop between the halves.
 */
#include "OrvalinAppKit/Flower/InnerRings.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "tests/OrvalinAppKit/Flower/FakeRingSurface.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"
#include "tests/Support/BracketTranslator.h"
#include "tests/Support/ManualScheduler.h"

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

using namespace std::chrono_literals;
using Collapse = FakeRingSurface::Collapse;

const QUuid innerHome = idOf("home");
const QUuid writing = idOf("writing");
const QUuid empty = idOf("empty");

struct InnerRingsTest : ::testing::Test {
    // Four vanels form the outer ring. The members of "writing" are stored out of order, "shorter"
    // with 1 before "fix" with 0, so the expected order shows that they are sorted. The only
    // member of "empty" is disabled, which makes the group count as having nothing to show.
    StoredRepository s{{board("home", 0, true)},
                       {vanel("a", innerHome, 0), vanel("writing", innerHome, 1, {.isGroup = true}),
                        vanel("empty", innerHome, 2, {.isGroup = true}), vanel("b", innerHome, 3),
                        vanel("shorter", innerHome, 1, {.groupID = writing}),
                        vanel("fix", innerHome, 0, {.groupID = writing}),
                        vanel("off", innerHome, 0, {.isEnabled = false, .groupID = empty})}};
    FakeRingSurface surface;
    ManualScheduler scheduler;
    std::vector<std::vector<QString>> layouts;
    int closes = 0;
    QStringList history;
    // Declared last because it is built from the store, surface, scheduler and clock above. The
    // host's callbacks go in by position: lay out vanels, close the flower, the board in front,
    // the clipboard history.
    InnerRings rings{*s.repository, surface, scheduler,
                     InnerRings::Host{[this](const std::vector<Vanel>& vanels) {
                                          layouts.push_back(namesOf(vanels));
                                          // Placing the vanels as well as recording them keeps the
                                          // surface's ring in step with the last layout.
                                          surface.placeRing({}, vanels);
                                      },
                                      [this] { ++closes; }, [this] { return s->defaultBoard(); },
                                      [this] { return history; }},
                     s.clock};

    void SetUp() override
    {
        // In seconds. Each collapse takes 0.6 of it, 96 ms, which is where the waits in the tests
        // come from.
        surface.duration = 0.16;
        showOuterRing();
    }
    void showOuterRing()
    {
        // Leaves any inner ring and drops a move still under way, so that a loop can start each
        // case from the outer ring. The recorded layouts are cleared last.
        rings.reset();
        surface.placeRing({}, rings.ringVanels(s->defaultBoard()));
        layouts.clear();
    }
    // The id is derived from the name, so the name must be one of those stored above; the result
    // is dereferenced without a check.
    Vanel stored(const char* name) const { return *s.repository->vanel(idOf(name)); }
};

TEST_F(InnerRingsTest, AGroupCollapsesIntoTheHubThenItsMembersAppear)
{
    rings.enter(stored("writing"));
    // The inner ring and its name change at once, before the motion ends; only the members and the
    // surface's open group wait for the second half.
    EXPECT_EQ(rings.inner(), InnerRing::group(stored("writing")));
    EXPECT_EQ(surface.boardName, QStringLiteral("writing"));
    // 0.6 of 0.16 s: only the group's vanel is left, pulled into the hub.
    ASSERT_EQ(surface.collapses.size(), 1u);
    EXPECT_EQ(surface.collapses[0].id, idOf("writing"));
    EXPECT_DOUBLE_EQ(surface.collapses[0].seconds, 0.096);
    EXPECT_EQ(namesOf(surface.placed), names({"writing"}));
    EXPECT_TRUE(layouts.empty());
    EXPECT_FALSE(surface.openGroup);

    // 95 ms is one short of the collapse's 96, so the two steps pin the moment at which the
    // members appear.
    scheduler.advance(95ms);
    EXPECT_TRUE(layouts.empty());
    scheduler.advance(1ms);
    EXPECT_EQ(surface.openGroup, stored("writing"));
    EXPECT_EQ(layouts, std::vector<std::vector<QString>>{names({"fix", "shorter"})});
    EXPECT_EQ(namesOf(rings.currentRingVanels()), names({"fix", "shorter"}));
}

TEST_F(InnerRingsTest, WithoutMotionTheGroupOpensAtOnce)
{
    // With no duration both halves run inside enter(), and nothing may be left waiting in the
    // scheduler.
    surface.duration = 0;
    rings.enter(stored("writing"));
    EXPECT_TRUE(surface.collapses.empty());
    EXPECT_EQ(layouts, std::vector<std::vector<QString>>{names({"fix", "shorter"})});
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(InnerRingsTest, AGroupWithoutShownMembersShowsAMessageAndChangesNothingElse)
{
    rings.enter(stored("empty"));
    EXPECT_EQ(surface.errorMessage, QStringLiteral("Nothing is in empty yet. Add prompts to it in Settings."));
    EXPECT_FALSE(rings.isOpen());
    EXPECT_EQ(surface.boardName, std::nullopt);
    EXPECT_TRUE(surface.collapses.empty());
    EXPECT_EQ(namesOf(surface.placed), names({"a", "writing", "empty", "b"}));
    // Running everything out shows that no second half was scheduled either.
    scheduler.runAll();
    EXPECT_TRUE(layouts.empty());

    // A group that does open clears the message.
    rings.enter(stored("writing"));
    EXPECT_EQ(surface.errorMessage, std::nullopt);
}

TEST_F(InnerRingsTest, LeavingAGroupGrowsTheOuterRingBackFromTheGroupsVanel)
{
    rings.enter(stored("writing"));
    scheduler.runAll();
    layouts.clear();
    surface.collapses.clear();

    rings.leave();
    EXPECT_FALSE(rings.isOpen());
    EXPECT_EQ(closes, 0);
    ASSERT_EQ(surface.collapses.size(), 1u);
    // No id means that no vanel is spared: all members vanish, unlike on the way in, where the
    // group's own vanel stayed.
    EXPECT_EQ(surface.collapses[0].id, std::nullopt);
    EXPECT_DOUBLE_EQ(surface.collapses[0].seconds, 0.096);
    EXPECT_TRUE(surface.placed.empty());
    // This step also runs the follow-up with no delay, so both layouts have happened by the next
    // line.
    scheduler.advance(96ms);
    EXPECT_FALSE(surface.openGroup);
    // First laid out for the outer ring with only the group's vanel shown, in
    // the hub; on the next turn laid out again, the rest appearing around it.
    const std::vector<QString> outer = names({"a", "writing", "empty", "b"});
    EXPECT_EQ(layouts, (std::vector<std::vector<QString>>{outer, outer}));
    ASSERT_EQ(surface.collapses.size(), 2u);
    // Zero seconds: the outer ring is reduced to the group's vanel without motion, as a starting
    // point for the others to appear from.
    EXPECT_EQ(surface.collapses[1], (Collapse{idOf("writing"), 0}));
    EXPECT_EQ(scheduler.requestedDelays().back(), 0ms);
    EXPECT_EQ(namesOf(surface.placed), outer);
}

TEST_F(InnerRingsTest, LeavingForAnEmptyOuterRingClosesTheFlower)
{
    rings.enter(stored("writing"));
    scheduler.runAll();
    // The outer ring is emptied while the group is open. Closing is then immediate: the count is
    // checked without moving the scheduler.
    for (const char* name : {"a", "writing", "empty", "b"})
        s->setEnabled(false, idOf(name));
    rings.leave();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(rings.isOpen());
}

// Leaving during the collapse must not let the collapse's second half show
// the members of a ring that was already left.
TEST_F(InnerRingsTest, ALateHalfOfAMoveThatWasOvertakenDoesNothing)
{
    struct Case {
        const char* what;
        std::function<void(InnerRings&)> overtake;
        std::vector<std::vector<QString>> layouts;
    };
    const std::vector<QString> outer = names({"a", "writing", "empty", "b"});
    const Case cases[] = {
        {"left", [](InnerRings& r) { r.leave(); }, {outer, outer}},
        {"shown afresh or closed", [](InnerRings& r) { r.reset(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showOuterRing();
        rings.enter(stored("writing"));
        // 50 of the 96 ms, so the second half is still pending when the move is overtaken.
        scheduler.advance(50ms);
        c.overtake(rings);
        scheduler.runAll();
        EXPECT_EQ(layouts, c.layouts);
        EXPECT_FALSE(surface.openGroup);
    }
}

TEST_F(InnerRingsTest, TheClipboardRingOpensWithoutACollapseOnlyWhileTheHistoryHoldsText)
{
    Settings settings = s->settings();
    settings.clipboardHistoryEnabled = true;
    s->update(settings);

    // The setting alone isn't enough: with an empty history the call returns false and the outer
    // ring stays.
    EXPECT_FALSE(rings.enterClipboard());
    EXPECT_FALSE(rings.isOpen());
    EXPECT_TRUE(layouts.empty());

    history = {QStringLiteral("newest"), QStringLiteral("older")};
    EXPECT_TRUE(rings.enterClipboard());
    EXPECT_EQ(rings.inner(), InnerRing::clipboard());
    EXPECT_EQ(surface.boardName, QStringLiteral("Clipboard"));
    EXPECT_TRUE(surface.collapses.empty());
    EXPECT_FALSE(surface.openGroup);
    // The history's texts become the vanels' names, newest first as given. There is no wait, as no
    // vanel of the outer ring is pulled into the hub.
    EXPECT_EQ(layouts, std::vector<std::vector<QString>>{names({"newest", "older"})});

    rings.leave();
    EXPECT_TRUE(surface.collapses.empty());
    // The outer ring now ends with a vanel for the clipboard, because the setting was switched on
    // in this test.
    EXPECT_EQ(layouts.back(), names({"a", "writing", "empty", "b", "Clipboard"}));
    EXPECT_EQ(surface.boardName, std::nullopt);
}

TEST_F(InnerRingsTest, LeavingNamesTheBoardOfTheAppInFront)
{
    // Puts brackets around translated text, so the expected names show which ones went through
    // translation. It has to live as long as names are looked up.
    const InstalledBracketTranslator translator;
    Board pack = board("Pack board", 1);
    pack.packID = QStringLiteral("writers");
    const Board own = board("Own board", 2);
    struct Case {
        Board front;
        std::optional<QString> expected;
    };
    // The default board has no name shown, a board with a pack id has its name translated, and the
    // user's own board keeps its name as written.
    const Case cases[] = {
        {s->defaultBoard(), std::nullopt},
        {pack, QStringLiteral("[Pack board]")},
        {own, QStringLiteral("Own board")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front.name.toStdString());
        // A separate object for each case, because the host's answer for the front board differs.
        // It shares the fixture's surface, where the name is read.
        InnerRings front(*s.repository, surface, scheduler,
                         {[](const std::vector<Vanel>&) {}, [] {}, [&c] { return c.front; }, [] { return QStringList(); }},
                         s.clock);
        front.enter(stored("writing"));
        EXPECT_EQ(surface.boardName, QStringLiteral("writing"));
        front.leave();
        EXPECT_EQ(surface.boardName, c.expected);
    }
}

} // namespace
