#include "OrvalinAppKit/Account/AccountCoordinator.h"
#include "OrvalinAppKit/Sync/SyncCoordinator.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Sync/SyncSealingError.h"
#include "OrvalinServices/Account/RecoveryCodeStore.h"
#include "OrvalinServices/Sync/HTTPSyncTransport.h"
#include "Platform/Fakes/FakeKeychain.h"
#include "Platform/FolderKeyValueStore.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Sync/SyncComputer.h"
#include "tests/OrvalinServices/Sync/SyncServerDouble.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <gtest/gtest.h>

namespace {

// Well formed, one character off the right code.
const char* const typo = "0123-4567-89AB-CDEF-GHJK-MNPQ-RT";

// Two computers of one account on a sync server of the test's own: the first
// a bare runner that holds the right code, the second put together as the app
// does, with the account screen over its sync.
class MistypedRecoveryCodeTest : public ::testing::Test {
protected:
    LocalHttpServer http;
    SyncServerDouble server{http};
    QNetworkAccessManager network;
    SyncComputer first{std::make_shared<FolderKeyValueStore>(QString())};

    ManualClock clock;
    TemporaryStore store;
    VanelRepository repository{store.store, clock};
    ManualScheduler scheduler;
    FakeKeychain keychain;
    RecoveryCodeStore codes{keychain};
    std::shared_ptr<SyncCoordinator> sync =
        std::make_shared<SyncCoordinator>(repository, std::make_shared<FolderKeyValueStore>(QString()), scheduler, clock);
    std::unique_ptr<AccountCoordinator> accounts;
    const RecoveryCode rightCode = recoveryCode("0123456789ABCDEFGHJKMNPQRS");

    void SetUp() override
    {
        network.setProxy(QNetworkProxy::NoProxy);
        http.route("/api/account/passcode/status", {200, {}, R"({"hasPasscode":false})"});
        server.tokens = {u"first-token"_qs, u"second-token"_qs};
        first.repository.update(Account{u"acc-1"_qs, u"ada@example.com"_qs, u"first-token"_qs, clock.now()});
        first.runner.unlock(rightCode);
        first.runner.setServerTransport(transportTo());
        repository.update(Account{u"acc-1"_qs, u"ada@example.com"_qs, u"second-token"_qs, clock.now()});
        sync->runner().setServerTransport(transportTo());
    }

    SyncRunner::ServerTransport transportTo()
    {
        return [this](const QString& token) {
            return std::make_shared<HTTPSyncTransport>(http.url(u"/api/sync"_qs), [token] { return token; }, network);
        };
    }

    void runSecond()
    {
        sync->run();
        ASSERT_TRUE(waitUntil([&] { return !sync->runner().isRunning(); }));
    }

    void startTheAccountScreen()
    {
        accounts = std::make_unique<AccountCoordinator>(
            repository, sync, ThisDevice::mac, AccountService::onRoot(http.url(u"/"_qs), network),
            [](const QString&, std::function<void()>) {}, codes, scheduler);
    }

    std::optional<QByteArray> keptCode() const
    {
        const auto found = keychain.items.find({RecoveryCodeStore::service, u"acc-1"_qs});
        return found == keychain.items.end() ? std::nullopt : std::optional(found->second);
    }
};

// A typo that still has the form of a code is tried on what both computers
// already synced before it is kept or seals anything: it is refused, the right
// code still works, and the first computer never sees a record it cannot open.
TEST_F(MistypedRecoveryCodeTest, ACodeThatOpensNoneOfTheSyncedRecordsIsRefusedAndNeverKept)
{
    const Vanel shared = first.write(u"Private"_qs, u"Only ours"_qs);
    ASSERT_EQ(first.sync().status, u"Synced."_qs);
    sync->unlock(rightCode);
    runSecond();
    ASSERT_TRUE(repository.vanel(shared.id));
    // The code is forgotten here, say by a restart without the keyring.
    sync->lock();
    startTheAccountScreen();
    const qint64 written = server.sequence();

    Vanel edited = *repository.vanel(shared.id);
    edited.templateText = u"Edited on the second computer"_qs;
    repository.upsert(edited, true);
    accounts->model().onUnlockSync(QString::fromLatin1(typo));
    ASSERT_TRUE(waitUntil([&] { return !accounts->model().isWorking(); }));
    EXPECT_EQ(accounts->model().message(), message(SyncSealingError::wrongKey));
    EXPECT_FALSE(sync->isUnlocked());
    EXPECT_EQ(keptCode(), std::nullopt);
    EXPECT_EQ(server.sequence(), written);

    accounts->model().onUnlockSync(rightCode.grouped().toLower());
    ASSERT_TRUE(waitUntil([&] { return !accounts->model().isWorking() && !sync->runner().isRunning(); }));
    EXPECT_TRUE(sync->isUnlocked());
    EXPECT_EQ(accounts->model().message(), std::nullopt);
    EXPECT_EQ(keptCode(), rightCode.value().toUtf8());
    ASSERT_TRUE(waitUntil([&] { return sync->status().has_value(); }));
    EXPECT_EQ(sync->status(), u"Synced."_qs);

    const auto onFirst = first.sync();
    EXPECT_EQ(onFirst.status, u"Synced."_qs);
    EXPECT_EQ(first.templateOf(shared.id), u"Edited on the second computer"_qs);
}

// With the server out of reach, the code this computer already synced with is
// let in; any other is refused with the reason and never kept.
TEST_F(MistypedRecoveryCodeTest, OutOfReachOnlyTheCodeAlreadySyncedWithIsTaken)
{
    first.write(u"Private"_qs, u"Only ours"_qs);
    ASSERT_EQ(first.sync().status, u"Synced."_qs);
    sync->unlock(rightCode);
    runSecond();
    sync->lock();
    startTheAccountScreen();
    http.handle("/api/sync/pull", [](const LocalHttpServer::Request&) {
        LocalHttpServer::Reply reply;
        reply.hangUp = true;
        return reply;
    });

    accounts->model().onUnlockSync(QString::fromLatin1(typo));
    ASSERT_TRUE(waitUntil([&] { return !accounts->model().isWorking(); }));
    ASSERT_TRUE(accounts->model().message().has_value());
    EXPECT_NE(accounts->model().message(), message(SyncSealingError::wrongKey));
    EXPECT_FALSE(sync->isUnlocked());
    EXPECT_EQ(keptCode(), std::nullopt);

    accounts->model().onUnlockSync(rightCode.value());
    ASSERT_TRUE(waitUntil([&] { return !accounts->model().isWorking(); }));
    EXPECT_TRUE(sync->isUnlocked());
    EXPECT_EQ(keptCode(), rightCode.value().toUtf8());
}

// Nothing synced yet to try a code on: any well-formed code is taken.
TEST_F(MistypedRecoveryCodeTest, WithNothingSyncedYetACodeIsTaken)
{
    startTheAccountScreen();
    accounts->model().onUnlockSync(QString::fromLatin1(typo));
    ASSERT_TRUE(waitUntil([&] { return sync->isUnlocked(); }));
    EXPECT_EQ(keptCode(), RecoveryCode::fromText(QString::fromLatin1(typo))->value().toUtf8());
}

} // namespace
