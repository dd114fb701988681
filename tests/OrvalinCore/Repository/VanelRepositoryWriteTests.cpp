/*
 * Tests what a write puts on disk and what memory holds when the disk refuses. Tables of edits run
 * against stores that are blocked, read-only, bounded in size or locked, and the reported failure
 * is compared with both memory and files. Another group covers DecodedFiles, a cache that outlives
 * single repositories: text and records taken from it must give the same file as encoding
 * everything anew, and must never hide another program's change. The remaining tests cover
 * unfinished seeding, a missing default board and copies of unreadable files. Most cases build a
 * store, then a repository, and only then disturb the folder, since building a repository can
 * itself write.
 */
#include "OrvalinCore/Repository/EncodedRecords.h"
#include "OrvalinCore/Repository/RecordList.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/ReadOnlyFolder.h"
#include "tests/Support/TemporaryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

using WriteFailure = VanelRepository::WriteFailure;

// The store takes names without an ending, while the folder helpers need the full file name with
// ".json".
const QString boardsName = QStringLiteral("boards");
const QString vanelsName = QStringLiteral("vanels");

// The folders a write cannot reach, each made from a seeded store.
struct Blocker {
    const char* what;
    std::function<void(const TemporaryStore&)> block;
    // Root may write regardless of permission bits, so a blocker that relies on them blocks
    // nothing there and is skipped.
    bool needsNonRoot = false;
};

const Blocker blockers[] = {
    {"a folder in the file's place",
     [](const TemporaryStore& t) {
         // These are the files the edits below write. A folder under the same name cannot be
         // replaced by a file, and that holds for root as well.
         for (const char* name : {"vanels.json", "boards.json", "settings.json", "usage.json"}) {
             QFile::remove(t.folder.filePath(QString::fromUtf8(name)));
             QDir(t.folder.path()).mkdir(QString::fromUtf8(name));
         }
     }},
    {"a read-only store folder",
     [](const TemporaryStore& t) {
         // Without the owner's write bit no file can be created or replaced in the folder, though
         // the files in it can still be read.
         QFile::setPermissions(t.folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
     },
     true},
};

// Each edit, with what memory should hold after it whatever the disk did.
struct Edit {
    const char* what;
    // Answers the failure of the write, or no value when the change reached the disk.
    std::function<WriteFailure(VanelRepository&)> run;
};

const Edit edits[] = {
    {"add a vanel", [](VanelRepository& r) { return r.upsert(vanel("new", DefaultVanels::boardID, 7), true); }},
    {"switch a vanel off",
     [](VanelRepository& r) { return r.setEnabled(false, DefaultVanels::make(DefaultVanels::boardID)[0].id); }},
    {"delete a vanel",
     [](VanelRepository& r) { return r.deleteVanel(DefaultVanels::make(DefaultVanels::boardID)[1].id); }},
    {"rename a board", [](VanelRepository& r) { return r.rename(DefaultVanels::boardID, QStringLiteral("All")); }},
    {"create a board",
     [](VanelRepository& r) {
         // createBoard returns the new board, and importPrompts below returns counts, so both
         // report their failure through a pointer instead.
         WriteFailure failure;
         r.createBoard(QStringLiteral("Mail"), &failure);
         return failure;
     }},
    {"import prompts",
     [](VanelRepository& r) {
         WriteFailure failure;
         r.importPrompts({{std::nullopt, QStringLiteral("A"), QStringLiteral("a"), {}, {}, true}}, &failure);
         return failure;
     }},
    {"change the settings",
     [](VanelRepository& r) {
         Settings changed = r.settings();
         // Flipping the current value makes sure there is a change to write, whatever the default
         // is.
         changed.clipboardHistoryEnabled = !changed.clipboardHistoryEnabled;
         return r.update(changed);
     }},
    {"count a run", [](VanelRepository& r) { return r.recordExecution(); }},
};

// Records whose texts need escapes, nested values and optional fields, so that
// a copied record's text shows any indent or escape that went wrong.
std::vector<Vanel> variedVanels()
{
    const QUuid boardID = idOf("board");
    // The order matters to later tests, which use "plain" as the first record, "group" as a middle
    // one and "gone" as the last.
    std::vector<Vanel> vanels{vanel("plain", boardID, 0), vanel("group", boardID, 1, {.isGroup = true}),
                              vanel("member", boardID, 0, {.groupID = idOf("group")}),
                              vanel("gone", boardID, 2, {.deleted = true})};
    // Covers a line end, a tab, quotes, a backslash, a slash and a control character, which a JSON
    // writer has to treat in different ways.
    vanels[0].templateText = QStringLiteral("Line one\n\t\"quoted\" back\\slash a/b \u0001 {{selection}}");
    // Spelled with the single character é; other tests rename it to the form made of e and a
    // combining accent.
    vanels[2].name = QStringLiteral("Caf\u00e9 \u8981\u7d04");
    // The length is given because the data begins with a zero byte, where a plain C string would
    // end at once.
    vanels[2].linkedDocument = LinkedDocument{QStringLiteral("/home/u/notes.md"), QByteArray("\x00\xff", 2)};
    vanels[2].pressesReturn = true;
    return vanels;
}

// Each record copied from the text kept from the last write must stand where
// encoding the whole list would put it, byte for byte.
TEST(EncodedRecordsTest, CopiesUnchangedRecordsAndWritesWhatAWholeEncodeWrites)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<Vanel>&)> change;
    };
    // Two rows look like no change but are tricky for a copy by record. The two spellings of the
    // name look alike yet have different bytes, so copying the old text would be wrong. A date
    // moved by one millisecond is the reverse: the record differs in memory while the file, which
    // keeps seconds, does not.
    const Case cases[] = {
        {"nothing", [](std::vector<Vanel>&) {}},
        {"the first record renamed", [](std::vector<Vanel>& v) { v[0].name = QStringLiteral("Renamed"); }},
        {"a wording with line ends",
         [](std::vector<Vanel>& v) { v[1].templateText = QStringLiteral("a\nb\r\n\"c\""); }},
        {"the same name in another canonical form",
         [](std::vector<Vanel>& v) { v[2].name = QStringLiteral("Cafe\u0301 \u8981\u7d04"); }},
        {"a date a millisecond later, the same second",
         [](std::vector<Vanel>& v) { v[0].updatedAt = v[0].updatedAt.addMSecs(1); }},
        {"a record added", [](std::vector<Vanel>& v) { v.push_back(vanel("added", idOf("board"), 3)); }},
        {"the first record gone", [](std::vector<Vanel>& v) { v.erase(v.begin()); }},
        {"every record gone", [](std::vector<Vanel>& v) { v.clear(); }},
        {"an optional field dropped", [](std::vector<Vanel>& v) { v[2].linkedDocument.reset(); }},
    };
    const std::vector<Vanel> before = variedVanels();
    // Written without earlier text, so each record is encoded here. The cases copy from this
    // result, which is why its text is checked before they start.
    const auto kept = EncodedRecords<Vanel>::write(before);
    ASSERT_EQ(kept.text(), Json::encode(before, JsonWriter::storeFile()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Vanel> after = before;
        c.change(after);
        // Given the kept text, this write may copy the records that the change left alone.
        // Removing the first record or all of them also tests the separators and brackets around
        // the copied pieces.
        const auto written = EncodedRecords<Vanel>::write(after, &kept);
        EXPECT_EQ(written.text(), Json::encode(after, JsonWriter::storeFile()));
        // And from that text on, as the next write would.
        after.push_back(vanel("next", idOf("board"), 9));
        // Uses the text just produced as the source of the next copy. A wrong position noted for a
        // record would not show in the first text but would put the wrong bytes here.
        EXPECT_EQ(EncodedRecords<Vanel>::write(after, &written).text(),
                  Json::encode(after, JsonWriter::storeFile()));
    }
}

