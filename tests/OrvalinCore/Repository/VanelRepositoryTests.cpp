/*
 * Tests how a repository loads, seeds, repairs, merges and reloads the JSON files of one folder.
 * Each test makes a TemporaryStore, builds one or more repositories over it, and then compares
 * three views: what the repository answers from memory, what the files decode to, and in places
 * their exact bytes. A second repository, or a save made straight through the store, plays another
 * program sharing the folder. Several tests depend on when a repository was built, because it
 * holds what it read then until a write or a reload takes in newer files.
 */
#include "OrvalinCore/Repository/VanelRepository.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/TemporaryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

// Sorted by name, so a copy of boards.json comes before one of vanels.json and the last entry is
// the vanels copy whenever there is one.
QStringList keptAside(const TemporaryStore& t)
{
    return QDir(t.folder.path()).entryList({QStringLiteral("*.unreadable-*")}, QDir::Files,
                                           QDir::Name);
}

TEST(VanelRepositoryTest, SeedsAnEmptyStoreWithTheStarters)
{
    TemporaryStore t;
    VanelRepository repository(t.store);

    const Board starter = DefaultVanels::makeBoard();
    EXPECT_EQ(repository.allBoards(), std::vector<Board>{starter});
    EXPECT_EQ(starter.name, QStringLiteral("General"));
    const std::vector<Vanel> starters = repository.vanelsIn(starter.id);
    ASSERT_EQ(starters.size(), 5u);
    EXPECT_EQ(starters, DefaultVanels::make(starter.id));
    for (std::size_t i = 0; i < starters.size(); ++i) {
        // QUuid prints its hex digits in lower case while the starter table holds upper-case text,
        // hence the conversion before comparing.
        EXPECT_EQ(starters[i].id.toString(QUuid::WithoutBraces).toUpper(),
                  QString::fromUtf8(DefaultVanels::starters()[i].id));
        EXPECT_EQ(starters[i].slot, static_cast<qint64>(i));
        EXPECT_EQ(starters[i].createdAt, QDateTime::fromString("2026-01-01T00:00:00Z", Qt::ISODate));
        EXPECT_EQ(starters[i].updatedAt, DefaultVanels::seededAt);
        EXPECT_EQ(starters[i].revision, 0);
    }
    EXPECT_EQ(boardsOnDisk(t.store), std::vector<Board>{starter});
    EXPECT_EQ(vanelsOnDisk(t.store), starters);
    // Equality with default settings that differ only in the board id shows that seeding sets
    // nothing else.
    Settings seeded;
    seeded.defaultBoardID = starter.id;
    EXPECT_EQ(repository.settings(), seeded);
    EXPECT_EQ(t.store.load<Settings>(QStringLiteral("settings")), seeded);
    // Seeding writes boards, vanels and settings only; these files must not appear until something
    // needs them.
    for (const char* absent : {"usage.json", "app-mappings.json", "account.json",
                               "sync-ledger.json", "shared-usage.json"})
        EXPECT_FALSE(t.folder.exists(QString::fromUtf8(absent))) << absent;
}

TEST(VanelRepositoryTest, ASecondRepositoryOverASeededStoreWritesNothing)
{
    TemporaryStore t;
    // Compact text: a rewrite by the repository would come out indented.
    const QByteArray boards = Json::encode(std::vector<Board>{DefaultVanels::makeBoard()});
    const QByteArray vanels = Json::encode(DefaultVanels::make(DefaultVanels::boardID));
    t.folder.write(QStringLiteral("boards.json"), boards);
    t.folder.write(QStringLiteral("vanels.json"), vanels);
    VanelRepository repository(t.store);
    EXPECT_EQ(repository.allBoards().size(), 1u);
    // Bytes are compared, not records: a rewrite with the same content would pass a comparison of
    // decoded boards but not this one.
    EXPECT_EQ(t.folder.read(QStringLiteral("boards.json")), boards);
    EXPECT_EQ(t.folder.read(QStringLiteral("vanels.json")), vanels);
}

