#include "Platform/FolderKeyValueStore.h"
#include "tests/OrvalinAppKit/Sync/AppSyncComputer.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Sync/EditHistory.h"
#include "tests/OrvalinServices/Sync/FolderCarrier.h"
#include "tests/OrvalinServices/Sync/SyncServerDouble.h"

#include <QNetworkProxy>

#include <gtest/gtest.h>

#include <memory>
#include <random>

// Random histories of three computers, each put together as the app puts
// sync together, that the users edit, sync, and quit and start again; after a
// start the keyring may answer late; runs asked for by a start go on while
// the others sync. They share an account on a sync server that decides as the
// account server does (as it should, or put back once from a backup), or a
// sync folder that the user's file-sync tool carries. Each history has a
// fixed seed. After
// the keyrings have answered, everything has been carried and every computer
// has synced twice, every edit is on every computer or stands as a conflict,
// and each computer's status says which.
namespace {

class SyncRestartPropertyTest : public ::testing::Test {
protected:
    enum class Route { server, serverGoingBack, folder };

    const RecoveryCode code = *RecoveryCode::fromText(QStringLiteral("0123456789ABCDEFGHJKMNPQRS"));
    ManualClock clock;
    LocalHttpServer http;
    SyncServerDouble server{http};
    QNetworkAccessManager network;
    std::mt19937 dice;
    std::vector<std::unique_ptr<TemporaryFolder>> folders;
    std::unique_ptr<FolderCarrier> tool;
    std::vector<std::unique_ptr<AppSyncComputer>> computers;
    EditHistory history;
    std::vector<QUuid> records;

    void SetUp() override
    {
        network.setProxy(QNetworkProxy::NoProxy);
        http.route("/api/account/session", {200, {}, "{}"});
        http.route("/api/account/passcode/status", {200, {}, R"({"hasPasscode":false})"});
    }

    bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(dice) < percent; }
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(dice); }

    void startOver(Route route, unsigned seed)
    {
        dice.seed(seed);
        computers.clear();
        tool.reset();
        folders.clear();
        records.clear();
        history = EditHistory();
        server.records = std::make_shared<InMemorySyncServer>();
        std::vector<QString> paths;
        for (int c = 0; c < 3; ++c) {
            computers.push_back(std::make_unique<AppSyncComputer>(network, clock));
            if (route == Route::folder) {
                folders.push_back(std::make_unique<TemporaryFolder>());
                paths.push_back(folders.back()->path());
                computers.back()->useFolder(paths.back());
            } else {
                const QString token = QStringLiteral("token-%1").arg(c);
                server.tokens.insert(token);
                computers.back()->signIn(http.url(QStringLiteral("/")), token, code);
            }
            computers.back()->start(chance(50));
        }
        if (route == Route::folder) {
            tool = std::make_unique<FolderCarrier>(paths, seed);
            tool->partlyPercent = 20;
        }
    }

    // A user's change on one computer: a new vanel, an edit of one it shows,
    // or a deletion, each with a text of its own.
    void userEdits(std::size_t c)
    {
        VanelRepository& repository = *computers[c]->repository;
        std::vector<QUuid> shown;
        for (const QUuid& id : records) {
            const auto vanel = repository.vanel(id);
            if (vanel && !vanel->deletedAt)
                shown.push_back(id);
        }
        Vanel vanel;
        if (shown.empty() || (records.size() < 6 && chance(25))) {
            vanel.id = QUuid::createUuid();
            vanel.boardID = repository.defaultBoard().id;
            vanel.name = QStringLiteral("Vanel");
            vanel.slot = repository.nextFreeSlotIn(vanel.boardID);
            vanel.templateText = history.edit(int(c), vanel.id, std::nullopt);
            records.push_back(vanel.id);
        } else {
            vanel = *repository.vanel(shown[pick(shown.size())]);
            vanel.templateText = history.edit(int(c), vanel.id, vanel.templateText);
            if (chance(10))
                vanel.deletedAt = clock.now();
        }
        ASSERT_EQ(repository.upsert(vanel, true), std::nullopt);
        clock.advance(1);
    }

    // "Sync Now", the users editing while its answers are on their way.
    void syncNow(std::size_t c, bool editing)
    {
        computers[c]->sync().run();
        computers[c]->finishRuns([&] {
            if (editing && chance(30))
                userEdits(c);
        });
    }

    void carrySome()
    {
        if (!tool)
            return;
        const QStringList names = tool->names();
        for (int copies = 0; copies < 3 && !names.isEmpty(); ++copies)
            tool->carry(pick(3), pick(3), names[qsizetype(pick(std::size_t(names.size())))]);
    }

    // Put back from a backup to what it held some writes before.
    void goBack()
    {
        InMemorySyncServer& records = *server.records;
        if (records.writes() > 0)
            records.goBack(1 + pick(std::min<std::size_t>(records.writes(), 12)));
    }

    // Every keyring answers and every run under way ends; a computer on the
    // server has then run the sync its start asked for.
    void settle(Route route)
    {
        for (const auto& computer : computers) {
            computer->answerKeyring();
            if (route != Route::folder) {
                ASSERT_TRUE(waitUntil([&] {
                    computer->handOnOne();
                    return computer->runsTold > 0 && !computer->isRunning();
                })) << "sync never came back after the start";
            }
            computer->finishRuns();
        }
    }

    void expectEveryEditOnEveryComputerOrAsked()
    {

        std::vector<EditHistory::Holding> holdings;
        std::vector<std::optional<QString>> statuses;
        for (const auto& computer : computers) {
            holdings.push_back({*computer->repository, computer->sync().runner().pending()});
            statuses.push_back(computer->sync().status());
        }
        history.expectNothingLost(holdings);
        history.expectTruthfulStatuses(holdings, statuses);
    }

    void play(Route route, unsigned seed)
    {
        startOver(route, seed);
        bool wentBack = route != Route::serverGoingBack;
        for (int step = 0; step < 50; ++step) {
            const std::size_t c = pick(3);
            const int roll = std::uniform_int_distribution<int>(0, 99)(dice);
            if (roll < 35) {
                userEdits(c);
            } else if (roll < 65) {
                syncNow(c, true);
            } else if (roll < 75) {
                computers[c]->quit();
                computers[c]->start(chance(50));
            } else if (roll < 85) {
                computers[c]->answerKeyring();
            } else if (route == Route::folder) {
                carrySome();
            } else if (!wentBack && chance(30)) {
                goBack();
                wentBack = true;
            } else {
                // An answer of a run the start asked for, while the user looks elsewhere.
                computers[c]->handOnOne();
            }
        }
        settle(route);
        for (int round = 0; round < 2; ++round) {
            if (tool)
                tool->carryEverything();
            for (std::size_t c = 0; c < computers.size(); ++c)
                syncNow(c, false);
        }
        expectEveryEditOnEveryComputerOrAsked();
    }
};

TEST_F(SyncRestartPropertyTest, ComputersOnTheAccountServerLoseNothingOverRestarts)
{
    const struct {
        const char* name;
        Route route;
    } servers[] = {
        {"a server that decides", Route::server},
        {"a server put back once from a backup", Route::serverGoingBack},
    };
    for (const auto& s : servers) {
        for (const unsigned seed : {41u, 42u}) {
            SCOPED_TRACE(testing::Message() << s.name << ", seed " << seed);
            play(s.route, seed);
        }
    }
}

TEST_F(SyncRestartPropertyTest, ComputersSharingAFolderLoseNothingOverRestarts)
{
    for (const unsigned seed : {51u, 52u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        play(Route::folder, seed);
    }
}

} // namespace
