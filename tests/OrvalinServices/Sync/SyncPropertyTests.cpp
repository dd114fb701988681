#include "Platform/FolderKeyValueStore.h"
#include "tests/OrvalinServices/Sync/EditHistory.h"
#include "tests/OrvalinServices/Sync/FolderCarrier.h"
#include "tests/OrvalinServices/Sync/SyncComputer.h"
#include "tests/Support/FakeSyncTransport.h"
#include "tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <random>

// Random histories of edits, syncs and carries between two and three
// computers, each with a fixed seed. After everything has been carried and
// every computer has synced twice, every edit the users made is on every
// computer (there, or changed further with it in hand) or stands as a conflict
// that names it; nothing is lost silently.
namespace {

// Answers of a route, held until the test hands them on, so that the user can
// change records while a run waits.
struct HeldAnswers {
    std::deque<std::function<void()>> queue;

    bool handOnOne()
    {
        if (queue.empty())
            return false;
        auto next = std::move(queue.front());
        queue.pop_front();
        next();
        return true;
    }
};

// A sync server that decides fairly (a record is replaced only by a higher
// revision, every write numbered) but delivers badly: its pulls repeat
// records, hand back old writes beside the new ones and come in any order.
// Envelopes travel as their JSON, as on the wire.
class QuirkyServer {
public:
    explicit QuirkyServer(std::mt19937& dice) : m_dice(dice) {}

    SyncTransport::Pulled pull(qint64 since)
    {
        SyncTransport::Pulled pulled;
        std::vector<QByteArray> wire;
        for (const auto& [id, stored] : m_current) {
            if (stored.sequence > since)
                wire.push_back(stored.wire);
        }
        const int extras = chance(50) ? int(pick(4)) : 0;
        for (int i = 0; i < extras && !m_written.empty(); ++i)
            wire.push_back(m_written[pick(m_written.size())]);
        std::shuffle(wire.begin(), wire.end(), m_dice);
        for (const QByteArray& bytes : wire)
            pulled.records.push_back(SyncEnvelope::decode(bytes).value());
        pulled.cursor = m_sequence;
        return pulled;
    }

    SyncTransport::Pushed push(const std::vector<SyncEnvelope>& envelopes)
    {
        SyncTransport::Pushed pushed;
        for (const SyncEnvelope& envelope : envelopes) {
            const auto stored = m_current.find(envelope.id);
            if (stored != m_current.end() && envelope.revision <= stored->second.revision) {
                pushed.rejected.push_back(envelope.id);
                continue;
            }
            m_current[envelope.id] = Stored{++m_sequence, envelope.revision, envelope.encoded()};
            m_written.push_back(envelope.encoded());
            pushed.accepted.push_back(envelope.id);
        }
        pushed.cursor = m_sequence;
        return pushed;
    }

private:
    struct Stored {
        qint64 sequence = 0;
        qint64 revision = 0;
        QByteArray wire;
    };

    bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(m_dice) < percent; }
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_dice); }

    std::mt19937& m_dice;
    std::map<QUuid, Stored> m_current;
    std::vector<QByteArray> m_written;
    qint64 m_sequence = 0;
};

// One computer's way to the server, whose answers wait in `held`.
class HeldServerRoute final : public SyncTransport {
public:
    HeldServerRoute(QuirkyServer& server, HeldAnswers& held) : m_server(server), m_held(held) {}

    void pull(qint64 since, PullDone done) override
    {
        m_held.queue.push_back([pulled = m_server.pull(since), done = std::move(done)] { done(pulled); });
    }
    void push(std::vector<SyncEnvelope> envelopes, PushDone done) override
    {
        m_held.queue.push_back([pushed = m_server.push(envelopes), done = std::move(done)] { done(pushed); });
    }

private:
    QuirkyServer& m_server;
    HeldAnswers& m_held;
};

class SyncPropertyTest : public ::testing::Test {
protected:
    std::mt19937 dice;
    std::vector<std::unique_ptr<TemporaryFolder>> folders;
    std::vector<std::unique_ptr<SyncComputer>> computers;
    EditHistory history;
    std::vector<QUuid> records;

    bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(dice) < percent; }
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(dice); }

    // A user's change on one computer: a new vanel, an edit of one it shows,
    // or a deletion, each with a text of its own.
    void userEdits(std::size_t computer)
    {
        SyncComputer& on = *computers[computer];
        std::vector<QUuid> shown;
        for (const QUuid& id : records) {
            const auto vanel = on.repository.vanel(id);
            if (vanel && !vanel->deletedAt)
                shown.push_back(id);
        }
        if (shown.empty() || (records.size() < 6 && chance(25))) {
            const QUuid id = QUuid::createUuid();
            records.push_back(id);
            on.write(QStringLiteral("Vanel"), history.edit(int(computer), id, std::nullopt), id);
            return;
        }
        const QUuid id = shown[pick(shown.size())];
        Vanel vanel = *on.repository.vanel(id);
        vanel.templateText = history.edit(int(computer), id, vanel.templateText);
        if (chance(10))
            vanel.deletedAt = on.clock.now();
        ASSERT_EQ(on.repository.upsert(vanel, true), std::nullopt);
        on.clock.advance(1);
    }

    // A new history from its seed, with no computers yet.
    void startOver(unsigned seed)
    {
        dice.seed(seed);
        computers.clear();
        folders.clear();
        records.clear();
        history = EditHistory();
    }

    void makeComputers(std::size_t count, bool ownFolders, const std::shared_ptr<CloudKeyValueStore>& none = nullptr)
    {
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<CloudKeyValueStore> store = none;
            if (ownFolders) {
                folders.push_back(std::make_unique<TemporaryFolder>());
                store = std::make_shared<FolderKeyValueStore>(folders.back()->path());
            }
            computers.push_back(std::make_unique<SyncComputer>(store));
        }
    }

    void expectNothingLost()
    {
        std::vector<EditHistory::Holding> holdings;
        for (const auto& computer : computers)
            holdings.push_back({computer->repository, computer->runner.pending()});
        history.expectNothingLost(holdings);
    }
};

// Each computer keeps its own copy of the sync folder; the file-sync tool
// carries one file at a time, late, partly, now and then caught half written,
// and in any order.
TEST_F(SyncPropertyTest, ComputersSharingAFolderThroughAFileSyncToolLoseNothing)
{
    for (const std::size_t count : {2u, 3u}) {
        for (const unsigned seed : {11u, 12u}) {
            SCOPED_TRACE(testing::Message() << count << " computers, seed " << seed);
            startOver(seed);
            makeComputers(count, true);
            std::vector<QString> paths;
            for (const auto& folder : folders)
                paths.push_back(folder->path());
            FolderCarrier tool(paths, seed);
            tool.partlyPercent = 20;

            for (int step = 0; step < 60; ++step) {
                const std::size_t computer = pick(count);
                const int roll = std::uniform_int_distribution<int>(0, 99)(dice);
                if (roll < 35) {
                    userEdits(computer);
                } else if (roll < 60) {
                    computers[computer]->sync();
                } else {
                    const QStringList names = tool.names();
                    for (int copies = 0; copies < 3 && !names.isEmpty(); ++copies)
                        tool.carry(pick(count), pick(count), names[qsizetype(pick(std::size_t(names.size())))]);
                }
            }
            for (int round = 0; round < 2; ++round) {
                tool.carryEverything();
                for (const auto& computer : computers)
                    computer->sync();
            }
            expectNothingLost();
        }
    }
}

// The computers reach one sync server whose answers come late, repeat, bring
// old writes back and arrive in any order; the users edit while runs wait.
TEST_F(SyncPropertyTest, ComputersOnAServerThatRepeatsAndReordersLoseNothing)
{
    const RecoveryCode code = recoveryCode("0123456789ABCDEFGHJKMNPQRS");
    for (const std::size_t count : {2u, 3u}) {
        for (const unsigned seed : {21u, 22u}) {
            SCOPED_TRACE(testing::Message() << count << " computers, seed " << seed);
            startOver(seed);
            makeComputers(count, false, std::make_shared<FolderKeyValueStore>(QString()));
            QuirkyServer server(dice);
            HeldAnswers held;
            const auto route = std::make_shared<HeldServerRoute>(server, held);
            for (const auto& computer : computers)
                computer->runner.unlock(code);

            // One run, with the users' changes between its steps.
            const auto sync = [&](std::size_t computer, bool editing) {
                std::optional<SyncRunner::Outcome> outcome;
                computers[computer]->runner.run(route, [&](SyncRunner::Outcome o) { outcome = std::move(o); });
                while (!outcome) {
                    if (editing && chance(30))
                        userEdits(computer);
                    ASSERT_TRUE(held.handOnOne());
                }
            };
            for (int step = 0; step < 60; ++step) {
                const std::size_t computer = pick(count);
                if (chance(45))
                    userEdits(computer);
                else
                    sync(computer, true);
            }
            for (int round = 0; round < 2; ++round) {
                for (std::size_t computer = 0; computer < count; ++computer)
                    sync(computer, false);
            }
            expectNothingLost();
        }
    }
}