TEST(VanelRepositoryTest, SeedsOnlyWhenBothBoardsAndVanelsAreEmpty)
{
    struct Case {
        const char* what;
        // No value means that the file is not written at all, which differs from a file that holds
        // an empty list.
        std::optional<QByteArray> boards;
        std::optional<QByteArray> vanels;
        bool seeds;
    };
    const Board own = board("own", 0, true);
    const QByteArray ownBoards = Json::encode(std::vector<Board>{own});
    const Case cases[] = {
        {"both missing", std::nullopt, std::nullopt, true},
        {"both unreadable", QByteArray("{"), QByteArray("[1]"), true},
        {"both empty lists", QByteArray("[]"), QByteArray("[]"), true},
        {"boards kept when vanels are missing", ownBoards, std::nullopt, false},
    };
    for (const Case& c : cases) {
        TemporaryStore t;
        if (c.boards)
            t.folder.write(QStringLiteral("boards.json"), *c.boards);
        if (c.vanels)
            t.folder.write(QStringLiteral("vanels.json"), *c.vanels);
        VanelRepository repository(t.store);
        EXPECT_EQ(repository.defaultBoard().id, c.seeds ? DefaultVanels::boardID : own.id) << c.what;
        // In rows that write vanels.json the file is there whether or not starters were seeded.
        // The last row is the telling one: the user's own board and no vanels file must leave that
        // file absent.
        EXPECT_EQ(t.folder.exists(QStringLiteral("vanels.json")), c.seeds || c.vanels) << c.what;
    }
}

// Files that are there but do not read are no empty store: starters seeded
// over them would stand in for vanels the user has, and hide that they broke.
TEST(VanelRepositoryTest, SeedsNothingOverUnreadableFiles)
{
    // An empty first text leaves boards.json out altogether, so the second row has one broken file
    // and one missing file. The missing one must neither be created nor counted among the copies
    // kept aside.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"not json", "[{\"id\": 1}]"},
        {QByteArray(), "[{ broken"},
    };
    for (const auto& [boards, vanels] : cases) {
        SCOPED_TRACE(vanels.toStdString());
        TemporaryStore t;
        if (!boards.isEmpty())
            t.folder.write(QStringLiteral("boards.json"), boards);
        t.folder.write(QStringLiteral("vanels.json"), vanels);
        VanelRepository repository(t.store);
        EXPECT_TRUE(repository.allBoards().empty());
        EXPECT_TRUE(repository.vanelsIn(DefaultVanels::boardID).empty());
        EXPECT_TRUE(repository.vanelsUnreadable());
        EXPECT_EQ(t.folder.read(QStringLiteral("vanels.json")), vanels);
        EXPECT_EQ(t.folder.exists(QStringLiteral("boards.json")), !boards.isEmpty());
        // Loading broken files leaves them where they are; only the explicit call below makes
        // copies of them.
        EXPECT_TRUE(keptAside(t).isEmpty());

        repository.keepAsideUnreadableFiles();
        const QStringList aside = keptAside(t);
        ASSERT_EQ(aside.size(), boards.isEmpty() ? 1 : 2);
        EXPECT_EQ(t.folder.read(aside.back()), vanels);
        EXPECT_TRUE(aside.back().startsWith(QStringLiteral("vanels.unreadable-")));
    }
}

