/*
 * Runs single edits on boards, app mappings and vanels and checks both the changed record and what
 * must stay as it was. An edit that is stored raises the record's revision and stamps it with the
 * clock's time, and a deletion leaves a tombstone with deletedAt set. Results are read from the
 * repository and from the store, so a change held in memory alone would be noticed. Where a call
 * should have no effect, the tests compare raw bytes or revisions.
 */
#include "OrvalinCore/Repository/VanelRepository.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/TemporaryStore.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

// Moves the clock on after opening, so that a record stamped with the current time can be traced
// to the edit under test.
struct EditedStore : StoredRepository {
    EditedStore(const std::vector<Board>& boards, const std::vector<Vanel>& vanels)
        : StoredRepository(boards, vanels)
    {
        clock.advance(60);
    }
    // Returns raw bytes, so a test can show that a call left the stored file as it was, formatting
    // included.
    QByteArray file(const char* name) const { return t.folder.read(QString::fromUtf8(name)); }
    std::vector<AppMapping> mappingsOnDisk() const
    {
        return t.store.load<std::vector<AppMapping>>(QStringLiteral("app-mappings"))
            .value_or(std::vector<AppMapping>{});
    }
};

Board deleted(Board board)
{
    board.deletedAt = DefaultVanels::seededAt;
    return board;
}

TEST(VanelRepositoryBoardTest, NewBoardsFollowTheLiveBoards)
{
    struct Case {
        const char* what;
        std::vector<Board> boards;
        qint64 sortOrder;
    };
    // The deleted board's 9 is ignored: the live ones hold 0 and 3, so the new board gets 3 + 1 =
    // 4. With no live board, counting starts at 0.
    const Case cases[] = {
        {"after the largest live", {board("a", 0, true), board("b", 3), deleted(board("c", 9))}, 4},
        {"no live board", {deleted(board("c", 9))}, 0},
    };
    for (const Case& c : cases) {
        EditedStore s(c.boards, {vanel("v", idOf("a"), 0)});
        const Board made = s->createBoard(QStringLiteral(" Mail "));
        EXPECT_EQ(made.sortOrder, c.sortOrder) << c.what;
        EXPECT_EQ(made.name, QStringLiteral(" Mail ")) << c.what;
        EXPECT_FALSE(made.isDefault);
        EXPECT_EQ(made.revision, 0);
        EXPECT_EQ(made.createdAt, s.clock.now());
        EXPECT_EQ(boardsOnDisk(s.t.store).back(), made) << c.what;
    }
}

TEST(VanelRepositoryBoardTest, AnAppHasAtMostOneMapping)
{
    EditedStore s({board("general", 0, true)}, {vanel("v", idOf("general"), 0)});
    s->setMapping(QStringLiteral("org.kate"), QStringLiteral("Kate"), idOf("general"));
    s->setMapping(QStringLiteral("org.mail"), QStringLiteral("Mail"), idOf("general"));
    const QUuid first = s->appMappings().front().id;

    // Creating the app makes a board and replaces the app's mapping: the old entry is dropped and
    // a new one with its own id is appended, which moves org.mail from index 1 to 0.
    const Board made = s->createApp(QStringLiteral("org.kate"), QStringLiteral("Kate"));
    auto mappings = s.mappingsOnDisk();
    ASSERT_EQ(mappings.size(), 2u);
    EXPECT_EQ(mappings[0].bundleID, QStringLiteral("org.mail"));
    EXPECT_EQ(mappings[1].bundleID, QStringLiteral("org.kate"));
    EXPECT_EQ(mappings[1].boardID, made.id);
    EXPECT_EQ(mappings[1].applicationName, QStringLiteral("Kate"));
    EXPECT_NE(mappings[1].id, first);
    EXPECT_EQ(mappings[1].updatedAt, s.clock.now());

    s->setMapping(QStringLiteral("org.mail"), QStringLiteral("Mail"), std::nullopt);
    EXPECT_EQ(s.mappingsOnDisk().size(), 1u);
    // With the file deleted first, clearing a mapping that does not exist must still write the
    // list: the file is back and equals what the repository holds.
    s.t.store.remove(QStringLiteral("app-mappings"));
    s->setMapping(QStringLiteral("org.never"), QStringLiteral("Never"), std::nullopt);
    EXPECT_EQ(s.mappingsOnDisk(), s->appMappings());
    EXPECT_TRUE(s.t.folder.exists(QStringLiteral("app-mappings.json")));
}

