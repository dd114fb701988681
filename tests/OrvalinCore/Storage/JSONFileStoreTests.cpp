/*
 * Checks the store that keeps each named value as a JSON file in one folder, from choosing the
 * folder to loading, saving, copying and setting aside. Most tests put raw bytes into a temporary
 * folder and load them through the store, or save through the store and look at the raw bytes, so
 * that a fault in one direction is not hidden by the other. Failures are told apart by their
 * StoreFileError, and a failed save must leave the earlier file as it was.
 */
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "tests/Support/ReadOnlyFolder.h"
#include "tests/Support/TemporaryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

namespace {

// One valid record without the brackets of a list. Tests wrap it in [ and ] and spoil one thing at
// a time.
const QByteArray boardText =
    R"({"id":"2FA37340-4F2C-4F2C-B9CE-0F97732589DE","name":"General",)"
    R"("iconSystemName":"circle.grid.cross","sortOrder":0,"isDefault":true,)"
    R"("createdAt":"2026-01-01T00:00:00Z","updatedAt":"2026-01-01T00:00:00Z","revision":0})";

// Works on a copy and changes createdAt alone; updatedAt stays valid, so a refusal can only come
// from the date given.
QByteArray withCreatedAt(const char* date)
{
    QByteArray text = boardText;
    return text.replace("\"createdAt\":\"2026-01-01T00:00:00Z\"",
                        QByteArray("\"createdAt\":\"") + date + '"');
}

// Qt reports the current user's rights as separate User flags next to the Owner ones. They are
// taken out so that the result can be compared with the Owner, Group and Other flags alone.
QFileDevice::Permissions permissionsOf(const QString& path)
{
    return QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser
                                        | QFileDevice::ExeUser);
}

