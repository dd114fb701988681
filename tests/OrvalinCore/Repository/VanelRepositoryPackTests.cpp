/*
 * Exercises how the repository installs, updates, checks and drops a prompt pack. Each test builds
 * a small store, calls the repository through the fixture's arrow operator, and then compares the
 * returned board with the records read back from disk. One fixed pack ID ties the calls of a test
 * together, so a second apply acts as an update of the first install unless the pack was dropped
 * in between. The fixture's hand-moved clock allows exact checks on times, and its hook counter
 * shows which operations announce a change.
 */
#include "tests/OrvalinCore/Repository/RepositoryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace StoreFixtures;

namespace {

// Each entry is spelled out from its ID: "a" gives the strings "a", "A", "star" and "a
// {{selection}}". The pack ID is fixed, so two calls with different versions describe two versions
// of the same pack; a test that needs a second pack must overwrite the ID.
Pack pack(qint64 version, std::initializer_list<const char*> entryIDs)
{
    Pack p;
    p.id = QStringLiteral("writing-basics");
    p.name = QStringLiteral("Writing basics");
    p.summary = QStringLiteral("Short prompts");
    p.iconSystemName = QStringLiteral("pencil");
    p.version = version;
    p.updatedAt = DefaultVanels::seededAt;
    for (const char* id : entryIDs) {
        const QString text = QString::fromUtf8(id);
        p.entries.push_back({text, text.toUpper(), QStringLiteral("star"), text + QStringLiteral(" {{selection}}")});
    }
    return p;
}

// Returns a copy of the first match, which stays valid after the vector is gone. With no match the
// result is empty, so a caller may dereference it straight away only where the entry must exist.
std::optional<Vanel> bySource(const std::vector<Vanel>& vanels, const char* source)
{
    const auto found = std::find_if(vanels.begin(), vanels.end(), [&](const Vanel& v) {
        return v.sourceID == QString::fromUtf8(source);
    });
    return found == vanels.end() ? std::nullopt : std::optional<Vanel>(*found);
}

// Keeps the stored order and does not filter out tombstones, so index checks and counts on the
// result see exactly what the file holds for that board.
std::vector<Vanel> onBoard(const std::vector<Vanel>& vanels, const QUuid& boardID)
{
    std::vector<Vanel> kept;
    std::copy_if(vanels.begin(), vanels.end(), std::back_inserter(kept),
                 [&](const Vanel& v) { return v.boardID == boardID; });
    return kept;
}

// Home sits at sort order 3 rather than 0, so a pack board placed after it can be told from one
// that is simply numbered by count.
RepositoryFixture storeWithHome()
{
    return RepositoryFixture({board("home", 3, true)}, {vanel("mine", idOf("home"), 0)});
}

TEST(VanelRepositoryPackTest, FirstInstallMakesBoardVanelsAndRecord)
{
    RepositoryFixture s = storeWithHome();
    const Board made = s->apply(pack(4, {"a", "b", "c"}));

    EXPECT_EQ(made.packID, QStringLiteral("writing-basics"));
    EXPECT_EQ(made.name, QStringLiteral("Writing basics"));
    // The new board goes behind the highest one present: home has 3, so this is 3 + 1 = 4.
    EXPECT_EQ(made.sortOrder, 4);
    EXPECT_FALSE(made.isDefault);
    // The board starts at revision 0, while its vanels and the subscription record below start at
    // 1.
    EXPECT_EQ(made.revision, 0);
    const auto vanels = onBoard(vanelsOnDisk(s.t.store), made.id);
    ASSERT_EQ(vanels.size(), 3u);
    for (qint64 i = 0; i < 3; ++i) {
        // Slots follow the order of the pack's entries: "a" gets 0, "b" gets 1 and "c" gets 2.
        EXPECT_EQ(vanels[i].slot, i);
        EXPECT_TRUE(vanels[i].isEnabled);
        EXPECT_EQ(vanels[i].revision, 1);
    }
    const auto records = s.subscriptionsOnDisk();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].boardID, made.id);
    EXPECT_EQ(records[0].revision, 1);
    EXPECT_EQ(records[0].installedVersion, 4);
    // Installing counts as a check for updates, so both times come from the same moment.
    EXPECT_EQ(records[0].lastCheckedAt, records[0].updatedAt);
    // One install runs the hook twice. The update and unsubscribe tests expect the same step of
    // two, so a change in how often the repository announces its writes shows up in all three.
    EXPECT_EQ(s.hookCalls, 2);
}

