/*
 * Starts the app several times over one data folder and one fake keyring, and checks that an edit
 * made at each start reaches a local sync server. The setup puts the account in the store and its
 * token and recovery code in the keyring, so a launch finds a user who has signed in before. The
 * app is destroyed at the end of each pass, while the store, the keyring and the server's records
 * carry over to the next. The server's copy is read back by opening it with the same recovery
 * code.
 */
#include "OrvalinAppKit/Startup/AppDelegate.h"
#include "OrvalinAppKit/Sync/SyncAssembly.h"
#include "OrvalinAppKit/Sync/SyncCoordinator.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Sync/SyncBox.h"
#include "OrvalinServices/Account/AccountServer.h"
#include "OrvalinServices/Account/KeychainTokenVault.h"
#include "OrvalinServices/Account/RecoveryCodeStore.h"
#include "tests/OrvalinAppKit/Startup/FakeAppPlatform.h"
#include "tests/OrvalinAppKit/Usage/FakeUsageReading.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Sync/SyncServerDouble.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The app signed in to an account whose session token and recovery code the
// keyring keeps, started again and again over its own store as a user starts
// it, with the account server of the tests' own. The keyring answers at once
// or only once it is unlocked, long after the start.
class SyncAfterRestartTest : public ::testing::Test {
protected:
    TemporaryFolder data;
    EnvironmentOverride environment;
    LocalHttpServer http;
    SyncServerDouble server{http};
    FakeAppPlatform platform;
    FakeUsageReading usage;
    const RecoveryCode code = *RecoveryCode::fromText(QStringLiteral("0123456789ABCDEFGHJKMNPQRS"));

    void SetUp() override
    {
        // Cleared so that a folder named in the caller's environment does not take the store
        // elsewhere: the app has to open the same folder under data that the account is saved to
        // below.
        environment.set(JSONFileStore::folderVariable, std::nullopt);
        environment.set("XDG_DATA_HOME", data.path().toUtf8());
        http.route("/api/account/session", {200, {}, "{}"});
        http.route("/api/account/passcode/status", {200, {}, R"({"hasPasscode":false})"});
        // The keyring entry below holds the same token; the two must stay equal for the server
        // double to know the app.
        server.tokens = {u"tok-1"_qs};
        platform.defaults.setValue(AccountServer::settingKey, http.url(u"/"_qs).toString());
        platform.keychain.items[{KeychainTokenVault::service, u"acc-1"_qs}] = "tok-1";
        platform.keychain.items[{RecoveryCodeStore::service, u"acc-1"_qs}] = code.value().toUtf8();
        const JSONFileStore shared(data.filePath(u"Orvalin"_qs));
        ASSERT_EQ(shared.save(Account{u"acc-1"_qs, u"sam@example.com"_qs, QString(), platform.clock.now()},
                              u"account"_qs),
                  std::nullopt);
    }

    std::unique_ptr<AppDelegate> launch()
    {
        // The hooks are replaced before the launch is finished, so a notice or the settings window
        // asked for during the start shows nothing on screen.
        auto app = std::make_unique<AppDelegate>(platform.view());
        app->useUsageReader(usage);
        app->showNotice = [](const QString&, const QString&) {};
        app->showSettings = [](const std::optional<QString>&) {};
        app->isActive = [] { return false; };
        app->applicationDidFinishLaunching({});
        return app;
    }

    int syncRequests() const
    {
        // Counts over all starts so far, because the request log is not emptied between them. A
        // caller has to compare two counts, not expect zero.
        return int(std::count_if(http.requests.begin(), http.requests.end(),
                                 [](const auto& request) { return request.path.startsWith("/api/sync/"); }));
    }

    // The text of the vanel as the server holds it, opened with the account's code.
    std::optional<QString> onServer(const QUuid& id) const
    {
        // A record that is absent, does not decode or does not open with the code gives no text,
        // so a caller that polls just tries again.
        if (!server.records->stored(JsonCodec<QUuid>::text(id)))
            return std::nullopt;
        const auto envelope = SyncEnvelope::decode(JsonWriter::write(server.stored(id)));
        if (!envelope)
            return std::nullopt;
        const auto vanel = envelope->open<Vanel>(SyncBox(code));
        return vanel.ok() && vanel.value() ? std::optional(vanel.value()->templateText) : std::nullopt;
    }
};

// Whatever the keyring hands over late brings sync back by itself: an edit
// made at each start, before the keyring answered, reaches the server.
TEST_F(SyncAfterRestartTest, EveryStartSyncsOnceTheKeyringAnswersHoweverLate)
{
    // The two late starts at the end follow a prompt one and a late one, so both orders are tried.
    const bool lateAtStart[] = {true, false, true, true};
    Vanel vanel = DefaultVanels::make(DefaultVanels::boardID).front();
    // One id for all starts: each pass has to replace the text of the pass before, such as
    // "Written at start 0" with "Written at start 1".
    vanel.id = QUuid::createUuid();
    for (std::size_t start = 0; start < std::size(lateAtStart); ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start << (lateAtStart[start] ? ", keyring late" : ""));
        platform.keychain.holdsReads = lateAtStart[start];
        const auto app = launch();
        vanel.templateText = QStringLiteral("Written at start %1").arg(start);
        ASSERT_EQ(app->repository().upsert(vanel, true), std::nullopt);
        if (lateAtStart[start]) {
            const int before = syncRequests();
            // The condition is never true, so this only keeps the event loop turning for 100 ms,
            // time in which a wrong early request would show up.
            waitUntil([] { return false; }, 100ms);
            EXPECT_FALSE(app->repository().account()) << "signed out while the keyring is locked";
            EXPECT_EQ(syncRequests(), before);
            // Switched off before the held reads are answered, so that a read made in reply to
            // them is not held in its turn.
            platform.keychain.holdsReads = false;
            platform.keychain.answerHeldReads();
        }
        EXPECT_TRUE(waitUntil([&] { return onServer(vanel.id) == vanel.templateText; }))
            << "the server holds " << onServer(vanel.id).value_or(u"nothing"_qs).toStdString();
        SyncCoordinator& sync = app->syncing()->sync();
        EXPECT_TRUE(sync.isUnlocked());
        // The edit can be on the server before the run that sent it has ended, so the status is
        // read only once the runner is idle.
        ASSERT_TRUE(waitUntil([&] { return !sync.runner().isRunning() && sync.status(); }));
        // A further run after the one that sent the edit finds nothing left to exchange, so either
        // status is right.
        EXPECT_TRUE(sync.status() == u"Synced."_qs || sync.status() == u"Up to date."_qs) << sync.status()->toStdString();
    }
}

} // namespace