// Memory handed over is written into where it is large enough; too small, the
// text is written as without it. Either way it is what a whole encode gives.
TEST(EncodedRecordsTest, WritesIntoTheMemoryItIsHanded)
{
    std::vector<Vanel> records = variedVanels();
    const auto kept = EncodedRecords<Vanel>::write(records);
    records[0].name = QStringLiteral("Renamed");
    // The first size holds the old text and 128 KiB more, ample for a renamed record; 16 bytes
    // cannot hold even one record.
    for (const qsizetype room : {kept.text().size() + 128 * 1024, qsizetype(16)}) {
        SCOPED_TRACE(room);
        QByteArray handed;
        handed.reserve(room);
        // Taken before the move. Moving a QByteArray hands over its buffer, so the same address
        // afterwards proves that the text was written into this memory and not into a new block.
        const char* memory = handed.constData();
        const auto written = EncodedRecords<Vanel>::write(records, &kept, std::move(handed));
        EXPECT_EQ(written.text(), Json::encode(records, JsonWriter::storeFile()));
        // With too little room only the text counts; where it ends up is left open.
        if (room > kept.text().size()) {
            EXPECT_EQ(written.text().constData(), memory);
        }
    }
}

// With kept decodes (as the MCP server has), each write copies the text of the
// records it did not change; the file must still be what a whole encode gives.
TEST(VanelRepositoryWriteTest, KeptTextWritesTheFileAWholeEncodeWrites)
{
    TemporaryStore t;
    write(t.store, {board("board", 0, true)}, variedVanels());
    ManualClock clock;
    // Outlives the repositories built in the loop, so each step can start from what the step
    // before left in it.
    DecodedFiles decoded;
    // The steps return nothing because the ASSERT macros leave the function with a plain return.
    // They run in order on one store, each edit on top of the last.
    const std::function<void(VanelRepository&)> steps[] = {
        [](VanelRepository& r) {
            Vanel changed = *r.vanel(idOf("plain"));
            changed.templateText = QStringLiteral("New \"wording\"\n{{selection}}");
            ASSERT_FALSE(r.upsert(changed, true));
        },
        [](VanelRepository& r) { ASSERT_FALSE(r.upsert(vanel("added", idOf("board"), 5), true)); },
        [](VanelRepository& r) { ASSERT_FALSE(r.deleteVanel(idOf("group"))); },
        [](VanelRepository& r) {
            Vanel renamed = *r.vanel(idOf("member"));
            renamed.name = QStringLiteral("Cafe\u0301 \u8981\u7d04");
            ASSERT_FALSE(r.upsert(renamed, false));
        },
    };
    for (const auto& step : steps) {
        VanelRepository repository(t.store, clock, &decoded);
        step(repository);
        const auto onDisk = t.store.readBytes(QStringLiteral("vanels"));
        ASSERT_TRUE(onDisk);
        // everyVanel includes deleted records, as the file does, so the whole memory can be
        // compared with the whole file.
        EXPECT_EQ(*onDisk, JSONFileStore::encode(repository.everyVanel()));
        // More than a second, so that a later edit gets a date that still differs once the file
        // has cut it to seconds.
        clock.advanceMilliseconds(1500);
    }
    // Built without kept decodes, so the name has to come from the file. It must be the spelling
    // with the combining accent, not the one the store started with.
    EXPECT_EQ(VanelRepository(t.store, clock).vanel(idOf("member"))->name,
              QStringLiteral("Cafe\u0301 \u8981\u7d04"));
}

