/*
 * Checks what the repository's queries return for small, hand-built stores: lists of vanels, free
 * slots, the default board, the board for an app and the contents of the ring. Most tests are
 * tables of cases whose names or IDs are compared, so a failure prints the case it belongs to.
 * Order matters throughout, because some answers follow the slot and others the order in which
 * records are stored. The last test covers upsert, which other tests here use to add vanels after
 * loading.
 */
#include "OrvalinCore/Repository/VanelRepository.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/TemporaryStore.h"

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

using Stored = StoredRepository;

// One set of vanels serves four lists, which differ in whether they take hidden vanels, group
// members and vanels of other boards. The deleted vanel must be missing from each list, yet a
// lookup by ID still finds it.
TEST(VanelRepositoryQueryTest, ListsKeepWhatTheirQueryAsksFor)
{
    const QUuid b = idOf("b");
    const QUuid g = idOf("g");
    Stored s({board("b", 0, true), board("elsewhere", 1)},
             {vanel("second", b, 1), vanel("first", b, 0), vanel("hidden", b, 2, {.isEnabled = false}),
              vanel("group", b, 3, {.isGroup = true}), vanel("member", b, 0, {.groupID = g}),
              vanel("hiddenMember", b, 1, {.isEnabled = false, .groupID = g}),
              vanel("gone", b, 0, {.deleted = true}),
              vanel("otherBoardMember", idOf("elsewhere"), 2, {.groupID = g})});
    struct Case {
        const char* query;
        std::vector<Vanel> result;
        std::vector<QString> expected;
    };
    // Lists are sorted by slot, and equal slots keep their stored order: "first" and "member"
    // share slot 0, and "first" was stored earlier. A group's list follows the group ID alone, so
    // it includes a member that lies on another board.
    const Case cases[] = {
        {"vanelsIn", s->vanelsIn(b), names({"first", "second", "group"})},
        {"allVanelsIn", s->allVanelsIn(b),
         names({"first", "member", "second", "hiddenMember", "hidden", "group"})},
        {"vanelsInGroup", s->vanelsInGroup(g), names({"member", "otherBoardMember"})},
        {"hiddenVanelsIn", s->hiddenVanelsIn(b), names({"hiddenMember", "hidden"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesOf(c.result), c.expected) << c.query;
    EXPECT_EQ(s->vanel(idOf("gone"))->name, QStringLiteral("gone"));
    EXPECT_FALSE(s->vanel(idOf("nothing")));
}

TEST(VanelRepositoryQueryTest, NextFreeSlotCountsOnlyShownTopLevelVanels)
{
    struct Case {
        const char* what;
        std::vector<Vanel> stored;
        qint64 expected;
    };
    const QUuid b = idOf("b");
    // In the first case the shown top-level vanels hold 0, 1 and 3. The hidden vanel and the group
    // member at 2 do not count, so 2 is free. With slots 1 and 2 taken the answer is 0, because
    // the search starts there and not behind the last vanel.
    const Case cases[] = {
        {"gap under a hidden vanel and a member",
         {vanel("a", b, 0), vanel("b", b, 1), vanel("d", b, 3), vanel("h", b, 2, {.isEnabled = false}),
          vanel("m", b, 2, {.groupID = idOf("g")})},
         2},
        {"no shown vanels", {vanel("h", b, 0, {.isEnabled = false})}, 0},
        {"slots 1 and 2", {vanel("a", b, 1), vanel("b", b, 2)}, 0},
        {"negative slots never matter", {vanel("a", b, -1), vanel("b", b, 0)}, 1},
    };
    for (const Case& c : cases) {
        Stored s({board("b", 0, true)}, c.stored);
        EXPECT_EQ(s->nextFreeSlotIn(b), c.expected) << c.what;
    }
    // Clashing slots stored after loading, where the repair cannot see them.
    Stored s({board("b", 0, true)}, {vanel("a", b, 0)});
    s->upsert(vanel("b", b, 0), false);
    s->upsert(vanel("c", b, 1), false);
    // The slots in use are 0, 0 and 1. The doubled 0 must count once, which leaves 2 as the first
    // gap.
    EXPECT_EQ(s->nextFreeSlotIn(b), 2);
    s->upsert(vanel("m", b, 0, {.groupID = idOf("g")}), false);
    // A group counts its own slots. Its one member holds 0, so 1 is next, whatever the board
    // around it uses.
    EXPECT_EQ(s->nextFreeSlotInGroup(idOf("g")), 1);
}

TEST(VanelRepositoryQueryTest, DefaultBoardIsTheFirstLiveDefaultThenTheFirstLiveBoard)
{
    Board deletedDefault = board("deletedDefault", 0, true);
    deletedDefault.deletedAt = DefaultVanels::seededAt;
    const Vanel any = vanel("v", idOf("x"), 0);
    struct Case {
        const char* what;
        std::vector<Board> boards;
        QUuid expected;
    };
    // First means first in stored order, not lowest sort order: "d1" with order 1 beats "d2" with
    // order 0, and "later" with order 3 beats "lowest" with 0.
    const Case cases[] = {
        {"two defaults", {board("low", 5), board("d1", 1, true), board("d2", 0, true)}, idOf("d1")},
        {"deleted default", {deletedDefault, board("later", 3), board("lowest", 0)}, idOf("later")},
    };
    for (const Case& c : cases) {
        Stored s(c.boards, {any});
        EXPECT_EQ(s->defaultBoard().id, c.expected) << c.what;
    }
    Stored none({deletedDefault}, {any});
    const Board made = none->defaultBoard();
    EXPECT_EQ(made.name, QStringLiteral("General"));
    EXPECT_EQ(made.iconSystemName, QStringLiteral("circle.grid.cross"));
    EXPECT_TRUE(made.isDefault);
    EXPECT_EQ(made.createdAt, none.clock.now());
    // The made-up board stays the same until it is stored, and asking stores nothing.
    EXPECT_EQ(none->defaultBoard().id, made.id);
    // The deleted default board is still in the store, so an empty list also shows that allBoards
    // leaves out tombstones.
    EXPECT_TRUE(none->allBoards().empty());
}

TEST(VanelRepositoryQueryTest, BoardForAnAppFollowsItsFirstMapping)
{
    Board gone = board("gone", 2);
    gone.deletedAt = DefaultVanels::seededAt;
    Stored s({board("general", 0, true), board("mail", 1), gone}, {vanel("v", idOf("general"), 0)});
    s->setMapping(QStringLiteral("org.mail"), QStringLiteral("Mail"), idOf("mail"));
    // The mapping itself is accepted although its board is deleted. It is the lookup that has to
    // fall back to the default board.
    s->setMapping(QStringLiteral("org.gone"), QStringLiteral("Gone"), idOf("gone"));
    struct Case {
        std::optional<QString> bundleID;
        QUuid expected;
    };
    // The app ID is matched with its case, so "ORG.MAIL" counts as unmapped. An unmapped app, a
    // missing ID and a mapping to a deleted board all end at the default board.
    const Case cases[] = {
        {QStringLiteral("org.mail"), idOf("mail")},
        {QStringLiteral("ORG.MAIL"), idOf("general")},
        {QStringLiteral("org.gone"), idOf("general")},
        {QStringLiteral("org.unmapped"), idOf("general")},
        {std::nullopt, idOf("general")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s->boardForBundleID(c.bundleID).id, c.expected) << c.bundleID.value_or("none").toStdString();
}

// The ring is joined from blocks: the default board, then the boards shown in every app, then the
// board asked for. A board that shows only its own vanels skips the first two blocks, unless it is
// itself shown in every app.
TEST(VanelRepositoryQueryTest, RingShowsTheDefaultBoardTheEverywhereBoardsAndTheBoardsOwn)
{
    Board general = board("general", 0, true);
    Board app = board("app", 1);
    Board only = board("only", 2);
    only.showsOnlyItsVanels = true;
    Board both = board("both", 3);
    both.showsOnlyItsVanels = true;
    both.showsInEveryApp = true;
    Board everywhere = board("everywhere", 4);
    everywhere.showsInEveryApp = true;
    Board deletedEverywhere = board("deletedEverywhere", 5);
    deletedEverywhere.showsInEveryApp = true;
    deletedEverywhere.deletedAt = DefaultVanels::seededAt;
    Board secondDefault = board("secondDefault", 6, true);
    secondDefault.showsInEveryApp = true;
    std::vector<Vanel> vanels;
    for (const char* name : {"general", "app", "only", "both", "everywhere", "deletedEverywhere",
                             "secondDefault"}) {
        // Slot 1 is stored before slot 0 on purpose, so the expected names come out right only if
        // each block is sorted by slot.
        vanels.push_back(vanel((std::string(name) + "1").c_str(), idOf(name), 1));
        vanels.push_back(vanel((std::string(name) + "0").c_str(), idOf(name), 0));
    }
    Stored s({general, app, only, both, everywhere, deletedEverywhere, secondDefault}, vanels);
    struct Case {
        Board board;
        std::vector<QString> expected;
    };
    // No board appears twice: "general" is not repeated at the end, and "both" moves from the
    // middle to the last block when it is asked for. The deleted board and the second default
    // board are absent from each ring, although both are flagged for every app.
    const Case cases[] = {
        {general, names({"general0", "general1", "both0", "both1", "everywhere0", "everywhere1"})},
        {app, names({"general0", "general1", "both0", "both1", "everywhere0", "everywhere1", "app0", "app1"})},
        {only, names({"only0", "only1"})},
        {both, names({"general0", "general1", "everywhere0", "everywhere1", "both0", "both1"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesOf(s->ringVanels(c.board)), c.expected) << c.board.name.toStdString();
}

TEST(VanelRepositoryQueryTest, UpsertReplacesInPlaceOrAppendsAndBumpsWhenAsked)
{
    const QUuid b = idOf("b");
    Stored s({board("b", 0, true)}, {vanel("a", b, 0), vanel("c", b, 1)});
    s.clock.advance(90);

    Vanel a = *s->vanel(idOf("a"));
    a.name = QStringLiteral("renamed");
    s->upsert(a, true);
    Vanel added = vanel("added", b, 0);
    // With the bump switched off, the revision, the time and the deletion mark must reach the file
    // exactly as given here.
    added.revision = 7;
    added.deletedAt = DefaultVanels::seededAt;
    s->upsert(added, false);

    const auto onDisk = vanelsOnDisk(s.t.store);
    EXPECT_EQ(namesOf(onDisk), names({"renamed", "c", "added"}));
    EXPECT_EQ(onDisk[0].revision, 1);
    EXPECT_EQ(onDisk[0].updatedAt, s.clock.now());
    EXPECT_EQ(onDisk[2].revision, 7);
    EXPECT_EQ(onDisk[2].updatedAt, DefaultVanels::seededAt);
    EXPECT_EQ(onDisk[2].deletedAt, DefaultVanels::seededAt);

    added.deletedAt.reset();
    s->upsert(added, false);
    // "added" shares slot 0 with "renamed". The clash hides neither of them, so the list holds
    // three.
    EXPECT_EQ(s->vanelsIn(b).size(), 3u);
}

} // namespace
