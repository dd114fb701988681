/*
 * Runs a board sync between two simulated computers that share records through a folder. Each
 * computer pulls from its own folder, merges the result into its boards and ledger, and keeps both
 * for the next run. Nothing moves between the two until carry() copies the files, so the order of
 * sync() and carry() calls decides what each side knows. The test walks through a first exchange,
 * a one-sided rename and then two competing renames.
 */
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Sync/OpenBox.h"
#include "OrvalinCore/Sync/SyncCursor.h"
#include "OrvalinCore/Sync/SyncPass.h"
#include "OrvalinServices/Sync/KeyValueSyncTransport.h"
#include "Platform/FolderKeyValueStore.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// One computer: its sync folder and the boards and ledger it keeps.
struct Computer {
    TemporaryFolder folder;
    std::vector<Board> boards;
    SyncLedger ledger;

    // One pull and one board pass, keeping what it takes and the new cursor as
    // a run does; the conflicts it met, or nothing when it failed.
    std::vector<SyncConflict> sync()
    {
        // The transport and store are built anew for each run, so what lasts between runs is the
        // folder, the boards and the ledger.
        auto transport =
            std::make_shared<KeyValueSyncTransport>(std::make_shared<FolderKeyValueStore>(folder.path()));
        const SyncPass<Board> pass(SyncEngine(transport, std::make_shared<OpenBox>()), transport,
                                   QStringLiteral("board"), [](const Board& b) { return b.name; });
        std::vector<SyncConflict> conflicts;
        // The nested callbacks fill a local that is returned straight after the call, with no
        // event loop in between, so pull and merge must both answer before they return.
        transport->pull(ledger.cursor, [&](SyncResult<SyncTransport::Pulled> pulled) {
            pass.merge(pulled.value(), boards, ledger, [&](SyncResult<SyncPass<Board>::Result> result) {
                EXPECT_TRUE(result.ok());
                auto& r = result.value();
                for (const Board& taken : r.taken)
                    keep(taken);
                std::vector<SyncPushReceipt> pushes;
                if (r.pushed)
                    pushes.push_back(*r.pushed);
                // The old cursor is one of the inputs, so this must come before the ledger is
                // replaced below.
                r.ledger.cursor = SyncCursor::after(pulled.value().cursor, pushes, !r.conflicts.empty(),
                                                    ledger.cursor);
                ledger = r.ledger;
                conflicts = r.conflicts;
            });
        });
        return conflicts;
    }

    void keep(const Board& board)
    {
        for (Board& mine : boards) {
            if (mine.id == board.id) {
                mine = board;
                return;
            }
        }
        boards.push_back(board);
    }
    void rename(const QString& from, const QString& to)
    {
        for (Board& mine : boards) {
            if (mine.name == from) {
                mine.name = to;
                // A raised revision is what lets the edit replace the stored record: a board made
                // at revision 1 goes out as 2.
                mine.revision += 1;
                mine.updatedAt = mine.updatedAt.addSecs(60);
            }
        }
    }
    QStringList names() const
    {
        QStringList out;
        for (const Board& b : boards)
            out.append(b.name);
        out.sort();
        return out;
    }
};

// What the user's file-sync tool does: every file of one folder lands in the other.
void carry(const Computer& from, const Computer& to)
{
    const QDir source(from.folder.path());
    for (const QString& name : source.entryList(QDir::Files)) {
        // QFile::copy refuses to overwrite, so a file from an earlier carry has to go first. Files
        // found only in the target stay there.
        QFile::remove(to.folder.filePath(name));
        ASSERT_TRUE(QFile::copy(source.filePath(name), to.folder.filePath(name))) << name.toStdString();
    }
}

Board board(const QString& name)
{
    Board made;
    made.id = QUuid::createUuid();
    made.name = name;
    made.revision = 1;
    made.createdAt = IsoDate::fromSecondsSinceEpoch(1767225600);
    made.updatedAt = made.createdAt;
    return made;
}

TEST(FolderRouteTest, TwoComputersSharingAFolderComeToAgreeAndMeetTheirConflicts)
{
    Computer laptop;
    Computer desktop;
    laptop.boards = {board(u"Work"_qs), board(u"Home"_qs)};

    EXPECT_TRUE(laptop.sync().empty());
    EXPECT_EQ(laptop.ledger.agreed.size(), 2);
    carry(laptop, desktop);
    EXPECT_TRUE(desktop.sync().empty());
    EXPECT_EQ(desktop.names(), (QStringList{u"Home"_qs, u"Work"_qs}));
    EXPECT_EQ(desktop.ledger, laptop.ledger);

    desktop.rename(u"Home"_qs, u"Family"_qs);
    EXPECT_TRUE(desktop.sync().empty());
    carry(desktop, laptop);
    EXPECT_TRUE(laptop.sync().empty());
    EXPECT_EQ(laptop.names(), (QStringList{u"Family"_qs, u"Work"_qs}));

    // Both sides take the same board from revision 1 to 2 without seeing each other's edit, and
    // neither revision is higher.
    laptop.rename(u"Work"_qs, u"Work on the laptop"_qs);
    desktop.rename(u"Work"_qs, u"Work on the desktop"_qs);
    EXPECT_TRUE(laptop.sync().empty());
    carry(laptop, desktop);
    // Copied because sync() replaces the ledger. After the conflict the desktop keeps its own
    // name, and its ledger must still show the version last agreed.
    const SyncLedger before = desktop.ledger;
    const auto conflicts = desktop.sync();
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0].localName, u"Work on the desktop");
    EXPECT_EQ(conflicts[0].remoteName, u"Work on the laptop");
    EXPECT_EQ(desktop.names(), (QStringList{u"Family"_qs, u"Work on the desktop"_qs}));
    EXPECT_EQ(desktop.ledger.version(conflicts[0].id), before.version(conflicts[0].id));
}

} // namespace