// Repositories read from one program's kept decode share its records until
// one of them changes them: the change reaches neither the other repository
// nor the decode kept for later ones.
TEST(VanelRepositoryWriteTest, RecordsSharedWithTheKeptDecodeAreCopiedBeforeAnEdit)
{
    TemporaryStore t;
    write(t.store, {board("board", 0, true)}, variedVanels());
    ManualClock clock;
    DecodedFiles decoded;
    const std::function<void(VanelRepository&)> edits[] = {
        [](VanelRepository& r) { ASSERT_FALSE(r.deleteVanel(idOf("group"))); },
        [](VanelRepository& r) { ASSERT_FALSE(r.upsert(vanel("added", idOf("board"), 5), true)); },
        [](VanelRepository& r) {
            Vanel changed = *r.vanel(idOf("plain"));
            changed.name = QStringLiteral("Changed");
            ASSERT_FALSE(r.upsert(changed, true));
        },
    };
    for (const auto& edit : edits) {
        // Puts the starting records back, since the edit before has changed the file.
        write(t.store, {board("board", 0, true)}, variedVanels());
        const VanelRepository reader(t.store, clock, &decoded);
        const std::vector<Vanel> asRead = reader.everyVanel();
        // Reader and editor are both built before the edit, from the same bytes and the same
        // decodes, so at this point they can share records.
        VanelRepository editor(t.store, clock, &decoded);
        edit(editor);
        // Guards the next check: an edit that did nothing would leave the reader unchanged as
        // well.
        EXPECT_NE(editor.everyVanel(), asRead);
        EXPECT_EQ(reader.everyVanel(), asRead);
        // The file itself changed, so a later repository reads the edit.
        const VanelRepository later(t.store, clock, &decoded);
        const std::vector<Vanel> written = later.everyVanel();
        EXPECT_EQ(written, editor.everyVanel());
        // It shares the records the editor wrote, which its next edit leaves alone.
        ASSERT_FALSE(editor.upsert(vanel("after", idOf("board"), 6), true));
        EXPECT_EQ(later.everyVanel(), written);
        EXPECT_NE(editor.everyVanel(), written);
    }
}

// A program that keeps decodes (the MCP server) knows a file read again by its
// bytes: another program's change that leaves the file just as long must
// still be seen, whether it came before the repository read the store or
// between that read and its write, and never be written over.
TEST(VanelRepositoryWriteTest, AnotherProgramsChangeOfTheSameLengthIsTakenInNotWrittenOver)
{
    struct Case {
        const char* what;
        const char* changed;
        bool beforeTheRead;
    };
    const Case cases[] = {
        {"the first record renamed, before the read", "plain", true},
        {"the last record renamed, before the read", "gone", true},
        {"the first record renamed, before the write", "plain", false},
        {"a record in the middle renamed, before the write", "group", false},
    };
    ManualClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryStore t;
        write(t.store, {board("board", 0, true)}, variedVanels());
        DecodedFiles decoded;
        {
            // The decode kept from an earlier request.
            const VanelRepository earlier(t.store, clock, &decoded);
        }
        // Plays the other program: reads the file, replaces each character of one name by X, and
        // writes the result past the repositories. The two assertions make sure that the case is
        // what it claims to be, with the same length but different bytes; otherwise a comparison
        // by size would pass unnoticed.
        const auto otherProgramWrites = [&] {
            std::vector<Vanel> theirs = vanelsOnDisk(t.store);
            const QByteArray before = *t.store.readBytes(vanelsName);
            Vanel& changed = *RecordList::find(theirs, idOf(c.changed));
            changed.name = QString(changed.name.size(), u'X');
            const QByteArray after = JSONFileStore::encode(theirs);
            ASSERT_EQ(after.size(), before.size());
            ASSERT_NE(after, before);
            t.folder.write(QStringLiteral("vanels.json"), after);
        };
        // Either the repository's read or its write meets the changed file, never both, so each
        // has to find the change by itself.
        if (c.beforeTheRead)
            otherProgramWrites();
        VanelRepository server(t.store, clock, &decoded);
        if (c.beforeTheRead) {
            // The kept decode still has the old name; seeing X here means that the cache was not
            // trusted on length alone.
            EXPECT_TRUE(server.vanel(idOf(c.changed))->name.startsWith(u'X'));
        } else {
            otherProgramWrites();
        }
        const Vanel added = vanel("added", idOf("board"), 5);
        ASSERT_FALSE(server.upsert(added, true));
        const std::vector<Vanel> onDisk = vanelsOnDisk(t.store);
        // The write must carry the other program's name as well as its own new vanel. Copying the
        // old text of records it did not change would silently undo the rename.
        EXPECT_TRUE(RecordList::find(onDisk, idOf(c.changed))->name.startsWith(u'X'));
        EXPECT_NE(RecordList::find(onDisk, added.id), onDisk.end());
    }
}