TEST(VanelRepositoryBoardTest, ReachIsStoredInTheTwoFlags)
{
    Board only = board("only", 1);
    only.showsOnlyItsVanels = true;
    EditedStore s({board("general", 0, true), only, deleted(board("gone", 2))}, {vanel("v", idOf("general"), 0)});
    const QByteArray before = s.file("boards.json");
    // A deleted board and an unknown id are both ignored without a write.
    s->setReach(AppReach::everywhere, idOf("gone"));
    s->setReach(AppReach::only, idOf("nothing"));
    EXPECT_EQ(s.file("boards.json"), before);

    // Choosing everywhere sets one flag and empties the other, instead of storing false in it, and
    // the two changes count as one revision.
    s->setReach(AppReach::everywhere, idOf("only"));
    Board stored = *s->board(idOf("only"));
    EXPECT_EQ(stored.showsOnlyItsVanels, std::nullopt);
    EXPECT_EQ(stored.showsInEveryApp, true);
    EXPECT_EQ(stored.revision, 1);
    EXPECT_EQ(stored.updatedAt, s.clock.now());
    // Switching this flag off also empties showsInEveryApp, so the reach falls back to joins
    // instead of staying at everywhere.
    s->setShowsOnlyItsVanels(false, idOf("only"));
    stored = *s->board(idOf("only"));
    EXPECT_EQ(stored.showsInEveryApp, std::nullopt);
    EXPECT_EQ(stored.reach(), AppReach::joins);
    EXPECT_EQ(boardsOnDisk(s.t.store)[1], stored);
}

TEST(VanelRepositoryBoardTest, UpsertRenameAndDeleteOfBoards)
{
    EditedStore s({board("general", 0, true), board("mail", 1), deleted(board("gone", 2))},
             {vanel("v", idOf("general"), 0), vanel("m", idOf("mail"), 0)});
    s->setMapping(QStringLiteral("org.mail"), QStringLiteral("Mail"), idOf("mail"));
    s->setMapping(QStringLiteral("org.kate"), QStringLiteral("Kate"), idOf("general"));

    Board received = board("received", 7);
    received.revision = 12;
    // With false the record is stored as it came: revision 12 stays 12.
    s->upsert(received, false);
    EXPECT_EQ(boardsOnDisk(s.t.store).back(), received);

    const QByteArray before = s.file("boards.json");
    // The default board is not deleted and unknown ids are ignored, so none of these three calls
    // may rewrite the file.
    s->deleteBoard(idOf("general"));
    s->deleteBoard(idOf("nothing"));
    s->rename(idOf("nothing"), QStringLiteral("x"));
    EXPECT_EQ(s.file("boards.json"), before);

    const QByteArray vanels = s.file("vanels.json");
    // Deleting a board drops its mapping but leaves its vanels untouched, so m stays live on a
    // deleted board.
    s->deleteBoard(idOf("mail"));
    EXPECT_EQ(s.file("vanels.json"), vanels);
    EXPECT_FALSE(s->board(idOf("mail")));
    EXPECT_EQ(s.mappingsOnDisk().size(), 1u);
    EXPECT_EQ(s.mappingsOnDisk()[0].bundleID, QStringLiteral("org.kate"));

    s.clock.advance(5);
    s->rename(idOf("gone"), QStringLiteral("still gone"));
    s->deleteBoard(idOf("gone"));
    // Read from the store because board() does not return deleted boards. Tombstones keep their
    // place, so this one is still third. Renaming it and deleting it again both count, which gives
    // revision 2 and a new deletedAt.
    const Board gone = boardsOnDisk(s.t.store)[2];
    EXPECT_EQ(gone.name, QStringLiteral("still gone"));
    EXPECT_EQ(gone.revision, 2);
    EXPECT_EQ(gone.deletedAt, s.clock.now());
    EXPECT_EQ(gone.updatedAt, s.clock.now());

    // The second call brings no new name but is stored all the same, so the revision reaches 2.
    s->rename(idOf("general"), QStringLiteral("mail"));
    s->rename(idOf("general"), QStringLiteral("mail"));
    EXPECT_EQ(s->board(idOf("general"))->revision, 2);
}