// Vanels on one board that share a slot are spread out when loaded, in stored order. In the first
// row slots 0 to 3 all have a holder, so the second vanel at slot 2 ends at 4. Hidden vanels,
// group members and tombstones keep their slots and block nobody: "clash" may take slot 1 although
// a hidden or deleted vanel has it too.
TEST(VanelRepositoryTest, RepairsClashingSlotsInMemoryOnly)
{
    struct Row {
        const char* name;
        qint64 slot;
        VanelOptions options;
        // The slot expected in memory after loading, and on disk once something has been written.
        qint64 repaired;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
    };
    const QUuid b = idOf("b");
    const Case cases[] = {
        {"the one stored first keeps a slot",
         {{"v0", 0, {}, 0}, {"first2", 2, {}, 2}, {"v1", 1, {}, 1}, {"second2", 2, {}, 4},
          {"v3", 3, {}, 3}}},
        {"three sharing slot 0 end in stored order", {{"x", 0, {}, 0}, {"y", 0, {}, 1}, {"z", 0, {}, 2}}},
        {"a hidden vanel neither moves nor blocks",
         {{"shown", 0, {}, 0}, {"hidden", 1, {.isEnabled = false}, 1}, {"clash", 0, {}, 1}}},
        {"group members and tombstones neither move nor count",
         {{"top", 0, {}, 0}, {"member", 0, {.groupID = idOf("g")}, 0},
          {"gone", 1, {.deleted = true}, 1}, {"clash", 0, {}, 1}}},
    };
    for (const Case& c : cases) {
        TemporaryStore t;
        std::vector<Vanel> stored;
        for (const Row& row : c.rows)
            stored.push_back(vanel(row.name, b, row.slot, row.options));
        write(t.store, {board("b", 0, true)}, stored);
        const QByteArray before = t.folder.read(QStringLiteral("vanels.json"));

        VanelRepository repository(t.store);
        for (const Row& row : c.rows)
            EXPECT_EQ(repository.vanel(idOf(row.name))->slot, row.repaired) << c.what << row.name;
        // The file keeps its clashing slots after loading, so merely opening a store does not
        // change it.
        EXPECT_EQ(t.folder.read(QStringLiteral("vanels.json")), before) << c.what;

        // The first vanel is enabled already, so this call serves only to bring about a write.
        // That write carries the repaired slots of the whole list, not just of the vanel it names.
        repository.setEnabled(true, idOf(c.rows.front().name));
        for (const Row& row : c.rows) {
            const auto onDisk = vanelsOnDisk(t.store);
            const auto found = std::find_if(onDisk.begin(), onDisk.end(),
                                            [&](const Vanel& v) { return v.id == idOf(row.name); });
            ASSERT_NE(found, onDisk.end());
            EXPECT_EQ(found->slot, row.repaired) << c.what << row.name;
        }
    }
}

// Both repositories read the folder before either changes it, so each write starts from memory
// that lacks the other's change. A write therefore has to take in the current file first and put
// only its own changes on top.
TEST(VanelRepositoryTest, TwoProgramsOverOneFolderKeepBothChanges)
{
    TemporaryStore t;
    VanelRepository app(t.store);
    VanelRepository server(t.store);
    const Board general = app.defaultBoard();

    Vanel added = vanel("added", general.id, server.nextFreeSlotIn(general.id));
    server.upsert(added, true);
    // This copy comes from the app's memory, which has not yet seen the vanel the server added.
    Vanel rewrite = *app.vanel(DefaultVanels::make(general.id)[1].id);
    rewrite.name = QStringLiteral("Rewrite it");
    app.upsert(rewrite, true);

    const auto onDisk = vanelsOnDisk(t.store);
    // Five starters and the added vanel. The renamed starter keeps its place at index 1, and the
    // new record stands after the starters.
    ASSERT_EQ(onDisk.size(), 6u);
    EXPECT_EQ(onDisk[1].name, QStringLiteral("Rewrite it"));
    EXPECT_EQ(onDisk[5].id, added.id);
    EXPECT_TRUE(app.vanel(added.id));

    const Board created = server.createBoard(QStringLiteral("Mail"));
    app.rename(general.id, QStringLiteral("Everything"));
    const auto boards = boardsOnDisk(t.store);
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].name, QStringLiteral("Everything"));
    EXPECT_EQ(boards[1].id, created.id);

    // The app took in the server's writes before its own: its next reload says so once.
    EXPECT_TRUE(app.reloadVanelsIfChangedOnDisk());
    EXPECT_FALSE(app.reloadVanelsIfChangedOnDisk());

    // For the record both changed, the later writer's copy wins.
    Vanel serverCopy = *server.vanel(added.id);
    serverCopy.name = QStringLiteral("server's name");
    server.upsert(serverCopy, true);
    // The app still holds the vanel under its first name. Switching it off writes that whole
    // record, so the server's new name is lost: the winner is chosen by record, not by field.
    app.setEnabled(false, added.id);
    const auto last = vanelsOnDisk(t.store).back();
    EXPECT_EQ(last.name, added.name);
    EXPECT_FALSE(last.isEnabled);
}

