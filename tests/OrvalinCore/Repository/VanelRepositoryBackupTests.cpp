/*
 * Takes records through an export and back in by the two routes the repository offers. Importing
 * adds the archive's boards and vanels beside the existing ones under new ids, while restoring
 * puts them in place of what was stored and keeps their ids. Both go through a check that can
 * refuse the bytes with a TransferError, and the tests compare the store's contents and the hook
 * count to see what was written.
 */
#include "OrvalinCore/ImportExport/VanelTransfer.h"
#include "tests/OrvalinCore/Repository/RepositoryFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace StoreFixtures;

namespace {

// An export drops tombstones, so the source's boards are filtered the same way before they are
// compared with the restored ones.
std::vector<Board> liveBoards(const std::vector<Board>& boards)
{
    std::vector<Board> kept;
    for (const Board& b : boards)
        if (!b.deletedAt)
            kept.push_back(b);
    return kept;
}

// Two boards, a group with a member listed before it, a hidden vanel and a
// deleted one.
RepositoryFixture richStore()
{
    const QUuid home = idOf("home");
    const QUuid work = idOf("work");
    return RepositoryFixture(
        {board("home", 0, true), board("work", 1)},
        {vanel("member", home, 0, {.groupID = idOf("group")}),
         vanel("group", home, 1, {.isGroup = true}), vanel("hidden", home, 2, {.isEnabled = false}),
         vanel("deleted", home, 3, {.deleted = true}), vanel("mail", work, 0)});
}

TransferError refusal(const QByteArray& bytes)
{
    // Starts from an error that none of the checked refusals gives, so an import that failed to
    // fill it in would show up in the message.
    TransferError error = TransferError::tooNew(-1);
    RepositoryFixture s({board("home", 0, true)}, {vanel("mine", idOf("home"), 0)});
    EXPECT_FALSE(s->importArchive(bytes, &error));
    return error;
}

TEST(VanelRepositoryBackupTest, RestoredIntoAFreshStoreGivesTheSameBoardsAndVanels)
{
    RepositoryFixture source = richStore();
    const QByteArray archive = source->exportArchive();

    RepositoryFixture fresh({}, {});
    const auto counts = fresh->restore(archive);
    ASSERT_TRUE(counts);
    // The source stores five vanels, but the deleted one is not exported, which leaves two boards
    // and four vanels.
    EXPECT_EQ(*counts, (ArchiveCounts{2, 4}));
    EXPECT_EQ(boardsOnDisk(fresh.t.store), liveBoards(boardsOnDisk(source.t.store)));
    std::vector<Vanel> live;
    for (const Vanel& v : vanelsOnDisk(source.t.store))
        if (!v.deletedAt)
            live.push_back(v);
    // Compares the records in stored order, so the member listed ahead of its group has to stay
    // there.
    EXPECT_EQ(vanelsOnDisk(fresh.t.store), live);
    EXPECT_EQ(fresh.hookCalls, 2);
}

TEST(VanelRepositoryBackupTest, ExportWritesVersionTwoOfTheLiveRecords)
{
    RepositoryFixture s = richStore();
    s->deleteBoard(idOf("work"));
    const auto read = VanelTransfer().read(s->exportArchive(), s.clock.now());
    const VanelArchive& archive = std::get<VanelArchive>(read);
    EXPECT_EQ(archive.version, 2);
    EXPECT_EQ(archive.exportedAt, s.clock.now());
    ASSERT_EQ(archive.boards.size(), 1u);
    // A live vanel of a deleted board still goes in.
    EXPECT_EQ(namesOf(archive.vanels), names({"member", "group", "hidden", "mail"}));
}

TEST(VanelRepositoryBackupTest, ImportBesideExistingDataMakesFreshRecords)
{
    RepositoryFixture source = richStore();
    const QByteArray archive = source->exportArchive();
    RepositoryFixture s({board("mine", 0, true)}, {vanel("own", idOf("mine"), 0)});
    s.clock.advance(300);

    // Importing the same bytes twice adds two sets instead of matching the second with the first:
    // 1 + 2 + 2 boards make 5, and 1 + 4 + 4 vanels make 9.
    ASSERT_EQ(s->importArchive(archive), (ArchiveCounts{2, 4}));
    ASSERT_EQ(s->importArchive(archive), (ArchiveCounts{2, 4}));

    const auto boards = boardsOnDisk(s.t.store);
    const auto vanels = vanelsOnDisk(s.t.store);
    ASSERT_EQ(boards.size(), 5u);
    ASSERT_EQ(vanels.size(), 9u);
    std::set<QUuid> ids;
    // Index 0 is the board that was there before, so the loop starts at 1. The source's home board
    // was the default, and that flag must not come along.
    for (size_t i = 1; i < boards.size(); ++i) {
        EXPECT_FALSE(boards[i].isDefault);
        EXPECT_EQ(boards[i].revision, 0);
        EXPECT_EQ(boards[i].createdAt, s.clock.now());
        ids.insert(boards[i].id);
    }
    // Copied before the vanel ids join the set, so the check below accepts board ids alone.
    std::set<QUuid> boardIDs(ids);
    for (size_t i = 1; i < vanels.size(); ++i) {
        EXPECT_EQ(vanels[i].revision, 0);
        EXPECT_EQ(vanels[i].updatedAt, s.clock.now());
        EXPECT_TRUE(boardIDs.count(vanels[i].boardID));
        ids.insert(vanels[i].id);
    }
    EXPECT_EQ(ids.size(), 12u) << "every imported record has an id of its own";
    // Each copy's member follows its own copy of the group.
    for (size_t first : {1u, 5u}) {
        // The own vanel is at 0, the first copy at 1 to 4 and the second at 5 to 8; in each copy
        // the member comes right before its group.
        EXPECT_EQ(vanels[first].name, QStringLiteral("member"));
        EXPECT_EQ(vanels[first].groupID, vanels[first + 1].id);
        EXPECT_EQ(vanels[first].boardID, vanels[first + 1].boardID);
    }
    EXPECT_EQ(s.hookCalls, 4);
}

TEST(VanelRepositoryBackupTest, VanelsWithoutTheirBoardAreNotImported)
{
    RepositoryFixture s({board("home", 0, true)}, {vanel("own", idOf("home"), 0)});
    // The archive built from this has neither a version nor a boards list, yet it is read: the
    // stray vanel is skipped and the result is a count of zero, not a refusal.
    const QByteArray onlyVanels = Json::encode(
        std::vector<Vanel>{vanel("stray", idOf("elsewhere"), 0)}, JsonWriter::compact());
    const QByteArray archive = "{\"vanels\":" + onlyVanels + "}";
    EXPECT_EQ(s->importArchive(archive), (ArchiveCounts{0, 0}));
    EXPECT_EQ(vanelsOnDisk(s.t.store).size(), 1u);
}

TEST(VanelRepositoryBackupTest, RefusedArchivesSayWhy)
{
    const QByteArray oneVanel = Json::encode(std::vector<Vanel>{vanel("v", idOf("b"), 0)});
    // One byte past the bound. Blanks alone are no JSON either, so the expected tooLarge shows
    // that size is judged before content.
    const QByteArray overTheBound(VanelTransfer::maximumSize + 1, ' ');
    struct Case {
        const char* what;
        QByteArray bytes;
        // Empty when the bytes must be accepted.
        std::optional<TransferError> error;
    };
    // A version above 2 is refused, while 0, -5 or none at all is read. One bad board or date
    // makes the whole archive unreadable, not just that part. A leading byte-order mark is
    // skipped, but with nothing behind it there is nothing to parse.
    const Case cases[] = {
        {"not JSON", "hello", TransferError::unreadable()},
        {"an array", "[]", TransferError::unreadable()},
        {"a bare string", "\"backup\"", TransferError::unreadable()},
        {"a board missing fields", "{\"boards\":[{\"name\":\"x\"}],\"vanels\":" + oneVanel + "}",
         TransferError::unreadable()},
        {"a fractional date", "{\"exportedAt\":\"2026-01-01T00:00:00.5Z\",\"vanels\":" + oneVanel + "}",
         TransferError::unreadable()},
        {"an empty object", "{}", TransferError::empty()},
        {"boards without vanels", "{\"boards\":[],\"vanels\":[]}", TransferError::empty()},
        {"version 3", "{\"version\":3,\"vanels\":" + oneVanel + "}", TransferError::tooNew(3)},
        {"version 2", "{\"version\":2,\"vanels\":" + oneVanel + "}", std::nullopt},
        {"version 0", "{\"version\":0,\"vanels\":" + oneVanel + "}", std::nullopt},
        {"version -5", "{\"version\":-5,\"vanels\":" + oneVanel + "}", std::nullopt},
        {"a byte-order mark in front", "\xEF\xBB\xBF{\"vanels\":" + oneVanel + "}", std::nullopt},
        {"a byte-order mark alone", "\xEF\xBB\xBF", TransferError::unreadable()},
        {"larger than the bound", overTheBound, TransferError::tooLarge()},
    };
    for (const Case& c : cases) {
        const auto read = VanelTransfer().read(c.bytes, DefaultVanels::seededAt);
        if (c.error)
            EXPECT_EQ(std::get<TransferError>(read), *c.error) << c.what;
        else
            EXPECT_TRUE(std::holds_alternative<VanelArchive>(read)) << c.what;
    }
    EXPECT_EQ(refusal("[]").message(), QStringLiteral("That file is not a Orvalin export."));
    EXPECT_EQ(refusal("{}").message(), QStringLiteral("That export has nothing in it."));
    EXPECT_EQ(refusal("{\"version\":3,\"vanels\":" + oneVanel + "}").message(),
              QStringLiteral("That export came from a newer version of Orvalin (format 3). "
                             "Update and try again."));
    EXPECT_EQ(refusal(overTheBound).message(), QStringLiteral("That file is too large to be a Orvalin export."));
}

TEST(VanelRepositoryBackupTest, RefusedRestoreChangesNothing)
{
    RepositoryFixture s = richStore();
    const auto boards = boardsOnDisk(s.t.store);
    TransferError error;
    EXPECT_FALSE(s->restore("{}", &error));
    EXPECT_EQ(error, TransferError::empty());
    EXPECT_EQ(boardsOnDisk(s.t.store), boards);
    EXPECT_EQ(s.hookCalls, 0);
}

TEST(VanelRepositoryBackupTest, RestoreMakesTheFirstLiveBoardDefault)
{
    Board gone = board("gone", 0);
    gone.deletedAt = DefaultVanels::seededAt;
    const VanelArchive archive{2, DefaultVanels::seededAt, {gone, board("a", 1), board("b", 2)},
                               {vanel("v", idOf("a"), 0)}};
    RepositoryFixture s = richStore();
    // The count of 3 includes the deleted board. None of the three arrives marked as default, so
    // the flag goes to a, the first one without deletedAt, and not to the board at index 0.
    EXPECT_EQ(s->restore(Json::encode(archive)), (ArchiveCounts{3, 1}));
    const auto boards = boardsOnDisk(s.t.store);
    EXPECT_FALSE(boards[0].isDefault);
    EXPECT_TRUE(boards[1].isDefault);
    EXPECT_FALSE(boards[2].isDefault);
}

} // namespace
