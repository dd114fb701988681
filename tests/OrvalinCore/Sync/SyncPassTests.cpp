#include "OrvalinCore/Models/Account/RecoveryCode.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Sync/OpenBox.h"
#include "OrvalinCore/Sync/SyncBox.h"
#include "OrvalinCore/Sync/SyncPass.h"
#include "tests/Support/FakeSyncTransport.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

const QString boardKind = QStringLiteral("board");

QUuid idNumber(int n)
{
    return QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

Board board(int n, const QString& name, qint64 revision = 1)
{
    Board made;
    made.id = idNumber(n);
    made.name = name;
    made.revision = revision;
    made.createdAt = IsoDate::fromSecondsSinceEpoch(1767225600);
    made.updatedAt = made.createdAt.addSecs(n * 60 + revision);
    return made;
}

QStringList names(const std::vector<Board>& boards)
{
    QStringList out;
    for (const Board& b : boards)
        out.append(b.name);
    return out;
}

class SyncPassTest : public ::testing::Test {
protected:
    std::shared_ptr<const SyncSealing> box = std::make_shared<SyncBox>(
        *RecoveryCode::fromText(QStringLiteral("0123456789ABCDEFGHJKMNPQRS")));
    std::shared_ptr<FakeSyncTransport> route = std::make_shared<FakeSyncTransport>();
    // What one pull brought, as the runner hands it to each pass.
    SyncTransport::Pulled pulled;
    SyncEngine engine{route, box};
    SyncPass<Board> pass{engine, route, boardKind,
                         [](const Board& b) { return QStringLiteral("Board ") + b.name; }};

    SyncEnvelope envelope(const Board& record, const QString& kind = boardKind) const
    {
        return engine.envelope(record, kind).value();
    }
    QString version(const Board& record) const { return engine.version(record); }

    SyncResult<SyncPass<Board>::Result> merge(const std::vector<Board>& local, const SyncLedger& ledger = {})
    {
        std::optional<SyncResult<SyncPass<Board>::Result>> answer;
        pass.merge(pulled, local, ledger, [&](SyncResult<SyncPass<Board>::Result> result) {
            EXPECT_FALSE(answer) << "answered twice";
            answer.emplace(std::move(result));
        });
        EXPECT_TRUE(answer) << "never answered";
        return answer ? *answer : SyncResult<SyncPass<Board>::Result>(SyncFailure::ofRoute(std::nullopt));
    }
};

TEST_F(SyncPassTest, NothingOnEitherSidePushesNothing)
{
    pulled.more = true;
    SyncLedger ledger;
    ledger.cursor = 7;
    ledger.agree(idNumber(9), QStringLiteral("old"));
    const auto result = merge({}, ledger);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.value().taken.empty() && result.value().sent.empty()
                && result.value().conflicts.empty());
    EXPECT_EQ(result.value().ledger, ledger);
    EXPECT_TRUE(result.value().more);
    EXPECT_EQ(result.value().pushed, std::nullopt);
    EXPECT_TRUE(route->pushes.empty());
}