// When a pack update drops an entry, its vanel is removed without a tombstone. A merge then finds
// a record in the file that memory lacks, which looks just like one another program added. The
// test needs both kinds in the file at once: the dropped one must stay away, the added one must
// stay.
TEST(VanelRepositoryTest, RecordsRemovedOutrightDoNotComeBackFromAnotherProgramsCopy)
{
    TemporaryStore t;
    VanelRepository app(t.store);
    Pack pack;
    pack.id = QStringLiteral("basics");
    pack.name = QStringLiteral("Basics");
    pack.version = 1;
    pack.updatedAt = DefaultVanels::seededAt;
    for (const char* id : {"a", "b", "c"})
        pack.entries.push_back({QString::fromUtf8(id), QString::fromUtf8(id), QStringLiteral("star"), QStringLiteral("x")});
    const Board packBoard = app.apply(pack);
    const auto installed = app.allVanelsIn(packBoard.id);
    // Found by its sourceID, which ties an installed vanel to the pack entry it came from.
    const QUuid dropped = std::find_if(installed.begin(), installed.end(), [](const Vanel& v) {
                              return v.sourceID == QStringLiteral("c");
                          })->id;

    // Built while the third entry is still installed, so the server's write puts that vanel into
    // the file again.
    VanelRepository server(t.store);
    const Vanel added = vanel("added", app.defaultBoard().id, 9);
    server.upsert(added, true);

    // The second version of the pack is the first one without its last entry, "c".
    pack.version = 2;
    pack.entries.pop_back();
    app.apply(pack);
    EXPECT_FALSE(app.vanel(dropped));
    auto onDisk = vanelsOnDisk(t.store);
    EXPECT_TRUE(std::none_of(onDisk.begin(), onDisk.end(), [&](const Vanel& v) { return v.id == dropped; }));
    EXPECT_TRUE(std::any_of(onDisk.begin(), onDisk.end(), [&](const Vanel& v) { return v.id == added.id; }));

    // A restore replaces what the app held; what the server wrote meanwhile stays.
    const QByteArray backup = VanelRepository(t.store).exportArchive();
    app.unsubscribeFromPack(pack.id);
    // Written after the backup was made, so only the merge with the file can bring it through the
    // restore.
    Vanel later = vanel("later", app.defaultBoard().id, 10);
    server.upsert(later, true);
    ASSERT_TRUE(app.restore(backup));
    onDisk = vanelsOnDisk(t.store);
    EXPECT_TRUE(std::any_of(onDisk.begin(), onDisk.end(), [&](const Vanel& v) { return v.id == later.id; }));
    EXPECT_EQ(boardsOnDisk(t.store).size(), 2u);
    EXPECT_TRUE(std::none_of(onDisk.begin(), onDisk.end(), [&](const Vanel& v) { return v.id == dropped; }));
    // Five starters, the pack's entries "a" and "b", then "added" and "later": nine records.
    EXPECT_EQ(onDisk.size(), 5u + 2u + 1u + 1u);
}

