/*
 * Builds the account and sync parts through SyncAssembly against a local HTTP server and checks
 * which addresses they call. The fixture stores a signed-in account and the server's address
 * before the assembly is made. The test then goes through a session check, a sync run, a sign-out
 * and a request for a sign-in code, waiting each time for the path to show up in the server's log.
 * At the end it goes over the whole log for a path outside the two API prefixes.
 */
#include "OrvalinAppKit/Sync/SyncAssembly.h"

#include "OrvalinAppKit/Account/AccountCoordinator.h"
#include "OrvalinAppKit/Sync/SyncCoordinator.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Account/AccountServer.h"
#include "Platform/Fakes/FakeKeychain.h"
#include "Platform/Fakes/FakeLinkOpener.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Sync/SyncComputer.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/TemporaryStore.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// The server answers only the paths of its API; any other path gets the JSON
// error a real server sends for an unknown address.
class SyncAssemblyTest : public ::testing::Test {
protected:
    TemporaryStore temporary;
    ManualClock clock;
    VanelRepository repository{temporary.store, clock};
    TemporaryFolder defaultsFolder;
    // Kept in an ini file in a temporary folder, so the test neither reads nor changes the user's
    // real settings.
    QSettings defaults{defaultsFolder.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
    FakeKeychain keychain;
    FakeLinkOpener links;
    ManualScheduler scheduler;
    LocalHttpServer server;
    QNetworkAccessManager network;

    void SetUp() override
    {
        network.setProxy(QNetworkProxy::NoProxy);
        server.otherwise({404, {{"Content-Type", "application/json"}}, R"({"error":"not_found"})"});
        server.route("/api/account/session", {200, {}, "{}"});
        server.route("/api/account/passcode/status", {200, {}, R"({"hasPasscode":false})"});
        server.route("/api/account/start", {200, {}, R"({"delivered":true})"});
        server.route("/api/account/signout", {200, {}, "{}"});
        // No records and a cursor of 0 let a run get to its end without bringing anything into the
        // repository.
        server.route("/api/sync/pull", {200, {}, R"({"records":[],"cursor":0})"});
        server.route("/api/sync/push", {200, {}, R"({"accepted":[],"rejected":[],"cursor":0})"});
        // Only the root is stored, so the "/api/..." part of each logged path has to come from the
        // app's own code.
        defaults.setValue(AccountServer::settingKey, server.url(QStringLiteral("/")).toString());
        repository.update(Account{u"acc-1"_qs, u"sam@example.com"_qs, u"tok-1"_qs, clock.now()});
    }

    SyncAssembly::Services services()
    {
        return SyncAssembly::Services{repository, defaults, keychain, links, scheduler, network, clock};
    }

    QStringList paths() const
    {
        // Built afresh from the log at each call, in order of arrival and with repeats, so the
        // waits below see requests that came in since the last look.
        QStringList all;
        for (const auto& request : server.requests)
            all << QString::fromLatin1(request.path);
        return all;
    }
};

// Every account request of the app as it is put together goes under
// "/api/account", so checking the stored sign-in at start keeps the user
// signed in; sync goes under "/api/sync".
TEST_F(SyncAssemblyTest, TheAppsAccountAndSyncRequestsReachTheirOwnPaths)
{
    SyncAssembly assembly(services());
    AccountCoordinator& accounts = assembly.accounts();
    accounts.refresh();
    ASSERT_TRUE(waitUntil([&] { return paths().contains(u"/api/account/session"_qs); }));
    ASSERT_TRUE(waitUntil([&] { return paths().contains(u"/api/account/passcode/status"_qs); }));
    EXPECT_TRUE(repository.account().has_value());
    EXPECT_EQ(accounts.model().message(), std::nullopt);

    // Unlocking starts no run by itself, so one is asked for on the next line.
    assembly.sync().unlock(recoveryCode("0123456789ABCDEFGHJKMNPQRS"));
    assembly.sync().run();
    // Unlocking also clears the status, so a status found here comes from a run that has ended.
    ASSERT_TRUE(waitUntil([&] { return !assembly.sync().runner().isRunning() && assembly.sync().status(); }));
    EXPECT_TRUE(paths().contains(u"/api/sync/pull"_qs));

    // Signing out comes after the checks above because they need the account to be signed in.
    accounts.model().onSignOut();
    ASSERT_TRUE(waitUntil([&] { return paths().contains(u"/api/account/signout"_qs); }));
    accounts.model().onRequestCode(u"sam@example.com"_qs);
    ASSERT_TRUE(waitUntil([&] { return paths().contains(u"/api/account/start"_qs); }));

    // The slash after the prefix matters: a path joined without one, such as
    // "/api/accountsession", fails here.
    for (const QString& path : paths())
        EXPECT_TRUE(path.startsWith(u"/api/account/") || path.startsWith(u"/api/sync/")) << path.toStdString();
}

} // namespace