// A new version renames one prompt, drops one and adds one.
TEST(VanelRepositoryPackTest, UpdateKeepsTheUsersSlotsAndShownState)
{
    RepositoryFixture s = storeWithHome();
    const Board board = s->apply(pack(1, {"a", "b", "c"}));
    const auto installed = s->allVanelsIn(board.id);
    const Vanel a = *bySource(installed, "a");
    const Vanel b = *bySource(installed, "b");
    const Vanel c = *bySource(installed, "c");
    // The three vanels are set apart here: "a" leaves slot 0 for 7, "b" is hidden and then
    // grouped, and "c" stays untouched because the update is going to drop it.
    s->move(a.id, 7);
    s->setEnabled(false, b.id);
    // Read again after the change above, because upserting the copy taken at install would write
    // back its old shown state.
    Vanel grouped = *s->vanel(b.id);
    grouped.groupID = idOf("some group");
    s->upsert(grouped, true);
    // Taken after the move, whose own effect on the revision is then already counted. The update
    // must add exactly one to this value.
    const Vanel moved = *s->vanel(a.id);
    const PackSubscription before = *s->subscriptionToPack(QStringLiteral("writing-basics"));
    // Without this step the record's unchanged updatedAt could not be told from its fresh
    // lastCheckedAt further down.
    s.clock.advance(60);

    // The entries also change order, so matching has to go by source ID and not by position. Index
    // 1 is now "a", which is the one renamed below.
    Pack next = pack(2, {"b", "a", "d"});
    next.entries[1].name = QStringLiteral("Renamed");
    const int hooksBefore = s.hookCalls;
    s->apply(next);

    const auto stored = onBoard(vanelsOnDisk(s.t.store), board.id);
    ASSERT_EQ(stored.size(), 3u);
    const Vanel newA = *bySource(stored, "a");
    EXPECT_EQ(newA.id, a.id);
    EXPECT_EQ(newA.slot, 7);
    EXPECT_EQ(newA.name, QStringLiteral("Renamed"));
    EXPECT_EQ(newA.revision, moved.revision + 1);
    const Vanel newB = *bySource(stored, "b");
    EXPECT_EQ(newB.id, b.id);
    EXPECT_FALSE(newB.isEnabled);
    // The hidden state survives the update, but the group does not: a vanel that the pack still
    // lists returns to the top level of its board.
    EXPECT_FALSE(newB.groupID);
    const Vanel d = *bySource(stored, "d");
    // Slot 2 is the place of "d" in the new entry list (b 0, a 1, d 2), and the one "c" held
    // before.
    EXPECT_EQ(d.slot, 2);
    EXPECT_EQ(d.revision, 1);
    EXPECT_FALSE(bySource(stored, "c")) << "a dropped prompt leaves no tombstone";
    EXPECT_FALSE(s->vanel(c.id));

    const PackSubscription after = *s->subscriptionToPack(QStringLiteral("writing-basics"));
    EXPECT_EQ(after.installedVersion, 2);
    // An update changes the installed version and the check time but leaves revision and updatedAt
    // alone, so the record does not look newer than other copies of it.
    EXPECT_EQ(after.revision, before.revision);
    EXPECT_EQ(after.updatedAt, before.updatedAt);
    EXPECT_EQ(after.lastCheckedAt, s.clock.now());
    EXPECT_EQ(s.hookCalls - hooksBefore, 2);
}