TEST(VanelRepositoryTest, AFileThatTurnedUnreadableSurvivesTheNextWrite)
{
    struct Case {
        const char* what;
        QString file;
        std::function<void(VanelRepository&)> write;
    };
    const Case cases[] = {
        {"vanels", QStringLiteral("vanels.json"),
         [](VanelRepository& r) { r.upsert(vanel("new", DefaultVanels::boardID, 5), true); }},
        {"boards", QStringLiteral("boards.json"),
         [](VanelRepository& r) { r.createBoard(QStringLiteral("New")); }},
        {"app mappings", QStringLiteral("app-mappings.json"),
         [](VanelRepository& r) { r.setMapping(QStringLiteral("org.kde.kate"), QStringLiteral("Kate"), std::nullopt); }},
    };
    for (const Case& c : cases) {
        // The file breaks either before the repository reads it or behind its back afterwards. In
        // the second case memory holds good records, and the write must still notice what it is
        // about to replace.
        for (bool atLoad : {true, false}) {
            TemporaryStore t;
            // Seeds the folder first, so that the broken text is the one unreadable file and
            // exactly one copy is expected.
            VanelRepository(t.store);
            if (atLoad)
                t.folder.write(c.file, "{\"broken\": ");
            VanelRepository repository(t.store);
            if (!atLoad)
                t.folder.write(c.file, "{\"broken\": ");
            c.write(repository);
            const QStringList aside = keptAside(t);
            ASSERT_EQ(aside.size(), 1) << c.what << atLoad;
            EXPECT_EQ(t.folder.read(aside[0]), "{\"broken\": ") << c.what;
            EXPECT_TRUE(JsonDocument::parse(t.folder.read(c.file))) << c.what;

            // The first write left a readable file behind, so the second has nothing to keep
            // aside.
            c.write(repository);
            EXPECT_EQ(keptAside(t).size(), 1) << c.what << "kept aside once";
        }
    }
}

TEST(VanelRepositoryTest, ChangesAFailedWriteLeftBehindReachTheNextWrite)
{
    TemporaryStore t;
    VanelRepository repository(t.store);
    // A folder in the file's place makes every write of the vanels fail, even as root.
    ASSERT_TRUE(QFile::remove(t.folder.filePath(QStringLiteral("vanels.json"))));
    ASSERT_TRUE(QDir(t.folder.path()).mkdir(QStringLiteral("vanels.json")));
    const Vanel first = vanel("first", DefaultVanels::boardID, 5);
    const Vanel second = vanel("second", DefaultVanels::boardID, 6);
    repository.upsert(first, true);
    repository.upsert(second, true);
    // Both edits stay in memory although neither could be written; the repository has to remember
    // them as not yet stored.
    EXPECT_TRUE(repository.vanel(first.id));
    EXPECT_TRUE(QFileInfo(t.folder.filePath(QStringLiteral("vanels.json"))).isDir());

    // Meanwhile another program manages to write the file.
    ASSERT_TRUE(QDir(t.folder.path()).rmdir(QStringLiteral("vanels.json")));
    std::vector<Vanel> theirs = DefaultVanels::make(DefaultVanels::boardID);
    const Vanel other = vanel("other", DefaultVanels::boardID, 7);
    theirs.push_back(other);
    // Saved past the repository, which learns of this list only when it next writes.
    t.store.save(theirs, QStringLiteral("vanels"));

    const Vanel third = vanel("third", DefaultVanels::boardID, 8);
    repository.upsert(third, true);
    // The other program's six records come first, in their order, followed by the two stranded
    // edits and the one that succeeded. Nothing may be missing or appear twice.
    std::vector<QString> expected = namesOf(theirs);
    for (const Vanel& mine : {first, second, third})
        expected.push_back(mine.name);
    EXPECT_EQ(namesOf(vanelsOnDisk(t.store)), expected);
}

// Its own writes are no news to the program that made them, though the file
// keeps times to the second only and memory may hold them finer.
TEST(VanelRepositoryTest, ItsOwnWritesAreNoNewsToItsReload)
{
    TemporaryStore t;
    VanelRepository app(t.store);
    Vanel copy = DefaultVanels::make(DefaultVanels::boardID).front();
    copy.id = QUuid::createUuid();
    copy.slot = app.nextFreeSlotIn(DefaultVanels::boardID);
    // 123 milliseconds past a full second, the part that the file does not keep. A reload
    // comparing memory with the decoded file too finely would take this difference for a change.
    copy.createdAt = QDateTime::fromMSecsSinceEpoch(1'767'225'600'123, Qt::UTC);
    copy.updatedAt = copy.createdAt;
    ASSERT_EQ(app.upsert(copy, false), std::nullopt);
    EXPECT_FALSE(app.reloadVanelsIfChangedOnDisk());
    EXPECT_EQ(app.vanel(copy.id), copy);

    Board board = app.allBoards().front();
    board.name = QStringLiteral("Mine");
    ASSERT_EQ(app.upsert(board, true), std::nullopt);
    EXPECT_FALSE(app.reloadVanelsIfChangedOnDisk());
}