// Each row is one record id: what each side holds (a name, or nothing), what
// the ledger agreed on ("local", "remote", "other" or nothing) and what becomes of it.
TEST_F(SyncPassTest, DecidesEachRecordThreeWays)
{
    enum class Outcome { taken, pushed, conflict, settled };
    struct Case {
        const char* name;
        const char* local;
        const char* remote;
        const char* agreed;
        qint64 localRevision;
        Outcome outcome;
    };
    const Case cases[] = {
        {"only here", "A", nullptr, nullptr, 1, Outcome::pushed},
        {"only here, agreed before", "A", nullptr, "local", 1, Outcome::pushed},
        {"only there", nullptr, "B", nullptr, 1, Outcome::taken},
        {"the same on both sides", "C", "C", nullptr, 1, Outcome::settled},
        {"both changed since agreeing", "D1", "D2", "other", 3, Outcome::conflict},
        {"both changed, never changed here", "D1", "D2", "other", 0, Outcome::taken},
        {"both differ, never agreed", "E1", "E2", nullptr, 2, Outcome::conflict},
        {"both differ, never agreed or changed here", "E1", "E2", nullptr, 0, Outcome::taken},
        {"unchanged here since agreeing", "F1", "F2", "local", 2, Outcome::taken},
        {"unchanged there since agreeing", "G1", "G2", "remote", 2, Outcome::pushed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        route->pushes.clear();
        pulled.records.clear();
        route->server = std::make_shared<InMemorySyncServer>();
        std::vector<Board> local;
        if (c.local)
            local.push_back(board(1, QString::fromLatin1(c.local), c.localRevision));
        const Board remote = board(1, QString::fromLatin1(c.remote ? c.remote : ""), c.localRevision);
        if (c.remote)
            pulled.records.push_back(envelope(remote));
        SyncLedger ledger;
        const QString old = QStringLiteral("an older version");
        if (c.agreed)
            ledger.agree(idNumber(1), qstrcmp(c.agreed, "local") == 0 ? version(local[0])
                                      : qstrcmp(c.agreed, "remote") == 0 ? version(remote)
                                                                          : old);

        const auto result = merge(local, ledger);
        ASSERT_TRUE(result.ok());
        const auto& r = result.value();
        switch (c.outcome) {
        case Outcome::taken:
            EXPECT_EQ(names(r.taken), QStringList{remote.name});
            EXPECT_EQ(r.ledger.version(idNumber(1)), version(remote));
            break;
        case Outcome::pushed:
            ASSERT_EQ(route->pushes.size(), 1u);
            EXPECT_EQ(route->pushes[0].size(), 1u);
            EXPECT_EQ(names(r.sent), QStringList{local[0].name});
            EXPECT_EQ(r.ledger.version(idNumber(1)), version(local[0]));
            EXPECT_EQ(r.pushed, (SyncPushReceipt{1, 1}));
            break;
        case Outcome::conflict:
            EXPECT_EQ(r.conflicts.size(), 1u);
            EXPECT_EQ(r.ledger.version(idNumber(1)), ledger.version(idNumber(1)));
            break;
        case Outcome::settled:
            EXPECT_EQ(r.ledger.version(idNumber(1)), version(local[0]));
            break;
        }
        if (c.outcome != Outcome::taken) {
            EXPECT_TRUE(r.taken.empty());
        }
        if (c.outcome != Outcome::pushed) {
            EXPECT_TRUE(route->pushes.empty());
            EXPECT_EQ(r.pushed, std::nullopt);
        }
        if (c.outcome != Outcome::conflict) {
            EXPECT_TRUE(r.conflicts.empty());
        }
    }
}

TEST_F(SyncPassTest, AConflictCarriesBothSides)
{
    const Board mine = board(1, QStringLiteral("Mine"), 3);
    const Board theirs = board(1, QStringLiteral("Theirs"), 8);
    pulled.records = {envelope(theirs)};
    const auto result = merge({mine});
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.value().conflicts.size(), 1u);
    const SyncConflict expected{idNumber(1),      boardKind,
                                u"Board Mine"_qs, u"Board Theirs"_qs,
                                mine.updatedAt,   theirs.updatedAt,
                                SyncCoder::encode(mine), SyncCoder::encode(theirs),
                                3,                8,
                                version(mine),    version(theirs),
                                {}};
    EXPECT_EQ(result.value().conflicts[0], expected);
}

// Of two envelopes with one id the later decides, unless it holds an older
// revision: a route repeating an old write beside the new one.
TEST_F(SyncPassTest, ActsInIdOrderAndTheLaterOfTwoEnvelopesDecides)
{
    pulled.records = {envelope(board(3, QStringLiteral("three, first"))),
                             envelope(board(2, QStringLiteral("two"), 2)),
                             envelope(board(3, QStringLiteral("three, second"))),
                             envelope(board(2, QStringLiteral("two, an older write"), 1))};
    const auto result = merge({board(4, QStringLiteral("four")), board(1, QStringLiteral("one"))});
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(names(result.value().taken), (QStringList{u"two"_qs, u"three, second"_qs}));
    EXPECT_EQ(names(result.value().sent), (QStringList{u"one"_qs, u"four"_qs}));
    ASSERT_EQ(route->pushes.size(), 1u);
    EXPECT_EQ(route->pushes[0][0].id, idNumber(1));
}