// The computers reach a sync server that decides as the account server does:
// a pull brings what was written after its cursor, a push is taken only above
// the revision held. It runs as it should, then taking any revision, then put
// back once from a backup to what it held some writes before. Answers come
// late, the users edit while a run waits for them, and runs of several
// computers are under way at once. With a server that takes any revision they
// run one after another: the later of two pushes racing there replaces the
// earlier one unseen, and nothing on the wire tells from what a change was
// made.
TEST_F(SyncPropertyTest, ComputersOnTheAccountServerLoseNothing)
{
    enum class Mode { decides, takesAnyRevision, goesBack };
    const RecoveryCode code = recoveryCode("0123456789ABCDEFGHJKMNPQRS");
    // Among these seeds are histories where a run meets a record it cannot
    // take (an edit saved while it waited), and where the server goes back
    // behind a revision the computers had agreed before an offline change
    // comes in: few histories meet either.
    for (const Mode mode : {Mode::decides, Mode::takesAnyRevision, Mode::goesBack}) {
        for (const unsigned seed : {31u, 118u, 152u}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", seed " << seed);
            startOver(seed);
            makeComputers(3, false, std::make_shared<FolderKeyValueStore>(QString()));
            const auto server = std::make_shared<InMemorySyncServer>();
            server->acceptsAnyRevision = mode == Mode::takesAnyRevision;
            const bool racing = mode != Mode::takesAnyRevision;
            std::vector<std::shared_ptr<FakeSyncTransport>> routes;
            std::vector<std::optional<QString>> statuses(computers.size());
            std::vector<bool> running(computers.size(), false);
            for (const auto& computer : computers) {
                computer->runner.unlock(code);
                routes.push_back(std::make_shared<FakeSyncTransport>(server));
                routes.back()->holdsPulls = routes.back()->holdsPushes = true;
            }
            const auto start = [&](std::size_t c) {
                if (running[c])
                    return;
                running[c] = true;
                computers[c]->runner.run(routes[c], [&, c](SyncRunner::Outcome o) {
                    statuses[c] = std::move(o.status);
                    running[c] = false;
                });
            };
            // Answers the run under way, the user editing between the answers.
            const auto finish = [&](std::size_t c, bool editing) {
                while (running[c]) {
                    if (editing && chance(30))
                        userEdits(c);
                    ASSERT_FALSE(routes[c]->held.empty());
                    routes[c]->release();
                }
            };
            int restores = mode == Mode::goesBack ? 1 : 0;
            for (int step = 0; step < 80; ++step) {
                const std::size_t c = pick(computers.size());
                const int roll = std::uniform_int_distribution<int>(0, 99)(dice);
                if (roll < 35) {
                    userEdits(c);
                } else if (roll < 60) {
                    start(c);
                    if (!racing)
                        finish(c, true);
                } else if (roll < 96 || restores == 0) {
                    if (!routes[c]->held.empty())
                        routes[c]->release();
                } else if (server->writes() > 0 && server->goBack(1 + pick(std::min<std::size_t>(server->writes(), 12)))) {
                    --restores;
                }
            }
            for (std::size_t c = 0; c < computers.size(); ++c)
                finish(c, false);
            for (int round = 0; round < 2; ++round) {
                for (std::size_t c = 0; c < computers.size(); ++c) {
                    start(c);
                    finish(c, false);
                }
            }
            std::vector<EditHistory::Holding> holdings;
            for (const auto& computer : computers)
                holdings.push_back({computer->repository, computer->runner.pending()});
            history.expectNothingLost(holdings);
            history.expectTruthfulStatuses(holdings, statuses);
        }
    }
}

} // namespace