TEST(VanelRepositoryTest, ReloadsWhatAnotherProgramWrote)
{
    TemporaryStore t;
    VanelRepository app(t.store);
    EXPECT_FALSE(app.reloadVanelsIfChangedOnDisk());

    std::vector<Board> boards = boardsOnDisk(t.store);
    boards.push_back(board("other", 1));
    t.store.save(boards, QStringLiteral("boards"));
    EXPECT_TRUE(app.reloadVanelsIfChangedOnDisk());
    EXPECT_EQ(app.allBoards().size(), 2u);
    EXPECT_FALSE(app.reloadVanelsIfChangedOnDisk());

    std::vector<Vanel> vanels = vanelsOnDisk(t.store);
    // The vanels file breaks while a board goes away. The reload has to report the board's change
    // and keep the vanels it had, instead of showing an empty board because of a half-written
    // file.
    t.folder.write(QStringLiteral("vanels.json"), "[");
    boards.pop_back();
    t.store.save(boards, QStringLiteral("boards"));
    EXPECT_TRUE(app.reloadVanelsIfChangedOnDisk());
    EXPECT_EQ(app.allBoards().size(), 1u);
    EXPECT_EQ(app.vanelsIn(DefaultVanels::boardID), vanels);

    // Once the file reads again its four vanels replace the five in memory, so the broken state
    // did not stop later reloads.
    vanels.pop_back();
    t.store.save(vanels, QStringLiteral("vanels"));
    EXPECT_TRUE(app.reloadVanelsIfChangedOnDisk());
    EXPECT_EQ(app.vanelsIn(DefaultVanels::boardID).size(), 4u);
}

// One repository serves all the rows, so they build on each other and must run in this order. A
// count above one comes from an edit that changes several vanels: moving one past its sibling
// changes both, so the hook is called twice.
TEST(VanelRepositoryTest, CallsTheChangeHookAfterTheWritesTheWidgetShows)
{
    TemporaryStore t;
    VanelRepository repository(t.store);
    const QUuid general = DefaultVanels::boardID;
    const QUuid research = DefaultVanels::make(general)[0].id;
    const QUuid rewrite = DefaultVanels::make(general)[1].id;
    int calls = 0;
    repository.setOnGlanceStoreChanged([&calls] { ++calls; });

    struct Case {
        const char* what;
        std::function<void()> operation;
        int calls;
    };
    // Filled by the first row and read by later ones through the captured reference; a row moved
    // ahead of createBoard would act on a null id.
    QUuid other;
    const Case cases[] = {
        {"createBoard", [&] { other = repository.createBoard(QStringLiteral("B")).id; }, 1},
        {"createApp", [&] { repository.createApp(QStringLiteral("org.app"), QStringLiteral("App")); }, 1},
        {"setMapping", [&] { repository.setMapping(QStringLiteral("org.app"), QStringLiteral("App"), other); }, 0},
        {"setReach", [&] { repository.setReach(AppReach::everywhere, other); }, 1},
        {"rename", [&] { repository.rename(other, QStringLiteral("C")); }, 1},
        {"upsert board", [&] { repository.upsert(*repository.board(other), false); }, 1},
        {"deleteBoard", [&] { repository.deleteBoard(other); }, 1},
        {"upsert vanel", [&] { repository.upsert(*repository.vanel(research), true); }, 1},
        {"setEnabled", [&] { repository.setEnabled(false, research); }, 1},
        {"move with a sibling", [&] { repository.move(rewrite, 2); }, 2},
        // Rewrite, the hidden Research and Shorten change places; the rest stay.
        {"arrange three changed", [&] { repository.arrange({rewrite}); }, 3},
        {"deleteVanel", [&] { repository.deleteVanel(research); }, 1},
        {"reload", [&] { repository.reloadVanelsIfChangedOnDisk(); }, 0},
    };
    for (const Case& c : cases) {
        // Reset before each row, so a count covers that row's operation alone.
        calls = 0;
        c.operation();
        EXPECT_EQ(calls, c.calls) << c.what;
    }
}

} // namespace
