/*
 * Takes records from one computer to another and checks what arrives, first through a folder both
 * share, then through a server double over HTTP. A fixture sets up two computers so that each has
 * a route; a test then writes on one, syncs it to send, and syncs the other to receive. The order
 * of those syncs decides which computer meets a difference and has to ask. Each computer keeps its
 * own repository and ledgers.
 */
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinServices/Sync/HTTPSyncTransport.h"
#include "Platform/FolderKeyValueStore.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Sync/SyncComputer.h"
#include "tests/OrvalinServices/Sync/SyncServerDouble.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <gtest/gtest.h>

namespace {

const QString waiting = QStringLiteral("Waiting on you.");
const QString synced = QStringLiteral("Synced.");

// Two computers whose sync folder is one folder, as the user's file-sync tool would keep it.
class FolderRoundTripTest : public ::testing::Test {
protected:
    // Declared before the computers, whose initialisers ask it for its path; it is also destroyed
    // after them.
    TemporaryFolder shared;
    SyncComputer first{std::make_shared<FolderKeyValueStore>(shared.path())};
    SyncComputer second{std::make_shared<FolderKeyValueStore>(shared.path())};

    void SetUp() override
    {
        for (SyncComputer* computer : {&first, &second}) {
            Settings settings = computer->repository.settings();
            settings.iCloudSyncEnabled = true;
            computer->repository.update(settings);
            ASSERT_EQ(computer->runner.path(), SyncPath::iCloud());
        }
    }
};

TEST_F(FolderRoundTripTest, AnEditOnBothSidesIsAskedAndTheKeptSideReachesTheOther)
{
    const Vanel vanel = first.write(u"Summary"_qs, u"Sum this up."_qs);
    EXPECT_EQ(first.sync().status, synced);
    EXPECT_TRUE(second.sync().changed);
    EXPECT_EQ(second.templateOf(vanel.id), u"Sum this up."_qs);
    // The first computer takes what the second had of its own, then both agree.
    first.sync();
    EXPECT_EQ(first.sync().status, u"Up to date."_qs);
    EXPECT_EQ(second.sync().status, u"Up to date."_qs);

    // Both edits start from the same agreed version, so neither contains the other. The first
    // computer syncs first and its words reach the folder; the second then finds a change on both
    // sides and has to ask.
    first.write(u"Summary"_qs, u"First's words"_qs, vanel.id);
    second.write(u"Summary"_qs, u"Second's words"_qs, vanel.id);
    first.sync();
    const auto asked = second.sync();
    EXPECT_EQ(asked.status, waiting);
    ASSERT_EQ(asked.conflicts.size(), 1u);
    const SyncConflict& conflict = asked.conflicts[0];
    EXPECT_EQ(conflict.kind, u"vanel"_qs);
    EXPECT_EQ(second.runner.versions(conflict)->second.body, u"First's words"_qs);
    // Held: the same records come again until the user answers.
    EXPECT_EQ(second.sync().status, waiting);

    // True keeps this computer's side. The incoming version is recorded as agreed all the same, so
    // the next run sees a change on this side alone and sends it instead of asking again.
    second.runner.resolve({{conflict.id, true}});
    EXPECT_EQ(second.repository.iCloudSyncLedger().version(conflict.id), conflict.remoteVersion);
    // The folder and the server have a ledger each; an answer given on the folder route leaves the
    // server's empty.
    EXPECT_TRUE(second.repository.syncLedger().agreed.isEmpty());
    EXPECT_EQ(second.sync().status, synced);
    EXPECT_TRUE(first.sync().changed);
    EXPECT_EQ(first.templateOf(vanel.id), u"Second's words"_qs);
    EXPECT_EQ(first.sync().status, u"Up to date."_qs);
    EXPECT_EQ(second.sync().status, u"Up to date."_qs);
}

TEST_F(FolderRoundTripTest, SettingsAndDeletionsTravelToo)
{
    const Vanel vanel = first.write(u"Old"_qs, u"Gone soon"_qs);
    first.sync();
    second.sync();
    ASSERT_TRUE(second.templateOf(vanel.id));

    ASSERT_FALSE(first.repository.deleteVanel(vanel.id));
    Settings settings = first.repository.settings();
    settings.alsoCopyWhenInserting = !settings.alsoCopyWhenInserting;
    first.repository.update(settings);
    first.sync();
    EXPECT_TRUE(second.sync().changed);
    // The record stays in the repository with its deletion time, which is what lets a deletion
    // travel like an edit.
    EXPECT_TRUE(second.repository.vanel(vanel.id)->deletedAt.has_value());
    EXPECT_EQ(second.repository.settings().alsoCopyWhenInserting, settings.alsoCopyWhenInserting);
}

// Two computers signed in to one account on a sync server of the test's own.
class ServerRoundTripTest : public ::testing::Test {
protected:
    // The order matters: the server double is built on the HTTP server, and the computers'
    // transports use it and the network manager, so the computers come later and are destroyed
    // first.
    LocalHttpServer http;
    SyncServerDouble server{http};
    QNetworkAccessManager network;
    SyncComputer first{std::make_shared<FolderKeyValueStore>(QString())};
    SyncComputer second{std::make_shared<FolderKeyValueStore>(QString())};
    const RecoveryCode sharedCode = recoveryCode("0123456789ABCDEFGHJKMNPQRS");

