#pragma once

#include "OrvalinAppKit/Account/AccountCoordinator.h"
#include "OrvalinAppKit/Sync/SyncAssembly.h"
#include "OrvalinAppKit/Sync/SyncCoordinator.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Account/AccountServer.h"
#include "OrvalinServices/Account/KeychainText.h"
#include "OrvalinServices/Account/KeychainTokenVault.h"
#include "OrvalinServices/Account/RecoveryCodeStore.h"
#include "OrvalinServices/Sync/HTTPSyncTransport.h"
#include "Platform/Fakes/FakeKeychain.h"
#include "Platform/Fakes/FakeLinkOpener.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/TemporaryStore.h"

#include <QNetworkAccessManager>
#include <QSettings>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

// A route whose answers wait in a queue until the test hands them on: the
// other end has acted, its answer is on its way.
class LateAnswers final : public SyncTransport {
public:
    using Queue = std::deque<std::function<void()>>;

    LateAnswers(std::shared_ptr<SyncTransport> inner, std::shared_ptr<Queue> queue)
        : m_inner(std::move(inner)), m_queue(std::move(queue))
    {
    }

    void pull(qint64 since, PullDone done) override
    {
        m_inner->pull(since, [queue = m_queue, done](SyncResult<Pulled> pulled) {
            queue->push_back([done, pulled] { done(pulled); });
        });
    }
    void push(std::vector<SyncEnvelope> envelopes, PushDone done) override
    {
        m_inner->push(std::move(envelopes), [queue = m_queue, done](SyncResult<Pushed> pushed) {
            queue->push_back([done, pushed] { done(pushed); });
        });
    }

private:
    std::shared_ptr<SyncTransport> m_inner;
    std::shared_ptr<Queue> m_queue;
};

// One computer of the user's with sync put together as the app does it: its
// store and its keyring outlive the app; while the app runs, the repository
// keeps the session token in the keyring and the sync and account sides run
// over the account server of the settings (the sync answers coming late), or
// over the sync folder the settings name. Starting the app again reads the
// token and the recovery code from the keyring, which may answer late.
class AppSyncComputer {
public:
    TemporaryStore store;
    FakeKeychain keychain;
    TemporaryFolder defaultsFolder;
    QSettings defaults{defaultsFolder.filePath(QStringLiteral("defaults.ini")), QSettings::IniFormat};
    FakeLinkOpener links;
    ManualScheduler scheduler;
    std::unique_ptr<VanelRepository> repository;
    std::unique_ptr<SyncAssembly> assembly;
    // The answers of this life's sync requests.
    std::shared_ptr<LateAnswers::Queue> answers;
    // Runs this life finished unlocked, with something to say.
    int runsTold = 0;

    AppSyncComputer(QNetworkAccessManager& network, const ManualClock& clock) : m_network(network), m_clock(clock)
    {
    }
    ~AppSyncComputer() { quit(); }

    // Signed in to the account on the server at `root`, its session token and
    // recovery code in the keyring, as a computer that synced before.
    void signIn(const QUrl& root, const QString& token, const RecoveryCode& code)
    {
        defaults.setValue(AccountServer::settingKey, root.toString());
        keychain.items[{KeychainTokenVault::service, accountID()}] = token.toUtf8();
        keychain.items[{RecoveryCodeStore::service, accountID()}] = code.value().toUtf8();
        // The account file holds no token once the keyring keeps it.
        EXPECT_EQ(store.store.save(Account{accountID(), QStringLiteral("ada@example.com"), QString(), m_clock.now()},
                                   QStringLiteral("account")),
                  std::nullopt);
        m_onServer = true;
    }

    // Sync through `folder`, as chosen in the settings.
    void useFolder(const QString& folder)
    {
        VanelRepository earlier(store.store, m_clock);
        Settings settings = earlier.settings();
        settings.syncFolder = folder;
        settings.iCloudSyncEnabled = true;
        EXPECT_EQ(earlier.update(settings), std::nullopt);
    }

    // The app starts: a keyring that answers late answers only when told.
    void start(bool keyringLate)
    {
        keychain.holdsReads = keyringLate;
        const auto life = std::make_shared<int>(0);
        m_life = life;
        repository = std::make_unique<VanelRepository>(store.store, m_clock);
        if (m_onServer)
            readTokenLater(life);
        assembly = std::make_unique<SyncAssembly>(SyncAssembly::Services{
            *repository, defaults, keychain, links, scheduler, m_network, m_clock});
        answers = std::make_shared<LateAnswers::Queue>();
        QUrl endpoint = AccountServer::root(defaults);
        endpoint.setPath(HTTPSyncTransport::endpoint().path());
        sync().runner().setServerTransport([queue = answers, endpoint, &network = m_network](const QString& token) {
            return std::make_shared<LateAnswers>(
                std::make_shared<HTTPSyncTransport>(endpoint, [token] { return token; }, network), queue);
        });
        const auto told = sync().onStatusChanged();
        sync().setOnStatusChanged([this, told] {
            if (told)
                told();
            if (!sync().progress() && sync().status() && sync().isUnlocked())
                ++runsTold;
        });
        runsTold = 0;
        // The settings window checks the stored sign-in as it is made.
        assembly->accounts().refresh();
    }

    // The app ends, whatever it was waiting for.
    void quit()
    {
        assembly.reset();
        repository.reset();
        answers.reset();
        m_life.reset();
    }

    void answerKeyring()
    {
        keychain.holdsReads = false;
        keychain.answerHeldReads();
    }

    SyncCoordinator& sync() { return assembly->sync(); }
    bool isRunning() { return sync().runner().isRunning(); }

    // Hands on the answers of the runs under way until none is; `between`
    // runs before each answer.
    void finishRuns(const std::function<void()>& between = {})
    {
        while (isRunning()) {
            ASSERT_TRUE(waitUntil([&] { return !answers->empty() || !isRunning(); }));
            if (answers->empty())
                break;
            if (between)
                between();
            handOnOne();
        }
    }

    void handOnOne()
    {
        if (answers->empty())
            return;
        auto next = std::move(answers->front());
        answers->pop_front();
        next();
    }

private:
    static QString accountID() { return QStringLiteral("acc-1"); }

    // As the app does at its start: the account counts as signed in once the
    // keyring hands over its token, and the account side hears of it.
    void readTokenLater(const std::shared_ptr<int>& life)
    {
        repository->adopt(std::make_shared<KeychainTokenVault>(keychain), false);
        const auto id = repository->accountAwaitingToken();
        if (!id)
            return;
        keychain.read(KeychainTokenVault::service, *id,
                      [this, alive = std::weak_ptr<int>(life), id = *id](std::optional<QByteArray> value) {
                          const auto token = KeychainText::decode(value);
                          if (!alive.lock() || !token)
                              return;
                          repository->takeToken(id, *token);
                          if (assembly)
                              assembly->accounts().sessionArrived();
                      });
    }

    QNetworkAccessManager& m_network;
    const ManualClock& m_clock;
    bool m_onServer = false;
    std::shared_ptr<int> m_life;
};