// The text a write replaced is handed on for the next text to take over, but
// only while nothing reads it any more: a repository that still holds the file
// as it read it must keep reading those bytes.
TEST(VanelRepositoryWriteTest, TheReplacedTextIsHandedOnOnlyWhenNothingReadsIt)
{
    ManualClock clock;
    for (const bool stillRead : {false, true}) {
        SCOPED_TRACE(stillRead ? "a reader holds the old text" : "nothing holds the old text");
        TemporaryStore t;
        write(t.store, {board("board", 0, true)}, variedVanels());
        DecodedFiles decoded;
        // Held in an optional so that one case can destroy the reader before the write while the
        // other keeps it to the end of the loop body.
        std::optional<VanelRepository> reader;
        reader.emplace(t.store, clock, &decoded);
        // The size of the text that the coming write replaces, noted while it is still on disk.
        const qsizetype replaced = t.store.readBytes(vanelsName)->size();
        if (!stillRead)
            reader.reset();
        VanelRepository writer(t.store, clock, &decoded);
        ASSERT_FALSE(writer.upsert(vanel("added", idOf("board"), 5), true));
        const QByteArray spare = decoded.takeSpareText();
        // The spare is memory without content, so it is judged by its capacity. Nothing reserved
        // means that no buffer was handed on; at least the old size means that the replaced text's
        // buffer was.
        EXPECT_TRUE(spare.isEmpty());
        if (stillRead) {
            EXPECT_EQ(spare.capacity(), 0);
        } else {
            EXPECT_GE(spare.capacity(), replaced);
        }
    }
}