// A pack whose board was deleted but which is still followed gets the same board back: same ID and
// sort order, the pack's name again, and one revision more.
TEST(VanelRepositoryPackTest, UpdateRevivesDeletedBoardAndPackVanels)
{
    RepositoryFixture s = storeWithHome();
    const Board board = s->apply(pack(1, {"a", "b"}));
    const Vanel a = *bySource(s->allVanelsIn(board.id), "a");
    s->deleteVanel(a.id);
    s->deleteBoard(board.id);
    s->rename(board.id, QStringLiteral("Mine now"));
    // The pack's board was added after home, so it is the last one in the file. It is read after
    // the delete and the rename, so its revision includes whatever those two steps added.
    const Board deleted = boardsOnDisk(s.t.store).back();
    ASSERT_TRUE(deleted.deletedAt);

    const Board revived = s->apply(pack(2, {"a", "b"}));
    EXPECT_EQ(revived.id, board.id);
    EXPECT_FALSE(revived.deletedAt);
    EXPECT_EQ(revived.name, QStringLiteral("Writing basics"));
    EXPECT_EQ(revived.revision, deleted.revision + 1);
    EXPECT_EQ(revived.sortOrder, board.sortOrder);
    const auto stored = onBoard(vanelsOnDisk(s.t.store), board.id);
    ASSERT_EQ(stored.size(), 2u);
    // The vanel that was deleted on its own returns under a new ID. The count of two above shows
    // that nothing of the old one is left beside it.
    EXPECT_NE(bySource(stored, "a")->id, a.id);
    EXPECT_FALSE(bySource(stored, "a")->deletedAt);
}

TEST(VanelRepositoryPackTest, MissingBoardIsMadeAnewAndFollowed)
{
    RepositoryFixture s = storeWithHome();
    const Board first = s->apply(pack(1, {"a"}));
    // Another device's subscription arrives for a pack whose board is not here.
    SyncedSubscription record{SyncedSubscription::recordID(QStringLiteral("other")),
                              QStringLiteral("other"), 3, s.clock.now(), std::nullopt};
    s->apply(record);
    Pack other = pack(1, {"x"});
    other.id = QStringLiteral("other");
    // A record for "other" exists already, but it has no board to update, so apply builds one and
    // links the record to it.
    const Board made = s->apply(other);
    EXPECT_NE(made.id, first.id);
    EXPECT_EQ(s->subscriptionToPack(QStringLiteral("other"))->boardID, made.id);
    // The record arrived with revision 3 and keeps it: linking it to a local board is not a change
    // that has to win over other copies.
    EXPECT_EQ(s->subscriptionToPack(QStringLiteral("other"))->revision, 3);
}

// The user's own vanel on a pack board synced: an update leaves it, and
// dropping the pack turns it into a tombstone that syncs.
TEST(VanelRepositoryPackTest, UsersOwnVanelOnPackBoardIsNeverErasedOutright)
{
    RepositoryFixture s = storeWithHome();
    const Board board = s->apply(pack(1, {"a"}));
    Vanel own = vanel("own", board.id, 5);
    s->upsert(own, true);
    // Version 2 lists "b" instead of "a", so this update does remove a vanel from the board, just
    // not the user's.
    s->apply(pack(2, {"b"}));
    ASSERT_TRUE(s->vanel(own.id));
    EXPECT_FALSE(s->vanel(own.id)->deletedAt);

    const qint64 revision = s->vanel(own.id)->revision;
    s->unsubscribeFromPack(QStringLiteral("writing-basics"));
    const auto stored = vanelsOnDisk(s.t.store);
    const auto left = std::find_if(stored.begin(), stored.end(),
                                   [&](const Vanel& v) { return v.id == own.id; });
    ASSERT_NE(left, stored.end());
    EXPECT_EQ(left->deletedAt, s.clock.now());
    EXPECT_EQ(left->revision, revision + 1);
    // The tombstone keeps its board ID, so the one vanel still counted here is the user's own, and
    // "b" is gone from the file.
    EXPECT_EQ(onBoard(stored, board.id).size(), 1u) << "pack vanels go outright";
}