TEST_F(SyncPassTest, EnvelopesOfAnotherKindAreLeftToTheirPass)
{
    const Board here = board(1, QStringLiteral("here"));
    pulled.records = {envelope(board(1, QStringLiteral("a vanel")), QStringLiteral("vanel"))};
    const auto result = merge({here});
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result.value().taken.empty());
    EXPECT_TRUE(result.value().unread.empty());
    EXPECT_EQ(names(result.value().sent), QStringList{u"here"_qs});
}

// Whatever keeps an envelope from giving the record it names: each comes back
// as unread, is not taken, and leaves the rest of the pass to go on.
TEST_F(SyncPassTest, AnEnvelopeThatDoesNotHoldTheRecordItNamesIsHandedBackUnread)
{
    const auto otherCode = std::make_shared<SyncBox>(
        *RecoveryCode::fromText(QStringLiteral("ZYXWVTSRQPNMKJHGFEDCBA9876")));
    const Board old = board(5, u"an old box of five"_qs);
    const struct {
        const char* what;
        std::function<SyncEnvelope()> make;
    } cases[] = {
        {"sealed with another code",
         [&] { return SyncEngine(route, otherCode).envelope(board(2, u"elsewhere"_qs), boardKind).value(); }},
        {"sealed text that is no box", [&] {
             SyncEnvelope e = envelope(board(2, u"there"_qs));
             e.sealed = QStringLiteral("not base64!");
             return e;
         }},
        {"a payload that is no board", [&] {
             SyncEnvelope e = envelope(board(2, u"there"_qs));
             e.sealed = box->seal(R"({"name":"not a board"})").value();
             return e;
         }},
        {"another record's box under this id", [&] {
             SyncEnvelope e = envelope(old);
             e.id = idNumber(2);
             return e;
         }},
        {"a version that is not its content's", [&] {
             SyncEnvelope e = envelope(board(2, u"there"_qs));
             e.version = version(board(2, u"something else"_qs));
             return e;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        route->pushes.clear();
        route->server = std::make_shared<InMemorySyncServer>();
        const SyncEnvelope bad = c.make();
        pulled.records = {bad, envelope(board(3, u"fine"_qs))};
        const auto result = merge({board(1, u"here"_qs)});
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(names(result.value().taken), QStringList{u"fine"_qs});
        ASSERT_EQ(result.value().unread.size(), 1u);
        EXPECT_EQ(result.value().unread[0], (SyncSetAside{boardKind, idNumber(2), bad.encoded()}));
        EXPECT_EQ(result.value().ledger.version(idNumber(2)), std::nullopt);
        EXPECT_EQ(names(result.value().sent), QStringList{u"here"_qs});
    }
}

// A ledger written before revisions were kept cannot tell an older copy from
// a later change: the copy is taken, as it was then.
TEST_F(SyncPassTest, WithoutAgreedRevisionsAnotherCopyIsTaken)
{
    SyncLedger older;
    older.agree(idNumber(1), version(board(1, u"second"_qs, 2)));
    pulled.records = {envelope(board(1, u"first"_qs, 1))};
    EXPECT_EQ(names(merge({board(1, u"second"_qs, 2)}, older).value().taken), QStringList{u"first"_qs});
}

// A route that holds no key can hand back an older, genuine copy of a
// record, and a server put back to an older copy, or one that takes any
// revision, can hold a change made elsewhere at or below a revision this
// device already agreed. A version this device held before is an old write:
// it never replaces what was agreed since, which is offered again. A version
// it never held there is a conflict, even when nothing changed here; the
// agreed version again is settled.
TEST_F(SyncPassTest, AVersionHeldBeforeIsRefusedAndOneNeverHeldAtOrBelowTheAgreedRevisionIsAConflict)
{
    const Board before = board(1, u"held before"_qs, 4);
    const Board agreed = board(1, u"agreed"_qs, 5);
    SyncLedger ledger;
    ledger.agree(idNumber(1), SyncAgreement{version(before), 4, {}});
    ledger.agree(idNumber(1), SyncAgreement{version(agreed), 5, {}});
    const struct {
        const char* what;
        Board remote;
        bool conflict;
        bool pushedAgain;
    } cases[] = {
        {"made elsewhere at the agreed revision", board(1, u"made elsewhere"_qs, 5), true, false},
        {"made elsewhere below the agreed revision", board(1, u"made elsewhere"_qs, 3), true, false},
        {"the agreed version again", agreed, false, false},
        {"a version held before", before, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        route->pushes.clear();
        route->server = std::make_shared<InMemorySyncServer>();
        pulled.records = {envelope(c.remote)};
        const auto result = merge({agreed}, ledger);
        ASSERT_TRUE(result.ok());
        EXPECT_TRUE(result.value().taken.empty());
        ASSERT_EQ(result.value().conflicts.size(), c.conflict ? 1u : 0u);
        if (c.conflict) {
            EXPECT_EQ(result.value().conflicts[0].remoteName, u"Board made elsewhere"_qs);
            EXPECT_EQ(result.value().ledger.agreement(idNumber(1)), ledger.agreement(idNumber(1)));
        }
        ASSERT_EQ(route->pushes.size(), c.pushedAgain ? 1u : 0u);
        if (c.pushedAgain) {
            EXPECT_EQ(route->pushes[0][0].version, version(agreed));
        }
    }
}

// Once the route held a version changed apart from the agreed one, where its
// copy goes from there cannot be told from a change made on the agreed one:
// the record stays asked about, even at a higher revision, until a version is
// agreed.
TEST_F(SyncPassTest, ARecordMetChangedApartStaysAskedAboutUntilAVersionIsAgreed)
{
    const Board agreed = board(1, u"agreed"_qs, 5);
    SyncLedger ledger;
    ledger.agree(idNumber(1), SyncAgreement{version(agreed), 5, {}});
    pulled.records = {envelope(board(1, u"made apart"_qs, 5))};
    const auto first = merge({agreed}, ledger);
    ASSERT_TRUE(first.ok());
    ASSERT_EQ(first.value().conflicts.size(), 1u);

    const Board onTop = board(1, u"made on top of that"_qs, 6);
    pulled.records = {envelope(onTop)};
    const auto later = merge({agreed}, first.value().ledger);
    ASSERT_TRUE(later.ok());
    EXPECT_TRUE(later.value().taken.empty());
    ASSERT_EQ(later.value().conflicts.size(), 1u);
    EXPECT_EQ(later.value().conflicts[0].remoteName, u"Board made on top of that"_qs);

    // Agreed at last (here, the user kept the route's side): later changes are taken again.
    SyncLedger answered = later.value().ledger;
    answered.agree(idNumber(1), SyncAgreement{version(onTop), 6, {}});
    pulled.records = {envelope(board(1, u"a later change"_qs, 7))};
    EXPECT_EQ(names(merge({onTop}, answered).value().taken), QStringList{u"a later change"_qs});
}

// Of two copies of one record in one answer, the older is an old write: it
// is refused when a route hands it back alone later.
TEST_F(SyncPassTest, TheOlderOfTwoCopiesInOneAnswerIsKnownAsOld)
{
    const Board older = board(1, u"older"_qs, 1);
    const Board newer = board(1, u"newer"_qs, 2);
    pulled.records = {envelope(newer), envelope(older)};
    const auto first = merge({});
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(names(first.value().taken), QStringList{u"newer"_qs});

    pulled.records = {envelope(older)};
    const auto replayed = merge({newer}, first.value().ledger);
    ASSERT_TRUE(replayed.ok());
    EXPECT_TRUE(replayed.value().taken.empty());
    EXPECT_TRUE(replayed.value().conflicts.empty());
}

// Where clocks travel (the sync folder), a record changed apart from the
// agreed one is a conflict even when nothing changed here, and a push counts
// one more change of this computer's.
TEST_F(SyncPassTest, ClocksTellAChangeMadeApartAndArePushedWithEachChange)
{
    const QUuid here = QUuid::fromString(u"aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa"_qs);
    const QUuid there = QUuid::fromString(u"bbbbbbbb-bbbb-4bbb-8bbb-bbbbbbbbbbbb"_qs);
    const SyncPass<Board> stamping{engine, route, boardKind, [](const Board& b) { return b.name; }, here};
    const auto mergeStamped = [&](const std::vector<Board>& local, const SyncLedger& ledger) {
        std::optional<SyncResult<SyncPass<Board>::Result>> answer;
        stamping.merge(pulled, local, ledger, [&](auto result) { answer.emplace(std::move(result)); });
        return answer.value();
    };

    const Board mine = board(1, u"mine"_qs, 2);
    SyncLedger ledger;
    ledger.agree(idNumber(1), SyncAgreement{version(mine), 2, SyncClock().ticked(here)});
    SyncEnvelope theirs = envelope(board(1, u"theirs"_qs, 2));
    theirs.clock = SyncClock().ticked(there);
    pulled.records = {theirs};
    const auto apart = mergeStamped({mine}, ledger);
    EXPECT_TRUE(apart.value().taken.empty());
    ASSERT_EQ(apart.value().conflicts.size(), 1u);
    EXPECT_EQ(apart.value().conflicts[0].remoteClock, theirs.clock);

    // Made on top of what was agreed: taken.
    theirs = envelope(board(1, u"theirs"_qs, 3));
    theirs.clock = SyncClock().ticked(here).ticked(there);
    pulled.records = {theirs};
    EXPECT_EQ(names(mergeStamped({mine}, ledger).value().taken), QStringList{u"theirs"_qs});

    // A change here goes out one change further; the same record again keeps its clock.
    pulled.records.clear();
    Board changed = mine;
    changed.name = u"changed"_qs;
    changed.revision = 3;
    const auto pushed = mergeStamped({changed}, ledger);
    ASSERT_EQ(route->pushes.size(), 1u);
    EXPECT_EQ(route->pushes[0][0].clock, SyncClock().ticked(here).ticked(here));
    EXPECT_EQ(pushed.value().ledger.agreement(idNumber(1))->clock, route->pushes[0][0].clock);
    route->pushes.clear();
    mergeStamped({mine}, ledger);
    ASSERT_EQ(route->pushes.size(), 1u);
    EXPECT_EQ(route->pushes[0][0].clock, SyncClock().ticked(here));
}

TEST_F(SyncPassTest, AFailedPushEndsThePassWithNothing)
{
    route->pushFailure = SyncFailure::ofRoute(u"We could not reach the server."_qs);
    EXPECT_EQ(merge({board(1, QStringLiteral("here"))}).error(), route->pushFailure);
    EXPECT_EQ(route->pushes.size(), 1u);
}

TEST_F(SyncPassTest, OnlyWhatTheRouteAcceptedIsAgreedAndSent)
{
    route->server->refused = {JsonCodec<QUuid>::text(idNumber(2))};
    route->alsoAccepted = {idNumber(9)};
    route->startCursorAt(38);
    const std::vector<Board> local = {board(1, u"one"_qs), board(2, u"two"_qs), board(3, u"three"_qs)};
    const auto result = merge(local);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(names(result.value().sent), (QStringList{u"one"_qs, u"three"_qs}));
    EXPECT_EQ(result.value().ledger.agreed.size(), 2);
    EXPECT_EQ(result.value().ledger.version(idNumber(3)), version(local[2]));
    EXPECT_EQ(result.value().ledger.version(idNumber(2)), std::nullopt);
    EXPECT_EQ(result.value().ledger.version(idNumber(9)), std::nullopt);
    EXPECT_EQ(result.value().pushed, (SyncPushReceipt{3, 40}));
}

TEST_F(SyncPassTest, ATombstoneIsPushedAndTakenLikeAnyRecord)
{
    Board gone = board(1, u"gone"_qs, 2);
    gone.deletedAt = gone.updatedAt;
    Board goneThere = board(2, u"gone there"_qs, 2);
    goneThere.deletedAt = goneThere.updatedAt;
    pulled.records = {envelope(goneThere)};
    const auto result = merge({gone});
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(route->pushes.size(), 1u);
    EXPECT_TRUE(route->pushes[0][0].isDeleted);
    ASSERT_EQ(result.value().taken.size(), 1u);
    EXPECT_EQ(result.value().taken[0], goneThere);
}

} // namespace