TEST(JSONFileStoreTest, MissingFolderLoadsNothingAndFirstSaveCreatesItPrivately)
{
    TemporaryFolder root;
    // Neither a nor b exists, so the first save has to create the whole chain of folders.
    const JSONFileStore store(root.filePath(QStringLiteral("a/b/Orvalin")));
    for (const QString& name : JSONFileStore::allNames()) {
        std::optional<StoreFileError> error;
        EXPECT_FALSE(store.load<std::vector<Board>>(name, &error)) << name.toStdString();
        EXPECT_EQ(error, StoreFileError::missing);
    }
    // Loading must not create the folder as a side effect; only the save below may.
    EXPECT_FALSE(QFileInfo::exists(store.directory()));

    EXPECT_EQ(store.save(std::vector<Board>{DefaultVanels::makeBoard()}, QStringLiteral("boards")),
              std::nullopt);
    EXPECT_EQ(permissionsOf(store.directory()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(permissionsOf(store.filePath(QStringLiteral("boards"))),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(store.load<std::vector<Board>>(QStringLiteral("boards")),
              std::vector<Board>{DefaultVanels::makeBoard()});
}

// A name taken by something that is no file is there but cannot be read: not
// missing, which would let the store be started afresh over it.
TEST(JSONFileStoreTest, TellsAFileThatWillNotOpenFromAMissingOne)
{
    TemporaryStore t;
    // A folder with the file's name makes the open fail although the name exists. The vanels name,
    // with nothing there, is the contrast.
    ASSERT_TRUE(QDir(t.folder.path()).mkpath(QStringLiteral("boards.json")));
    std::optional<StoreFileError> error;
    EXPECT_FALSE(t.store.load<std::vector<Board>>(QStringLiteral("boards"), &error));
    EXPECT_EQ(error, StoreFileError::unreadable);
    EXPECT_FALSE(t.store.load<std::vector<Board>>(QStringLiteral("vanels"), &error));
    EXPECT_EQ(error, StoreFileError::missing);
}

TEST(JSONFileStoreTest, UndecodableFilesLoadAsNothingWhole)
{
    struct Case {
        const char* what;
        QByteArray contents;
    };
    // A list loads whole or not at all: in the bad record row the first board is valid, yet
    // nothing comes back. The date rows show that only whole seconds in the full form with T and a
    // zone are accepted.
    const Case cases[] = {
        {"invalid JSON", "[{\"id\": "},
        {"empty file", ""},
        {"another shape", "{\"boards\": []}"},
        {"one bad record", "[" + boardText + ",{\"id\":\"nope\"}]"},
        {"fractional seconds", "[" + withCreatedAt("2026-01-01T00:00:00.5Z") + "]"},
        {"not an internet date-time", "[" + withCreatedAt("2026-01-01 00:00:00") + "]"},
        {"date only", "[" + withCreatedAt("2026-01-01") + "]"},
    };
    for (const Case& c : cases) {
        TemporaryStore t;
        t.folder.write(QStringLiteral("boards.json"), c.contents);
        std::optional<StoreFileError> error;
        EXPECT_FALSE(t.store.load<std::vector<Board>>(QStringLiteral("boards"), &error)) << c.what;
        EXPECT_EQ(error, StoreFileError::undecodable) << c.what;
    }
    // The same record unspoilt does load, so the refusals above come from what each row changed
    // and not from the record itself.
    TemporaryStore good;
    good.folder.write(QStringLiteral("boards.json"), "[" + boardText + "]");
    EXPECT_TRUE(good.store.load<std::vector<Board>>(QStringLiteral("boards")));
}

TEST(JSONFileStoreTest, RefusesAFileLargerThanTheBound)
{
    TemporaryStore t;
    QFile file(t.store.filePath(QStringLiteral("vanels")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing gives the file its length without the test having to build that many bytes in
    // memory. One byte over the bound is the smallest size that must be refused.
    ASSERT_TRUE(file.resize(JSONFileStore::maximumFileSize + 1));
    file.close();
    std::optional<StoreFileError> error;
    EXPECT_FALSE(t.store.readBytes(QStringLiteral("vanels"), &error));
    EXPECT_EQ(error, StoreFileError::tooLarge);
}

TEST(JSONFileStoreTest, SkipsALeadingByteOrderMark)
{
    const QByteArray mark("\xEF\xBB\xBF");
    struct Case {
        const char* what;
        QByteArray contents;
        bool readable;
    };
    // Exactly one mark is dropped, and only at the very start. With two, the second is left in
    // front of the list and the text is no longer JSON; a mark alone leaves an empty text, which
    // does not decode either.
    const Case cases[] = {
        {"a mark in front", mark + "[" + boardText + "]", true},
        {"a mark and a line feed", mark + "\n[" + boardText + "]", true},
        {"a mark alone", mark, false},
        {"two marks", mark + mark + "[" + boardText + "]", false},
        {"a mark inside", "[" + mark + boardText + "]", false},
    };
    for (const Case& c : cases) {
        TemporaryStore t;
        t.folder.write(QStringLiteral("boards.json"), c.contents);
        EXPECT_EQ(t.store.load<std::vector<Board>>(QStringLiteral("boards")).has_value(), c.readable) << c.what;
    }
}

// A file read again with the bytes last seen of it answers with those very
// bytes when it still holds them, and with what a plain read gives whenever
// it holds anything else, wherever the difference lies.
TEST(JSONFileStoreTest, AFileReadAgainUnchangedIsTheCopyAlreadyKnown)
{
    // Longer than the pieces it is compared in, and not a multiple of them.
    QByteArray known(600'001, Qt::Uninitialized);
    // The letters repeat every 23 bytes, from a to w, so neighbouring stretches differ and bytes
    // put in the wrong place are likely to show.
    for (qsizetype i = 0; i < known.size(); ++i)
        known[i] = char('a' + i % 23);
    // The copy is detached when its byte is set, so known itself stays as it was. The # never
    // occurs in the pattern, which makes the change a real one at any position.
    const auto changedAt = [&known](qsizetype at) {
        QByteArray changed = known;
        changed[at] = '#';
        return changed;
    };
    struct Case {
        const char* what;
        QByteArray onDisk;
    };
    // The row with the mark drops three bytes from the end to make up for the mark's three, so the
    // file is exactly as long as known and its size cannot give the difference away. The rows with
    // a byte more or less cover a file of which one side is only the beginning of the other.
    const Case cases[] = {
        {"the same bytes", known},
        {"the first byte other", changedAt(0)},
        {"a byte other in a later piece", changedAt(300'000)},
        {"the last byte other", changedAt(known.size() - 1)},
        {"a byte more", known + "!"},
        {"a byte less", known.first(known.size() - 1)},
        {"a byte-order mark in front", "\xEF\xBB\xBF" + known.first(known.size() - 3)},
        {"empty", QByteArray()},
    };
    const QString name = QStringLiteral("vanels");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryStore t;
        t.folder.write(QStringLiteral("vanels.json"), c.onDisk);
        const auto plain = t.store.readBytes(name);
        ASSERT_TRUE(plain);
        // Starts with an error in it, so that the check below proves a successful read clears what
        // an earlier call left.
        std::optional<StoreFileError> error = StoreFileError::unreadable;
        const auto read = t.store.readBytes(name, &error, &known);
        ASSERT_TRUE(read);
        EXPECT_EQ(error, std::nullopt);
        EXPECT_EQ(*read, *plain);
        // Equal contents are not enough here: for an unchanged file the result must share memory
        // with known, and for any other file it must not.
        EXPECT_EQ(read->isSharedWith(known), c.onDisk == known);

        // Other bytes go into memory handed over for them; the same bytes leave it alone.
        QByteArray room;
        // The 64 spare bytes leave room for the longest row, which is one byte longer than known.
        room.reserve(known.size() + 64);
        const char* memory = room.constData();
        const auto intoRoom = t.store.readBytes(name, nullptr, &known, &room);
        ASSERT_TRUE(intoRoom);
        EXPECT_EQ(*intoRoom, *plain);
        // A null room means its memory was taken for the result. It must still be there when the
        // file held the known bytes, as nothing had to be stored.
        EXPECT_EQ(room.isNull(), c.onDisk != known);
        // A mark dropped from the front moves where the text begins.
        if (c.onDisk != known && !c.onDisk.startsWith("\xEF\xBB\xBF")) {
            // The same address proves that the bytes were read straight into the memory handed
            // over, without another allocation.
            EXPECT_EQ(intoRoom->constData(), memory);
        }

        // Memory too small for the file is left as it was: growing it would
        // copy what it held across first.
        QByteArray small;
        small.reserve(16);
        const char* smallMemory = small.constData();
        const auto intoSmall = t.store.readBytes(name, nullptr, &known, &small);
        ASSERT_TRUE(intoSmall);
        EXPECT_EQ(*intoSmall, *plain);
        // The empty file is left out because its zero bytes fit even into 16, so that memory may
        // be used.
        if (!c.onDisk.isEmpty()) {
            EXPECT_EQ(small.constData(), smallMemory);
        }
    }
}

TEST(JSONFileStoreTest, RefusesToWriteWhatItCouldNotReadBack)
{
    TemporaryStore t;
    // The bound is set on a copy, so t.store keeps its own.
    JSONFileStore bounded = t.store;
    bounded.setMaximumSize(16);
    // The bound itself is allowed: 16 bytes are saved and can be read back, 17 are refused before
    // the file is touched, so the 16 are still there afterwards.
    EXPECT_EQ(bounded.saveBytes(QByteArray(16, ' '), QStringLiteral("usage")), std::nullopt);
    EXPECT_EQ(bounded.readBytes(QStringLiteral("usage")), QByteArray(16, ' '));
    EXPECT_EQ(bounded.saveBytes(QByteArray(17, ' '), QStringLiteral("usage")), StoreFileError::wouldBeTooLarge);
    EXPECT_EQ(t.folder.read(QStringLiteral("usage.json")), QByteArray(16, ' '));
}

TEST(JSONFileStoreTest, SavesSortedIndentedWholeSecondDates)
{
    TemporaryStore t;
    Board board = DefaultVanels::makeBoard();
    // The extra 750 milliseconds must be cut off, not rounded: the time is written as 00:00:00,
    // where rounding would give 00:00:01. The board read back therefore has the seeded time again.
    board.updatedAt = board.updatedAt.addMSecs(750);
    ASSERT_EQ(t.store.save(std::vector<Board>{board}, QStringLiteral("boards")), std::nullopt);
    const QByteArray text = t.folder.read(QStringLiteral("boards.json"));
    EXPECT_TRUE(text.contains("\n  "));
    // Keys come out in alphabetical order, so createdAt stands before iconSystemName and revision
    // before updatedAt.
    EXPECT_LT(text.indexOf("\"createdAt\""), text.indexOf("\"iconSystemName\""));
    EXPECT_LT(text.indexOf("\"revision\""), text.indexOf("\"updatedAt\""));
    EXPECT_TRUE(text.contains("\"updatedAt\" : \"2026-01-01T00:00:00Z\"")
                || text.contains("\"updatedAt\": \"2026-01-01T00:00:00Z\""));
    const auto read = t.store.load<std::vector<Board>>(QStringLiteral("boards"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->front().updatedAt, DefaultVanels::seededAt);
}

TEST(JSONFileStoreTest, AdoptsOnlyNamesTheTargetLacks)
{
    struct Case {
        const char* what;
        QStringList inSource;
        QStringList inTarget;
        int copied;
    };
    // The number is how many files were copied, not how many names were asked for. In the second
    // row boards is copied and vanels is skipped, which makes 1.
    const Case cases[] = {
        {"copies missing names", {"boards", "vanels"}, {}, 2},
        {"keeps existing targets", {"boards", "vanels"}, {"vanels"}, 1},
        {"ignores names the source lacks", {"usage"}, {}, 1},
        {"same names copy nothing", {"boards", "settings"}, {"boards", "settings"}, 0},
    };
    for (const Case& c : cases) {
        TemporaryStore source;
        TemporaryStore target;
        // The contents name their side, so a file that was overwritten can be told from one that
        // was kept. They are not JSON, so copying must not depend on decoding them.
        for (const QString& name : c.inSource)
            source.folder.write(name + QStringLiteral(".json"), "source " + name.toUtf8());
        for (const QString& name : c.inTarget)
            target.folder.write(name + QStringLiteral(".json"), "target " + name.toUtf8());
        EXPECT_EQ(target.store.adoptContents(source.store, JSONFileStore::allNames()), c.copied)
            << c.what;
        for (const QString& name : c.inTarget)
            EXPECT_EQ(target.folder.read(name + QStringLiteral(".json")), "target " + name.toUtf8())
                << c.what;
        for (const QString& name : c.inSource) {
            if (!c.inTarget.contains(name)) {
                EXPECT_EQ(target.folder.read(name + QStringLiteral(".json")),
                          "source " + name.toUtf8())
                    << c.what;
            }
        }
        // No row puts an account file in either folder, so a name missing on both sides must not
        // turn up as a new file.
        EXPECT_FALSE(target.folder.exists(QStringLiteral("account.json"))) << c.what;
    }
}

TEST(JSONFileStoreTest, ChoosesTheFolderOfEachProgram)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The default folder is looked for under this variable, so without it the comparison below
    // would mean nothing.
    ASSERT_FALSE(state.isEmpty());
    EXPECT_EQ(JSONFileStore().directory(), state + QStringLiteral("/Orvalin"));
    EXPECT_FALSE(JSONFileStore::sharedGroup(QStringLiteral("another.group")));
    ASSERT_TRUE(JSONFileStore::sharedGroup(JSONFileStore::appGroup));
    EXPECT_EQ(JSONFileStore::sharedGroup(JSONFileStore::appGroup)->directory(),
              data + QStringLiteral("/Orvalin"));

    const JSONFileStore older;
    // Gives the default folder a file first, so that it can be seen below whether appStore brings
    // it along.
    ASSERT_EQ(older.saveBytes("[]", QStringLiteral("app-mappings")), std::nullopt);
    // An unknown group falls back to the default folder and must not create the shared one. This
    // is checked before the call with the real group, which does fill the shared folder.
    const JSONFileStore unknown = JSONFileStore::appStore(QStringLiteral("another.group"));
    EXPECT_EQ(unknown.directory(), older.directory());
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/Orvalin")));

    const JSONFileStore app = JSONFileStore::appStore(JSONFileStore::appGroup);
    EXPECT_EQ(app.directory(), data + QStringLiteral("/Orvalin"));
    // The bytes were saved only in the default folder, so finding them here shows that appStore
    // copied them over.
    EXPECT_EQ(app.readBytes(QStringLiteral("app-mappings")), QByteArray("[]"));

    EXPECT_FALSE(JSONFileStore::fromEnvironment());
    // A variable set to nothing counts the same as one not set.
    setenv(JSONFileStore::folderVariable, "", 1);
    EXPECT_FALSE(JSONFileStore::fromEnvironment());
    setenv(JSONFileStore::folderVariable, "/tmp/orvalin-chosen", 1);
    EXPECT_EQ(JSONFileStore::fromEnvironment()->directory(), QStringLiteral("/tmp/orvalin-chosen"));
    // A relative path is taken from the current folder and tidied: chosen/.. cancels out, which
    // leaves store.
    setenv(JSONFileStore::folderVariable, "chosen/../store", 1);
    EXPECT_EQ(JSONFileStore::fromEnvironment()->directory(), QDir::current().absoluteFilePath(QStringLiteral("store")));
    // The environment belongs to the whole process, so the variable is cleared before other tests
    // run.
    unsetenv(JSONFileStore::folderVariable);
}

TEST(JSONFileStoreTest, RemovesAndKeepsAside)
{
    TemporaryStore t;
    // Removing a file that is not there has to pass quietly and create nothing.
    t.store.remove(QStringLiteral("usage"));
    EXPECT_FALSE(t.folder.exists(QStringLiteral("usage.json")));

    t.folder.write(QStringLiteral("vanels.json"), "not json");
    // 3661 seconds are one hour, one minute and one second, which gives the 010101 in the names
    // below.
    const QDateTime at = DefaultVanels::seededAt.addSecs(3661);
    const auto first = t.store.keepAside(QStringLiteral("vanels"), at);
    // The second call with the same moment finds the first copy's name taken and adds -2 instead
    // of replacing it. That it finds anything to keep shows that vanels.json is copied and not
    // moved.
    const auto second = t.store.keepAside(QStringLiteral("vanels"), at);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, QStringLiteral("vanels.unreadable-20260101T010101Z.json"));
    EXPECT_EQ(*second, QStringLiteral("vanels.unreadable-20260101T010101Z-2.json"));
    EXPECT_EQ(t.folder.read(*second), "not json");
    EXPECT_EQ(permissionsOf(t.folder.filePath(*first)),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(t.store.keepAside(QStringLiteral("usage"), at));

    t.store.remove(QStringLiteral("vanels"));
    EXPECT_FALSE(t.folder.exists(QStringLiteral("vanels.json")));
}

// Hidden and system entries are listed as well, since a temporary file left by a save could have a
// name starting with a dot. Sorting by name makes two lists comparable.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// A save replaces the whole file in one step and leaves nothing beside it; a
// link stays a link and the file it leads to is replaced.
TEST(JSONFileStoreTest, ReplacesTheFileWhereverItsNameLeads)
{
    enum class Before { missing, plain, link };
    for (const Before before : {Before::missing, Before::plain, Before::link}) {
        TemporaryStore t;
        TemporaryFolder elsewhere;
        const QString path = t.store.filePath(QStringLiteral("vanels"));
        // Holds the path where the new bytes must end up: the name itself, or the file behind the
        // link.
        QString written = path;
        if (before == Before::plain)
            t.folder.write(QStringLiteral("vanels.json"), "old");
        if (before == Before::link) {
            elsewhere.write(QStringLiteral("real.json"), "old");
            written = elsewhere.filePath(QStringLiteral("real.json"));
            ASSERT_TRUE(QFile::link(written, path));
        }
        // Others may read the old file, so the check after the save shows that the new one gets
        // the private permissions and does not inherit the old ones.
        if (before != Before::missing)
            QFile::setPermissions(written, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        // For an existing file or link the folder must look the same after the save as before it;
        // for a missing one the new file is all there may be.
        const QStringList entries = before == Before::missing ? QStringList{QStringLiteral("vanels.json")}
                                                              : entriesOf(t.folder.path());

        EXPECT_EQ(t.store.saveBytes("new", QStringLiteral("vanels")), std::nullopt);
        QFile file(written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "new");
        EXPECT_EQ(permissionsOf(written), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(QFileInfo(path).isSymLink(), before == Before::link);
        EXPECT_EQ(entriesOf(t.folder.path()), entries);
        if (before == Before::link) {
            // The folder of the linked file is checked too, because a temporary file could have
            // been left there instead.
            EXPECT_EQ(entriesOf(elsewhere.path()), QStringList{QStringLiteral("real.json")});
        }
    }
}

TEST(JSONFileStoreTest, LeavesAFileItMayNotWriteAsItWas)
{
    if (!ReadOnlyFolder::holds())
        GTEST_SKIP() << "this machine cannot shut a file to its owner";
    TemporaryStore t;
    t.folder.write(QStringLiteral("vanels.json"), "old");
    {
        // The inner block ends the life of shut before the file is read again below.
        const ReadOnlyFolder shut(t.store.filePath(QStringLiteral("vanels")));
        EXPECT_EQ(t.store.saveBytes("new", QStringLiteral("vanels")), StoreFileError::notWritten);
    }
    EXPECT_EQ(t.folder.read(QStringLiteral("vanels.json")), "old");
    EXPECT_EQ(entriesOf(t.folder.path()), QStringList{QStringLiteral("vanels.json")});
}

// A write cut short (here by a bound on the size of files this process may
// write) leaves the old file as it was and nothing beside it.
TEST(JSONFileStoreTest, AWriteCutShortLeavesTheOldFileAlone)
{
    TemporaryStore t;
    t.folder.write(QStringLiteral("vanels.json"), "old");
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, and the store can report it.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit bound = before;
    // Only the soft limit is lowered. The hard one stays, so the old value can be set again
    // without special rights. Two bytes are fewer than the 21 to be saved, so the write must stop
    // partway.
    bound.rlim_cur = 2;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &bound), 0);
    const auto failed = t.store.saveBytes("longer than two bytes", QStringLiteral("vanels"));
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Limit and signal are put back before anything is checked, since both hold for the whole
    // process and would also affect what the test program itself writes to files.
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(failed, StoreFileError::notWritten);
    EXPECT_EQ(t.folder.read(QStringLiteral("vanels.json")), "old");
    EXPECT_EQ(entriesOf(t.folder.path()), QStringList{QStringLiteral("vanels.json")});
}

} // namespace