TEST(VanelRepositoryVanelEditTest, DeletingAGroupLiftsItsLiveMembers)
{
    const QUuid b = idOf("b");
    const QUuid g = idOf("g");
    struct Row {
        const char* name;
        qint64 slot;
        VanelOptions options;
        qint64 slotAfter;
        std::optional<QUuid> groupAfter;
        int revisionAfter;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
    };
    // A live member leaves the group first and then goes after the largest slot among the live,
    // shown top-level vanels, itself included; the deleted group no longer counts. In the first
    // case x and y reach 1, so m1 gets 2 and m2 gets 3. In the second, m brings its slot 1 to the
    // top level and so ends at 2, not 1. A hidden vanel holds no slot, so hiddenMember's own 3 is
    // ignored and it gets 0.
    const Case cases[] = {
        {"members follow the top level in stored order",
         {{"x", 0, {}, 0, {}, 0}, {"y", 1, {}, 1, {}, 0}, {"g", 2, {.isGroup = true}, 2, {}, 1},
          {"m1", 0, {.groupID = g}, 2, {}, 1}, {"m2", 1, {.groupID = g}, 3, {}, 1}}},
        {"a member's own old slot counts once it is lifted",
         {{"x", 0, {}, 0, {}, 0}, {"g", 2, {.isGroup = true}, 2, {}, 1},
          {"m", 1, {.groupID = g}, 2, {}, 1}}},
        {"deleted members stay deleted in their group; hidden ones are lifted",
         {{"g", 0, {.isGroup = true}, 0, {}, 1},
          {"deletedMember", 0, {.groupID = g, .deleted = true}, 0, g, 0},
          {"hiddenMember", 3, {.isEnabled = false, .groupID = g}, 0, {}, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<Vanel> stored;
        for (const Row& row : c.rows)
            stored.push_back(vanel(row.name, b, row.slot, row.options));
        EditedStore s({board("b", 0, true)}, stored);
        s->deleteVanel(g);
        const auto onDisk = vanelsOnDisk(s.t.store);
        ASSERT_EQ(onDisk.size(), c.rows.size());
        for (std::size_t i = 0; i < onDisk.size(); ++i) {
            const Row& row = c.rows[i];
            EXPECT_EQ(onDisk[i].slot, row.slotAfter) << c.what << " " << row.name;
            EXPECT_EQ(onDisk[i].groupID, row.groupAfter) << c.what << " " << row.name;
            EXPECT_EQ(onDisk[i].revision, row.revisionAfter) << c.what << " " << row.name;
            EXPECT_EQ(onDisk[i].boardID, b);
        }
        EXPECT_EQ(s->vanel(g)->deletedAt, s.clock.now()) << c.what;
    }
}

TEST(VanelRepositoryVanelEditTest, DeletingAVanelTombstonesItAlone)
{
    const QUuid b = idOf("b");
    EditedStore s({board("b", 0, true)}, {vanel("a", b, 0), vanel("c", b, 1)});
    s->deleteVanel(idOf("a"));
    s->deleteVanel(idOf("nothing"));
    const auto onDisk = vanelsOnDisk(s.t.store);
    EXPECT_EQ(onDisk[0].deletedAt, s.clock.now());
    EXPECT_EQ(onDisk[0].updatedAt, s.clock.now());
    EXPECT_EQ(onDisk[0].revision, 1);
    EXPECT_EQ(onDisk[1], *s->vanel(idOf("c")));
    EXPECT_EQ(onDisk[1].revision, 0);
}

TEST(VanelRepositoryVanelEditTest, ArrangeRenumbersEachTouchedContainer)
{
    const QUuid b = idOf("b");
    const QUuid g = idOf("g");
    struct Case {
        const char* what;
        std::vector<const char*> ids;
        std::vector<std::pair<const char*, qint64>> slotsAfter;
        std::vector<const char*> written;
    };
    // A container is the board's top level or one group. Named ids come first in the given order,
    // the rest follow in their old order, and slots count from 0. Vanels whose slot stays the same
    // are not written: C, A gives C 0, A 1, B 2, D 3, and D already had 3. Naming M2 and B
    // renumbers each container on its own. The hidden B takes part, the deleted vanel does not.
    const Case cases[] = {
        {"named first, the rest after", {"C", "A"},
         {{"C", 0}, {"A", 1}, {"B", 2}, {"D", 3}, {"M1", 0}, {"M2", 1}}, {"C", "A", "B"}},
        {"two containers", {"M2", "B"},
         {{"B", 0}, {"A", 1}, {"C", 2}, {"D", 3}, {"M2", 0}, {"M1", 1}}, {"M2", "M1", "B", "A"}},
        {"unknown and deleted ids change nothing", {"nothing", "gone"},
         {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}}, {}},
        {"a hidden member is renumbered", {"D"},
         {{"D", 0}, {"A", 1}, {"B", 2}, {"C", 3}}, {"D", "A", "B", "C"}},
    };
    for (const Case& c : cases) {
        EditedStore s({board("b", 0, true)},
                 {vanel("A", b, 0), vanel("B", b, 1, {.isEnabled = false}), vanel("C", b, 2),
                  vanel("D", b, 3), vanel("M1", b, 0, {.groupID = g}), vanel("M2", b, 1, {.groupID = g}),
                  vanel("gone", b, 9, {.deleted = true})});
        int writes = 0;
        // The hook fires once for each vanel written, so the count also catches a write that
        // leaves the slot unchanged.
        s->setOnGlanceStoreChanged([&writes] { ++writes; });
        s->arrange([&] {
            std::vector<QUuid> ids;
            for (const char* id : c.ids)
                ids.push_back(idOf(id));
            return ids;
        }());
        for (const auto& [name, slot] : c.slotsAfter)
            EXPECT_EQ(s->vanel(idOf(name))->slot, slot) << c.what << " " << name;
        EXPECT_EQ(writes, static_cast<int>(c.written.size())) << c.what;
        for (const char* name : c.written)
            EXPECT_EQ(s->vanel(idOf(name))->revision, 1) << c.what << " " << name;
        EXPECT_EQ(s->vanel(idOf("gone"))->slot, 9) << c.what;
    }
}

TEST(VanelRepositoryVanelEditTest, MoveSwapsWithTheShownSibling)
{
    const QUuid b = idOf("b");
    struct Case {
        const char* what;
        VanelOptions atTarget;
        qint64 targetSlotAfter;
        int targetRevision;
    };
    // The vanel at slot 4 takes the mover's old slot 1 if it is a shown top-level sibling. A
    // hidden vanel or a group's member keeps slot 4 and revision 0, so two records can then carry
    // the same slot.
    const Case cases[] = {
        {"shown sibling swaps", {}, 1, 1},
        {"hidden vanel stays", {.isEnabled = false}, 4, 0},
        {"member of a group stays", {.groupID = idOf("g")}, 4, 0},
    };
    for (const Case& c : cases) {
        EditedStore s({board("b", 0, true)}, {vanel("moved", b, 1), vanel("target", b, 4, c.atTarget)});
        s->move(idOf("moved"), 4);
        EXPECT_EQ(s->vanel(idOf("moved"))->slot, 4) << c.what;
        EXPECT_EQ(s->vanel(idOf("moved"))->revision, 1) << c.what;
        EXPECT_EQ(s->vanel(idOf("target"))->slot, c.targetSlotAfter) << c.what;
        EXPECT_EQ(s->vanel(idOf("target"))->revision, c.targetRevision) << c.what;
        EXPECT_EQ(vanelsOnDisk(s.t.store)[1].slot, c.targetSlotAfter) << c.what;
    }
    EditedStore s({board("b", 0, true)}, {vanel("a", b, 1), vanel("gone", b, 2, {.deleted = true})});
    // Moving a vanel to the slot it has, or moving a deleted one, writes nothing: the file still
    // equals the encoding of the records it was seeded with.
    s->move(idOf("a"), 1);
    s->move(idOf("gone"), 0);
    EXPECT_EQ(s.file("vanels.json"), Json::encode(std::vector<Vanel>{vanel("a", b, 1), vanel("gone", b, 2, {.deleted = true})}, JsonWriter::storeFile()));
}

TEST(VanelRepositoryVanelEditTest, SetEnabledAlwaysStoresAndIgnoresTombstones)
{
    const QUuid b = idOf("b");
    EditedStore s({board("b", 0, true)}, {vanel("a", b, 0), vanel("gone", b, 1, {.deleted = true})});
    // The vanel is enabled already, yet the call is stored and raises the revision.
    s->setEnabled(true, idOf("a"));
    EXPECT_EQ(s->vanel(idOf("a"))->revision, 1);
    s->setEnabled(false, idOf("a"));
    EXPECT_FALSE(vanelsOnDisk(s.t.store)[0].isEnabled);
    EXPECT_EQ(s->hiddenVanelsIn(b).size(), 1u);
    s->setEnabled(false, idOf("gone"));
    EXPECT_EQ(s->vanel(idOf("gone"))->revision, 0);
    EXPECT_TRUE(vanelsOnDisk(s.t.store)[1].isEnabled);
}

} // namespace