    void SetUp() override
    {
        network.setProxy(QNetworkProxy::NoProxy);
        server.tokens = {u"first-token"_qs, u"second-token"_qs};
        signIn(first, u"first-token"_qs);
        signIn(second, u"second-token"_qs);
    }

    void signIn(SyncComputer& computer, const QString& token)
    {
        // Both computers get the same account id but a token each, so a test can end one session
        // and leave the other.
        computer.repository.update(Account{u"acc-1"_qs, u"ada@example.com"_qs, token, computer.clock.now()});
        computer.runner.unlock(sharedCode);
        // The inner lambda copies the token, because the transport can ask for it after this
        // factory has returned.
        computer.runner.setServerTransport([this](const QString& sessionToken) {
            return std::make_shared<HTTPSyncTransport>(http.url(u"/api/sync"_qs),
                                                       [sessionToken] { return sessionToken; }, network);
        });
    }
};

TEST_F(ServerRoundTripTest, RecordsTravelSealedAndOnlyTheRightCodeOpensThem)
{
    const Vanel vanel = first.write(u"Private"_qs, u"Only mine to read"_qs);
    EXPECT_EQ(first.sync().status, synced);
    for (const auto& request : http.requests)
        EXPECT_FALSE(request.body.contains("Only mine to read"));

    EXPECT_TRUE(second.sync().changed);
    EXPECT_EQ(second.templateOf(vanel.id), u"Only mine to read"_qs);
    EXPECT_FALSE(second.repository.syncLedger().agreed.isEmpty());

    SyncComputer third{std::make_shared<FolderKeyValueStore>(QString())};
    server.tokens.insert(u"third-token"_qs);
    signIn(third, u"third-token"_qs);
    // signIn has unlocked with the shared code; this second unlock puts a different one in its
    // place. The run must then report the wrong code, leave the runner locked and store no vanel.
    third.runner.unlock(recoveryCode("ZYXWVTSRQPNMKJHGFEDCBA9876"));
    EXPECT_EQ(third.sync().status, u"That recovery code does not open these prompts."_qs);
    EXPECT_FALSE(third.runner.isUnlocked());
    EXPECT_FALSE(third.templateOf(vanel.id));
}

TEST_F(ServerRoundTripTest, TheUsageReadingOfOneComputerReachesTheOther)
{
    const SharedUsage reading(QUuid::createUuid(), SharedUsage::thisComputer,
                              {UsageWindow(UsageWindow::Span::session, 62)}, {}, first.clock.now());
    bool shared = false;
    // With no transport given, the runner picks its route itself. The answer comes over HTTP, so
    // the test waits for the callback before it counts; a count of one shows that no other record
    // went along.
    first.runner.share(reading, nullptr, [&] { shared = true; });
    ASSERT_TRUE(waitUntil([&] { return shared; }));
    ASSERT_EQ(server.recordCount(), 1u);

    second.sync();
    EXPECT_EQ(second.repository.sharedUsage(), reading);
}

// A server holds no key, but it can hand back an older write of a record it
// once took: that never replaces a later version, neither on the computer that
// agreed the later one nor on one that meets both in one answer.
TEST_F(ServerRoundTripTest, AnOlderWriteHandedBackRollsNothingBack)
{
    const Vanel vanel = first.write(u"Summary"_qs, u"First words"_qs);
    first.sync();
    first.write(u"Summary"_qs, u"Later words"_qs, vanel.id);
    first.sync();
    server.records->replaysOldWrites = true;

    const auto replayed = first.sync();
    EXPECT_FALSE(replayed.changed);
    EXPECT_TRUE(replayed.conflicts.empty());
    EXPECT_EQ(first.templateOf(vanel.id), u"Later words"_qs);
    // Two writes make revision 2; meeting the first one again must neither raise nor lower it.
    EXPECT_EQ(first.repository.vanel(vanel.id)->revision, 2);

    second.sync();
    EXPECT_EQ(second.templateOf(vanel.id), u"Later words"_qs);
    const auto again = second.sync();
    EXPECT_TRUE(again.conflicts.empty());
    EXPECT_EQ(second.templateOf(vanel.id), u"Later words"_qs);
}

// A sealed record is bound to its envelope: a server cannot pass an old box of
// one vanel off as another, or as a record without an id or of another kind.
TEST_F(ServerRoundTripTest, ABoxSentUnderAnotherEnvelopeIsSetAsideAndReplacesNothing)
{
    const Vanel mine = first.write(u"Mine"_qs, u"Old words"_qs);
    const Vanel other = first.write(u"Other"_qs, u"Other words"_qs);
    first.sync();
    // The box is taken while it matches what this computer holds. The edit after it is unsynced,
    // so a copy wrongly accepted would show as lost words or as a conflict.
    const JsonValue oldBox = server.stored(mine.id);
    first.write(u"Mine"_qs, u"Unsynced edit"_qs, mine.id);

    // Copies the stored record and changes one outer member, leaving the sealed box as it was.
    // With a value the member is replaced; without one it is taken out.
    const auto underOtherId = [&](const QString& key, std::optional<JsonValue> value) {
        JsonObject object = oldBox.object();
        for (auto& [name, member] : object) {
            if (name == key)
                member = value.value_or(JsonValue());
        }
        // The loop has just blanked the member; erasing it makes the key absent rather than null.
        if (!value)
            std::erase_if(object, [&](const auto& member) { return member.first == key; });
        return JsonValue(object);
    };
    server.records->alsoSent = {underOtherId(u"id"_qs, JsonValue(JsonCodec<QUuid>::text(other.id))),
                       underOtherId(u"id"_qs, std::nullopt), underOtherId(u"kind"_qs, JsonValue(u"board"_qs))};
    const auto outcome = first.sync();
    EXPECT_EQ(first.templateOf(mine.id), u"Unsynced edit"_qs);
    EXPECT_EQ(first.templateOf(other.id), u"Other words"_qs);
    EXPECT_TRUE(outcome.conflicts.empty());
    EXPECT_EQ(first.repository.syncLedger().setAside.size(), 3u);
    EXPECT_TRUE(outcome.status->startsWith(u"Synced. 3 synced records could not be read and were set aside: "_qs))
        << outcome.status->toStdString();
}

TEST_F(ServerRoundTripTest, AnEndedSessionIsToldAndNothingIsSaved)
{
    // The computer still has its account and token, so it learns of the end from the server's
    // answer. A ledger equal to a fresh one shows that the failed run recorded neither a cursor
    // nor an agreement.
    server.tokens.remove(u"second-token"_qs);
    const auto outcome = second.sync();
    EXPECT_EQ(outcome.status, u"You have been signed out. Sign in again to carry on."_qs);
    EXPECT_EQ(second.repository.syncLedger(), SyncLedger());
}

} // namespace