TEST(VanelRepositoryPackTest, UnsubscribeDropsBoardMappingsAndLeavesTombstone)
{
    RepositoryFixture s = storeWithHome();
    const Board board = s->apply(pack(1, {"a", "b"}));
    s->setMapping(QStringLiteral("org.kde.kate"), QStringLiteral("Kate"), board.id);
    // Points at home and serves as the control: dropping the pack must remove the mapping to the
    // pack's board and no other.
    s->setMapping(QStringLiteral("org.gnome.gedit"), QStringLiteral("Gedit"), idOf("home"));
    s.clock.advance(30);
    const int hooksBefore = s.hookCalls;

    s->unsubscribeFromPack(QStringLiteral("writing-basics"));

    EXPECT_FALSE(s->board(board.id));
    EXPECT_TRUE(onBoard(vanelsOnDisk(s.t.store), board.id).empty());
    ASSERT_EQ(s.mappingsOnDisk().size(), 1u);
    EXPECT_EQ(s.mappingsOnDisk()[0].boardID, idOf("home"));
    const auto records = s.subscriptionsOnDisk();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].deletedAt, s.clock.now());
    // The install wrote revision 1, and ending the subscription adds one.
    EXPECT_EQ(records[0].revision, 2);
    // The lookup passes over tombstones, although the record is still in the file.
    EXPECT_FALSE(s->subscriptionToPack(QStringLiteral("writing-basics")));
    EXPECT_EQ(s.hookCalls - hooksBefore, 2);

    // Following again outranks the tombstone and builds a new board.
    const Board again = s->apply(pack(1, {"a"}));
    EXPECT_NE(again.id, board.id);
    ASSERT_EQ(s.subscriptionsOnDisk().size(), 1u);
    // The tombstone had revision 2, so the revived record needs 3 to win over it. It reuses the
    // same entry, which is why the file still holds a single record.
    EXPECT_EQ(s.subscriptionsOnDisk()[0].revision, 3);
    EXPECT_FALSE(s.subscriptionsOnDisk()[0].deletedAt);
}

TEST(VanelRepositoryPackTest, UnsubscribeEndsTheLiveRecordWhenAnOlderTombstoneComesFirst)
{
    RepositoryFixture s = storeWithHome();
    s->apply(pack(1, {"a"}));
    // Two records for one pack, with the ended one in front: a lookup that stopped at the first
    // matching pack ID would find the tombstone and leave the live record running.
    PackSubscription live = s.subscriptionsOnDisk().front();
    PackSubscription tombstone = live;
    tombstone.deletedAt = DefaultVanels::seededAt;
    s.t.store.save(std::vector<PackSubscription>{tombstone, live}, QStringLiteral("subscriptions"));
    // The records were written straight to the file, so a repository that loads them afresh has to
    // do the unsubscribing.
    VanelRepository reopened = s.reopened();

    reopened.unsubscribeFromPack(QStringLiteral("writing-basics"));

    EXPECT_FALSE(reopened.subscriptionToPack(QStringLiteral("writing-basics")));
    const auto records = s.subscriptionsOnDisk();
    ASSERT_EQ(records.size(), 2u);
    // Compared as a whole, so an older tombstone must not even get a new deletion time.
    EXPECT_EQ(records[0], tombstone);
    EXPECT_TRUE(records[1].deletedAt);
}

TEST(VanelRepositoryPackTest, PackCheckStampsOnlyLiveRecords)
{
    RepositoryFixture s = storeWithHome();
    s->apply(pack(1, {"a"}));
    const PackSubscription before = s.subscriptionsOnDisk()[0];
    s.clock.advance(60);
    const int hooksBefore = s.hookCalls;

    s->recordPackCheck(QStringLiteral("writing-basics"), QStringLiteral("Server said no"));
    PackSubscription checked = s.subscriptionsOnDisk()[0];
    EXPECT_EQ(checked.lastError, QStringLiteral("Server said no"));
    EXPECT_EQ(checked.lastCheckedAt, s.clock.now());
    // A check is bookkeeping: it sets the error and the check time, leaves revision and updatedAt
    // alone, and does not run the hook.
    EXPECT_EQ(checked.revision, before.revision);
    EXPECT_EQ(checked.updatedAt, before.updatedAt);

    // A check without an error clears the one stored before.
    s->recordPackCheck(QStringLiteral("writing-basics"), std::nullopt);
    EXPECT_FALSE(s.subscriptionsOnDisk()[0].lastError);
    EXPECT_EQ(s.hookCalls, hooksBefore);

    s->unsubscribeFromPack(QStringLiteral("writing-basics"));
    const PackSubscription tombstone = s.subscriptionsOnDisk()[0];
    s.clock.advance(60);
    // An answer that arrives after the pack was dropped must not touch the tombstone, not even its
    // check time, although the clock has moved on.
    s->recordPackCheck(QStringLiteral("writing-basics"), QStringLiteral("late"));
    EXPECT_EQ(s.subscriptionsOnDisk()[0], tombstone);
}

} // namespace