// What is worked out from the boards and vanels is given back only while the
// records are exactly what the files it came from decode to.
TEST(VanelRepositoryWriteTest, AValueWorkedOutFromTheRecordsHoldsOnlyWhileTheyAreAsRead)
{
    const QString name = QStringLiteral("worked out");
    struct Case {
        const char* what;
        // Given the store and the repository that kept the value; answers
        // whether the value is still given back, and by which repository.
        std::function<bool(TemporaryStore&, DecodedFiles&, VanelRepository&)> holds;
        bool expected;
    };
    ManualClock clock;
    // Builds a new repository on the same store and the same decodes, as a later request would,
    // and asks that one. The value can reach it only through the decodes, since the repository
    // itself is new.
    const auto fresh = [&clock](TemporaryStore& t, DecodedFiles& decoded) {
        return VanelRepository(t.store, clock, &decoded).workedOutFromRecords<int>(QStringLiteral("worked out")) != nullptr;
    };
    const Case cases[] = {
        {"the same files read again", [&](TemporaryStore& t, DecodedFiles& d, VanelRepository&) { return fresh(t, d); },
         true},
        {"the repository that kept it", [&](TemporaryStore&, DecodedFiles&, VanelRepository& r) {
             return r.workedOutFromRecords<int>(name) != nullptr;
         },
         true},
        {"a vanel changed by the repository", [&](TemporaryStore&, DecodedFiles&, VanelRepository& r) {
             // EXPECT and not ASSERT, because these functions return a bool and ASSERT would
             // return without one.
             EXPECT_FALSE(r.upsert(vanel("added", idOf("board"), 5), true));
             return r.workedOutFromRecords<int>(name) != nullptr;
         },
         false},
        {"a vanel changed, read by the next repository", [&](TemporaryStore& t, DecodedFiles& d, VanelRepository& r) {
             // The edit is made by the repository that kept the value, but a later one is asked.
             // The value must not follow the changed file.
             EXPECT_FALSE(r.upsert(vanel("added", idOf("board"), 5), true));
             return fresh(t, d);
         },
         false},
        {"a board renamed by the repository", [&](TemporaryStore&, DecodedFiles&, VanelRepository& r) {
             EXPECT_FALSE(r.rename(idOf("board"), QStringLiteral("Renamed")));
             return r.workedOutFromRecords<int>(name) != nullptr;
         },
         false},
        {"another program's write taken in", [&](TemporaryStore& t, DecodedFiles&, VanelRepository& r) {
             write(t.store, {board("board", 0, true)}, {vanel("other", idOf("board"), 0)});
             // The reload brings records into memory that the kept value was not worked out from,
             // although this repository made no edit itself.
             r.reloadVanelsIfChangedOnDisk();
             return r.workedOutFromRecords<int>(name) != nullptr;
         },
         false},
        {"another program's boards", [&](TemporaryStore& t, DecodedFiles& d, VanelRepository&) {
             // Only the board's slot goes from 0 to 1 and the vanels stay as they are: a change in
             // either file is enough to drop the value.
             EXPECT_FALSE(t.store.save(std::vector<Board>{board("board", 1, true)}, boardsName));
             return fresh(t, d);
         },
         false},
        {"the vanels file removed", [&](TemporaryStore& t, DecodedFiles& d, VanelRepository&) {
             t.store.remove(vanelsName);
             return fresh(t, d);
         },
         false},
        {"the vanels file unreadable", [&](TemporaryStore& t, DecodedFiles& d, VanelRepository&) {
             EXPECT_FALSE(t.store.saveBytes("[{", vanelsName));
             return fresh(t, d);
         },
         false},
        {"no kept decodes", [&](TemporaryStore& t, DecodedFiles&, VanelRepository&) {
             // Without decodes there is no place the value could have been kept for this
             // repository, even though the files are unchanged.
             return VanelRepository(t.store, clock).workedOutFromRecords<int>(name) != nullptr;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryStore t;
        write(t.store, {board("board", 0, true)}, variedVanels());
        DecodedFiles decoded;
        VanelRepository repository(t.store, clock, &decoded);
        // The number itself does not matter; the rows ask only whether a pointer comes back.
        repository.keepWorkedOutFromRecords(name, std::make_shared<const int>(1));
        EXPECT_EQ(c.holds(t, decoded, repository), c.expected);
    }

    // A seeded store's records came from no file.
    TemporaryStore empty;
    DecodedFiles decoded;
    VanelRepository seeded(empty.store, clock, &decoded);
    seeded.keepWorkedOutFromRecords(name, std::make_shared<const int>(1));
    EXPECT_EQ(seeded.workedOutFromRecords<int>(name), nullptr);
}

TEST(VanelRepositoryWriteTest, EditsAnswerWhetherTheyReachedTheDisk)
{
    // First on a healthy store: an edit that failed here would make the failures expected below
    // mean nothing.
    for (const Edit& edit : edits) {
        TemporaryStore t;
        VanelRepository repository(t.store);
        EXPECT_EQ(edit.run(repository), std::nullopt) << edit.what;
    }
    for (const Blocker& blocker : blockers) {
        if (blocker.needsNonRoot && ::geteuid() == 0)
            continue;
        for (const Edit& edit : edits) {
            TemporaryStore t;
            VanelRepository repository(t.store);
            // Blocked only after the repository has loaded and seeded its files, so that the edit
            // is the first write to fail.
            blocker.block(t);
            EXPECT_NE(edit.run(repository), std::nullopt) << blocker.what << ": " << edit.what;
            // Restores the write bit so that the temporary folder can be cleared away. It does no
            // harm where the blocker was a folder in a file's place.
            QFile::setPermissions(t.folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                       | QFileDevice::ExeOwner);
        }
    }
}

// A change made again whenever it is needed, and a sync ledger, are kept only
// once they reach the disk: memory never holds them for the next run or the
// next write of their file to take as stored.
TEST(VanelRepositoryWriteTest, ChangesKeptOnlyWhenWrittenLeaveMemoryAsItWas)
{
    if (!ReadOnlyFolder::holds())
        GTEST_SKIP() << "this file system lets root write into a read-only folder";
    const QUuid starterID = DefaultVanels::make(DefaultVanels::boardID)[0].id;
    // Given a cursor and an agreed record so that it differs from an empty ledger; otherwise the
    // check that memory lacks it could not succeed.
    SyncLedger ledger;
    ledger.cursor = 5;
    ledger.agree(idOf("agreed"), QStringLiteral("v1"));
    struct Case {
        const char* what;
        std::function<WriteFailure(VanelRepository&)> change;
        // Tells from the repository's answers whether the change is in it; asked of a fresh
        // repository, it tells what is on disk.
        std::function<bool(const VanelRepository&)> holds;
        // A later write of the same file, which must not carry the refused change.
        std::function<WriteFailure(VanelRepository&)> laterWrite;
    };
    // Unlike upsert, which keeps an edit in memory after a failed write, upsertIfWritten and the
    // ledger updates must leave no trace of a refused change. The rows cover a new record, a
    // changed one, a board and both ledgers.
    const Case cases[] = {
        {"a new vanel", [](VanelRepository& r) { return r.upsertIfWritten(vanel("new", DefaultVanels::boardID, 7), true); },
         [](const VanelRepository& r) { return r.vanel(idOf("new")).has_value(); },
         [&](VanelRepository& r) { return r.setEnabled(false, starterID); }},
        {"a changed vanel",
         [&](VanelRepository& r) {
             Vanel changed = *r.vanel(starterID);
             changed.templateText = QStringLiteral("From its document");
             return r.upsertIfWritten(changed, true);
         },
         [&](const VanelRepository& r) { return r.vanel(starterID)->templateText == QStringLiteral("From its document"); },
         [&](VanelRepository& r) { return r.setEnabled(false, starterID); }},
        {"a received board", [](VanelRepository& r) { return r.upsertIfWritten(board("received", 3), false); },
         [](const VanelRepository& r) { return r.board(idOf("received")).has_value(); },
         [](VanelRepository& r) { return r.rename(DefaultVanels::boardID, QStringLiteral("All")); }},
        {"the server route's ledger", [&](VanelRepository& r) { return r.updateSyncLedger(ledger); },
         [&](const VanelRepository& r) { return r.syncLedger() == ledger; }, {}},
        {"the folder route's ledger", [&](VanelRepository& r) { return r.updateICloudSyncLedger(ledger); },
         [&](const VanelRepository& r) { return r.iCloudSyncLedger() == ledger; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryStore t;
        VanelRepository repository(t.store);
        {
            // The folder is read-only just for this block, so the writes after it can succeed.
            ReadOnlyFolder readOnly(t.folder.path());
            EXPECT_EQ(c.change(repository), StoreFileError::notWritten);
        }
        EXPECT_FALSE(c.holds(repository));
        // The ledger rows leave this function empty, which tests as false, and skip the check.
        if (c.laterWrite) {
            ASSERT_EQ(c.laterWrite(repository), std::nullopt);
            // Read from disk by a new repository: the later write succeeded, but must not have
            // carried the refused change along.
            EXPECT_FALSE(c.holds(VanelRepository(t.store)));
        }
        // The same change made again now goes through, so the refusal left nothing behind that
        // stands in its way.
        EXPECT_EQ(c.change(repository), std::nullopt);
        EXPECT_TRUE(c.holds(repository));
        EXPECT_TRUE(c.holds(VanelRepository(t.store)));
    }
}

TEST(VanelRepositoryWriteTest, AStoreNamingAFileReportsEveryWrite)
{
    TemporaryFolder folder;
    // An ordinary file sits where the store's folder should be, so the folder can neither be found
    // nor created. Building the repository still works, and it has a default board to put a vanel
    // on.
    folder.write(QStringLiteral("not-a-folder"), "x");
    const JSONFileStore store(folder.filePath(QStringLiteral("not-a-folder")));
    VanelRepository repository(store);
    EXPECT_EQ(repository.upsert(vanel("new", repository.defaultBoard().id, 0), true),
              StoreFileError::folderNotCreated);
    Settings changed = repository.settings();
    changed.clipboardHistoryLimit += 1;
    EXPECT_EQ(repository.update(changed), StoreFileError::folderNotCreated);
    TransferError error;
    // The archive comes from a store at a usable path, so it is valid and only the saving can
    // fail. The error has to carry the store's own reason, not just say that the import failed.
    EXPECT_FALSE(repository.importArchive(VanelRepository(JSONFileStore(folder.filePath(QStringLiteral("other"))))
                                              .exportArchive(),
                                          &error));
    EXPECT_EQ(error, TransferError::notSaved(StoreFileError::folderNotCreated));
    // None of the attempts may replace the file that is in the way.
    EXPECT_EQ(folder.read(QStringLiteral("not-a-folder")), "x");
}

// A bound of a few kilobytes stands for the 64 MiB one.
struct BoundedStore {
    TemporaryStore t;
    JSONFileStore store = [this] {
        // The bound is set on a copy, so t.store itself keeps its usual limit.
        JSONFileStore bounded = t.store;
        bounded.setMaximumSize(8 * 1024);
        return bounded;
    }();
    VanelRepository repository{store};
    QByteArray vanelsBefore = t.folder.read(QStringLiteral("vanels.json"));
};

TEST(VanelRepositoryWriteTest, RefusesAChangeThatWouldMakeAFileTooLargeToReadBack)
{
    // 10,240 characters for one text, above the 8,192 bytes allowed for the whole file, so no
    // encoding could make it fit.
    const QString huge(10 * 1024, u'x');
    Vanel hugeVanel = vanel("huge", DefaultVanels::boardID, 6);
    hugeVanel.templateText = huge;
    struct Case {
        const char* what;
        std::function<WriteFailure(VanelRepository&)> run;
    };
    const Case cases[] = {
        {"a new vanel", [&](VanelRepository& r) { return r.upsert(hugeVanel, true); }},
        {"an edited vanel",
         [&](VanelRepository& r) {
             Vanel edited = *r.vanel(DefaultVanels::make(DefaultVanels::boardID)[2].id);
             edited.templateText = huge;
             return r.upsert(edited, true);
         }},
        {"an import",
         [&](VanelRepository& r) {
             WriteFailure failure;
             const ArchiveCounts counts =
                 r.importPrompts({{QStringLiteral("Group"), QStringLiteral("A"), huge, {}, {}, true}}, &failure);
             // The import names a group too. Counts of zero show that the import is refused as a
             // whole, with neither the group nor its vanel added.
             EXPECT_EQ(counts, (ArchiveCounts{0, 0}));
             return failure;
         }},
        {"a restore",
         [&](VanelRepository& r) {
             // A store without the small bound, so the huge vanel can be stored there and get into
             // a valid archive.
             TemporaryStore other;
             VanelRepository big(other.store);
             big.upsert(hugeVanel, true);
             TransferError error;
             EXPECT_FALSE(r.restore(big.exportArchive(), &error));
             // Another kind of error is turned into no failure, which makes the comparison with
             // wouldBeTooLarge fail instead of passing for the wrong reason.
             return error.kind == TransferError::Kind::notSaved ? WriteFailure(error.storeError)
                                                                : std::nullopt;
         }},
    };
    for (const Case& c : cases) {
        BoundedStore b;
        EXPECT_EQ(c.run(b.repository), StoreFileError::wouldBeTooLarge) << c.what;
        // An edit whose write fails for other reasons stays in memory for the next write. Here
        // that would make each later write too large as well, so the change has to be taken back.
        EXPECT_EQ(b.repository.allVanelsIn(DefaultVanels::boardID), DefaultVanels::make(DefaultVanels::boardID))
            << c.what << ": memory is as before";
        EXPECT_EQ(b.t.folder.read(QStringLiteral("vanels.json")), b.vanelsBefore) << c.what;
        // The store still takes changes that fit.
        EXPECT_EQ(b.repository.upsert(vanel("small", DefaultVanels::boardID, 9), true), std::nullopt) << c.what;
        // Five starters and the small vanel: the refused one did not slip in with the write that
        // followed.
        EXPECT_EQ(vanelsOnDisk(b.store).size(), 6u) << c.what;
    }
}

// When no live board is stored the repository makes one up to answer with. Asking must store
// nothing, but the first vanel placed on that board has to bring it to disk, or the vanel would
// belong to a board that the next run does not know.
TEST(VanelRepositoryWriteTest, TheMadeUpBoardIsStoredBeforeAVanelGoesOnIt)
{
    struct Case {
        const char* what;
        std::optional<std::vector<Board>> boards;
        // Null where the id cannot be told beforehand. The starter board's own id is then in use
        // by its tombstone, so the row only asks that the id stays the same.
        QUuid expectedBoard;
    };
    Board tombstone = board("old", 0, true);
    tombstone.deletedAt = DefaultVanels::seededAt;
    Board deletedStarter = DefaultVanels::makeBoard();
    deletedStarter.deletedAt = DefaultVanels::seededAt;
    const Case cases[] = {
        // The starters on the starter board show again once it is back.
        {"no boards file", std::nullopt, DefaultVanels::boardID},
        {"only a deleted board", std::vector<Board>{tombstone}, DefaultVanels::boardID},
        {"the starter board deleted", std::vector<Board>{deletedStarter}, QUuid()},
    };
    for (const Case& c : cases) {
        TemporaryStore t;
        if (c.boards)
            t.store.save(*c.boards, boardsName);
        t.store.save(DefaultVanels::make(DefaultVanels::boardID), vanelsName);
        VanelRepository repository(t.store);
        const Board fallback = repository.defaultBoard();
        // A board made up anew on each call would have a new id each time, and a vanel put on the
        // first one would be lost from view.
        EXPECT_EQ(repository.defaultBoard().id, fallback.id) << c.what << ": the same board each time";
        if (!c.expectedBoard.isNull()) {
            EXPECT_EQ(fallback.id, c.expectedBoard) << c.what;
        }
        // With no boards file the count must still be 0, otherwise the number of boards the row
        // stored.
        EXPECT_TRUE(boardsOnDisk(t.store).size() == (c.boards ? c.boards->size() : 0u))
            << c.what << ": nothing stored by asking";

        Vanel added = vanel("added", fallback.id, repository.nextFreeSlotIn(fallback.id));
        ASSERT_EQ(repository.upsert(added, true), std::nullopt) << c.what;
        // The import names no board, so it also has to land on the made-up one, by now a stored
        // board.
        WriteFailure importFailure;
        repository.importPrompts({{std::nullopt, QStringLiteral("Imported"), QStringLiteral("i"), {}, {}, true}},
                                 &importFailure);
        EXPECT_EQ(importFailure, std::nullopt) << c.what;

        // Knows only the files, so the same default board here proves that the board was written
        // and not just remembered.
        VanelRepository reopened(t.store);
        EXPECT_EQ(reopened.defaultBoard().id, fallback.id) << c.what;
        const std::vector<QString> shown = namesOf(reopened.vanelsIn(fallback.id));
        EXPECT_NE(std::find(shown.begin(), shown.end(), QStringLiteral("added")), shown.end()) << c.what;
        EXPECT_NE(std::find(shown.begin(), shown.end(), QStringLiteral("Imported")), shown.end()) << c.what;
        // One live board; the deleted boards of the second and third rows are not listed.
        EXPECT_EQ(reopened.allBoards().size(), 1u) << c.what;
    }
}

// Seeding writes several files, and a program may stop between them. A later start recognises the
// starter board and fills in what is missing. It has to be that board: one of the user's own
// without a vanels file gets no starters, as SeedsOnlyWhenBothBoardsAndVanelsAreEmpty shows.
TEST(VanelRepositoryWriteTest, FinishesASeedingThatWasCutShort)
{
    const Board starter = DefaultVanels::makeBoard();
    Settings own;
    // One field away from the defaults, so that settings written over the user's own would be
    // noticed.
    own.hasCompletedOnboarding = true;
    struct Case {
        const char* what;
        bool vanels;
        std::optional<Settings> settings;
    };
    const Case cases[] = {
        {"stopped after the boards", false, std::nullopt},
        {"stopped after the vanels", true, std::nullopt},
        {"settings of the user's own are kept", false, own},
    };
    for (const Case& c : cases) {
        TemporaryStore t;
        t.store.save(std::vector<Board>{starter}, boardsName);
        if (c.vanels)
            t.store.save(DefaultVanels::make(starter.id), vanelsName);
        if (c.settings)
            t.store.save(*c.settings, QStringLiteral("settings"));
        VanelRepository repository(t.store);
        EXPECT_EQ(repository.vanelsIn(starter.id), DefaultVanels::make(starter.id)) << c.what;
        EXPECT_EQ(vanelsOnDisk(t.store), DefaultVanels::make(starter.id)) << c.what;
        const auto settings = t.store.load<Settings>(QStringLiteral("settings"));
        ASSERT_TRUE(settings) << c.what;
        if (c.settings) {
            // Compared whole: even the default board id must not be filled in when the user has
            // settings already.
            EXPECT_EQ(*settings, own) << c.what;
        } else {
            EXPECT_EQ(settings->defaultBoardID, starter.id) << c.what;
        }
    }
}

TEST(VanelRepositoryWriteTest, NamesTheCopiesItKeptAside)
{
    TemporaryStore t;
    VanelRepository(t.store);
    // A UTF-8 byte order mark followed by text that is no JSON. The copy below must have the same
    // bytes, mark included, so it cannot have gone through decoding and encoding.
    t.folder.write(QStringLiteral("vanels.json"), "\xEF\xBB\xBF[not json");
    VanelRepository repository(t.store);
    // Finding the file unreadable makes no copy yet; the write that would replace it does.
    EXPECT_TRUE(repository.keptAsideCopies().empty());
    EXPECT_EQ(repository.upsert(vanel("new", DefaultVanels::boardID, 0), true), std::nullopt);
    ASSERT_EQ(repository.keptAsideCopies().size(), 1u);
    // A bare file name, without the folder, since the folder helper can read it as it stands.
    const QString copy = repository.keptAsideCopies().front();
    EXPECT_TRUE(copy.startsWith(QStringLiteral("vanels.unreadable-"))) << copy.toStdString();
    EXPECT_EQ(t.folder.read(copy), "\xEF\xBB\xBF[not json");
}

// flock(1) from util-linux stands for another program of the store.
TEST(VanelRepositoryWriteTest, AWriteWaitsForTheLockAndALockOfADeadProgramIsGone)
{
    TemporaryStore t;
    VanelRepository repository(t.store);
    const QString lockFile = t.folder.filePath(StoreLock::fileName);
    const QString released = t.folder.filePath(QStringLiteral("released"));
    QProcess holder;
    // flock takes the lock before it runs the command, so the word "held" tells the test that the
    // lock is in place. The command then waits 0.3 seconds and creates a marker file as its last
    // act, while still under the lock.
    holder.start(QStringLiteral("flock"), {lockFile, QStringLiteral("-c"),
                                           QStringLiteral("echo held; sleep 0.3; touch '%1'").arg(released)});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine(), "held\n");
    EXPECT_EQ(repository.upsert(vanel("after", DefaultVanels::boardID, 5), true), std::nullopt);
    // The marker exists only from the moment just before the lock was let go. Finding it right
    // after the upsert proves that the write waited, without measuring any time.
    EXPECT_TRUE(QFileInfo::exists(released)) << "the write went ahead while another program held the lock";
    holder.waitForFinished(10000);

    QProcess dying;
    // -o: the lock stays with flock itself, not with the command it runs.
    dying.start(QStringLiteral("flock"), {QStringLiteral("-o"), lockFile, QStringLiteral("-c"),
                                          QStringLiteral("echo held; exec sleep 3")});
    ASSERT_TRUE(dying.waitForReadyRead(10000));
    // Kills flock outright, leaving it no chance to clean up, while its sleep may run on. The
    // system drops the lock with the process that held it, and the lock file remaining on disk
    // must not count as a lock.
    dying.kill();
    dying.waitForFinished(10000);
    EXPECT_EQ(repository.upsert(vanel("later", DefaultVanels::boardID, 6), true), std::nullopt);
    // Five starters, "after" and "later": both writes made around the foreign locks arrived.
    EXPECT_EQ(vanelsOnDisk(t.store).size(), 7u);
}

} // namespace
