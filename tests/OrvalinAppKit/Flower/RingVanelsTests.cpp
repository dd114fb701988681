/*
 * Checks how a board's stored vanels and the clipboard texts become the lists a ring shows. The
 * outer ring mixes a clipboard opener in with the board's vanels, the clipboard ring turns texts
 * into vanels, and current chooses between these and a group's members by the inner ring it is
 * given. Each test fills a store where it needs one, while the texts are passed in with each call,
 * the newest first.
 */
#include "OrvalinAppKit/Flower/RingVanels.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

const QUuid home = idOf("home");

std::vector<Vanel> fiveOnHome()
{
    // The gaps keep slot and index apart: c has slot 3 but stands at index 2.
    return {vanel("a", home, 0), vanel("b", home, 1), vanel("c", home, 3), vanel("d", home, 4),
            vanel("e", home, 7)};
}

QStringList texts(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("copied %1").arg(i);
    return list;
}

void setClipboard(StoredRepository& s, bool on, std::optional<qint64> slot)
{
    Settings settings = s->settings();
    settings.clipboardHistoryEnabled = on;
    settings.clipboardVanelSlot = slot;
    s->update(settings);
}

TEST(RingVanelsTest, TheOpenerStandsAtItsSettingClampedToTheRingWhileTheHistoryHoldsText)
{
    struct Case {
        const char* what;
        bool on;
        std::optional<qint64> slot;
        int texts;
        std::vector<QString> expected;
    };
    // The setting is an index, clamped to 0 to 5 for five vanels: -1 puts the opener first and 99
    // puts it last, as does having no setting. It needs the history switched on and at least one
    // text, so three texts with the history off leave it out.
    const Case cases[] = {
        {"slot 2", true, 2, 1, names({"a", "b", "Clipboard", "c", "d", "e"})},
        {"no slot", true, std::nullopt, 1, names({"a", "b", "c", "d", "e", "Clipboard"})},
        {"slot -1", true, -1, 1, names({"Clipboard", "a", "b", "c", "d", "e"})},
        {"slot 99", true, 99, 1, names({"a", "b", "c", "d", "e", "Clipboard"})},
        {"history off", false, 2, 3, names({"a", "b", "c", "d", "e"})},
        {"history empty", true, 2, 0, names({"a", "b", "c", "d", "e"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoredRepository s({board("home", 0, true)}, fiveOnHome());
        setClipboard(s, c.on, c.slot);
        const std::vector<Vanel> ring = RingVanels(*s.repository, s.clock).outer(s->defaultBoard(), texts(c.texts));
        EXPECT_EQ(namesOf(ring), c.expected);
        // The stored vanels keep their slots; the opener's is its index.
        for (std::size_t i = 0; i < ring.size(); ++i) {
            // Sorted out by its id first, because the other branch looks the vanel up in the
            // store, where the opener is not kept.
            if (ring[i].id == Vanel::clipboardOpenerID) {
                EXPECT_EQ(ring[i].slot, static_cast<qint64>(i));
                EXPECT_EQ(ring[i].boardID, home);
            } else {
                EXPECT_EQ(ring[i].slot, s->vanel(ring[i].id)->slot);
            }
        }
    }
}

TEST(RingVanelsTest, TheClipboardRingHoldsTheTenNewestTextsNewestFirst)
{
    StoredRepository s({board("home", 0, true)}, fiveOnHome());
    const RingVanels lists(*s.repository, s.clock);
    struct Case {
        int texts;
        int expected;
    };
    // The counts 10 and 14 lie at and beyond the limit: of 14 texts, those at indices 10 to 13 are
    // left out.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{10, 10}, Case{14, 10}}) {
        SCOPED_TRACE(c.texts);
        const QStringList history = texts(c.texts);
        const std::vector<Vanel> ring = lists.clipboard(s->defaultBoard(), history);
        // Stops the test on a wrong size, since the loop would read past the end of a shorter
        // ring.
        ASSERT_EQ(static_cast<int>(ring.size()), c.expected);
        for (int i = 0; i < c.expected; ++i) {
            EXPECT_EQ(ring[i].templateText, history.at(i));
            EXPECT_EQ(ring[i].slot, i);
            EXPECT_TRUE(ring[i].isCopiedLine());
            EXPECT_EQ(ring[i].boardID, home);
        }
    }
}

TEST(RingVanelsTest, TheCurrentRingFollowsTheInnerRing)
{
    const QUuid group = idOf("group");
    std::vector<Vanel> stored = fiveOnHome();
    // Slot 5 puts the group between d at 4 and e at 7. Its members' slots count within the group,
    // so 0 and 1 may repeat those of a and b, and they are stored out of order to show the
    // sorting.
    stored.push_back(vanel("group", home, 5, {.isGroup = true}));
    stored.push_back(vanel("second member", home, 1, {.groupID = group}));
    stored.push_back(vanel("first member", home, 0, {.groupID = group}));
    stored.push_back(vanel("hidden member", home, 2, {.isEnabled = false, .groupID = group}));
    StoredRepository s({board("home", 0, true)}, stored);
    setClipboard(s, true, std::nullopt);
    const RingVanels lists(*s.repository, s.clock);
    const Board board = s->defaultBoard();
    const QStringList history = texts(12);

    // With no inner ring open, the group stands for its members, and the opener comes last because
    // its slot is unset.
    EXPECT_EQ(namesOf(lists.current(board, std::nullopt, history)),
              names({"a", "b", "c", "d", "group", "e", "Clipboard"}));
    // The group's ring leaves out the hidden member and has no opener, although the history is on.
    const std::vector<Vanel> members = lists.current(board, InnerRing::group(*s->vanel(group)), history);
    EXPECT_EQ(namesOf(members), names({"first member", "second member"}));
    EXPECT_EQ(members, s->vanelsInGroup(group));
    EXPECT_EQ(lists.current(board, InnerRing::clipboard(), history).size(), 10u);
}

TEST(RingVanelsTest, InnerRingsAreEqualByKindAndGroup)
{
    const Vanel g = vanel("g", home, 0, {.isGroup = true});
    // The renamed vanel keeps its id, yet its ring is unequal to the first: the group's contents
    // are compared, not just its id.
    Vanel renamed = g;
    renamed.name = QStringLiteral("renamed");
    EXPECT_EQ(InnerRing::clipboard(), InnerRing::clipboard());
    EXPECT_EQ(InnerRing::group(g), InnerRing::group(g));
    EXPECT_NE(InnerRing::group(g), InnerRing::group(renamed));
    EXPECT_NE(InnerRing::group(g), InnerRing::clipboard());
}

} // namespace
