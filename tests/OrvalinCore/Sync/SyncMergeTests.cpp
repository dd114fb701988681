/*
 * Checks the pure decision side of syncing: which side wins for one record, what steps a whole
 * plan holds, and how clocks and the ledger supply the evidence. Most tests are tables whose rows
 * pair inputs with one expected answer, and a trace text names the row that failed. The ledger
 * tests come last and cover what was agreed per record, which versions were held earlier, and the
 * JSON form. Clocks built by a shared helper feed the clock, standing and ledger tests alike.
 */
#include "OrvalinCore/Sync/SyncMerge.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// An empty optional means that side lacks the record, or that nothing was agreed. The letters
// carry no order: the decide table turns only on which of the three values are equal.
const std::optional<QString> none;
const std::optional<QString> p = QStringLiteral("p");
const std::optional<QString> q = QStringLiteral("q");
const std::optional<QString> r = QStringLiteral("r");

// QUuid::fromString answers a null id for text it cannot read, so a mistyped literal would not
// fail here; it would quietly become the null id, and two such typos would compare equal.
QUuid uuid(const char* text)
{
    return QUuid::fromString(QLatin1String(text));
}

TEST(SyncMergeTest, DecideFollowsTheFirstMatchingRow)
{
    struct Row {
        const char* what;
        std::optional<QString> local, remote, agreed;
        // Turns a conflict into takeRemote, as rows 5 and 8 show. It must not alter rows 2, 3, 4,
        // 6 or 7, where the three versions already settle the answer.
        bool untouched;
        SyncSide side;
    };
    // The leading number is the rule a row belongs to, and the first rule that fits decides. For
    // p, p, q the sides are equal, so rule 4 settles it before the differing agreement is looked
    // at.
    const Row rows[] = {
        // 1: neither side holds the record
        {"1 nothing anywhere", none, none, none, false, SyncSide::settled},
        {"1 ledger entry alone", none, none, p, true, SyncSide::settled},
        // 2: only the route holds it, whatever was agreed
        {"2 new on the route", none, p, none, false, SyncSide::takeRemote},
        {"2 dropped here but agreed", none, p, p, false, SyncSide::takeRemote},
        {"2 untouched", none, p, q, true, SyncSide::takeRemote},
        // 3: only this device holds it
        {"3 new here", p, none, none, false, SyncSide::pushLocal},
        {"3 agreed but gone from route", p, none, p, false, SyncSide::pushLocal},
        {"3 untouched", p, none, q, true, SyncSide::pushLocal},
        // 4: equal content wins over everything else
        {"4 equal, nothing agreed", p, p, none, false, SyncSide::settled},
        {"4 equal, other agreed, untouched", p, p, q, true, SyncSide::settled},
        // 5: both hold different content and nothing was agreed
        {"5 touched", p, q, none, false, SyncSide::conflict},
        {"5 untouched", p, q, none, true, SyncSide::takeRemote},
        // 6: only the route changed
        {"6 route changed", p, q, p, false, SyncSide::takeRemote},
        {"6 route changed, untouched", p, q, p, true, SyncSide::takeRemote},
        // 7: only this device changed; untouched never turns that round
        {"7 local changed", p, q, q, false, SyncSide::pushLocal},
        {"7 local changed, untouched", p, q, q, true, SyncSide::pushLocal},
        // 8: both changed
        {"8 touched", p, q, r, false, SyncSide::conflict},
        {"8 untouched", p, q, r, true, SyncSide::takeRemote},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(SyncMerge::decide(row.local, row.remote, row.agreed, row.untouched), row.side);
    }
}

TEST(SyncMergeTest, PlanVisitsEveryHeldIdOnceInUuidOrder)
{
    // The ids differ in their first byte and lie on both sides of 0x80. Unsigned order gives 0A,
    // 9F, A0, FF; comparing signed bytes would put 0A last.
    const QUuid a = uuid("0A000000-0000-4000-8000-000000000000");
    const QUuid b = uuid("9F000000-0000-4000-8000-000000000000");
    const QUuid c = uuid("A0000000-0000-4000-8000-000000000000");
    const QUuid d = uuid("FF000000-0000-4000-8000-000000000000");
    // Sorts before the other ids, so if the plan visited ids known only to the ledger, this one
    // would show up as an extra first step.
    const QUuid ledgerOnly = uuid("00000000-0000-4000-8000-000000000001");

    // Both lists are out of id order and differ from each other, so the expected order cannot
    // simply be carried over from the input.
    const SyncVersions local{{d, *p}, {a, *p}, {c, *q}};
    const SyncVersions remote{{c, *r}, {b, *p}, {a, *p}};
    SyncLedger ledger;
    ledger.agree(c, *q);
    ledger.agree(ledgerOnly, *p);

    // c holds q here, r on the route and q in the ledger, so only the route changed and it is
    // taken. a is equal on both sides yet still gets a settled step.
    const std::vector<SyncMerge::Step> expected{
        {a, SyncSide::settled},
        {b, SyncSide::takeRemote},
        {c, SyncSide::takeRemote},
        {d, SyncSide::pushLocal},
    };
    EXPECT_EQ(SyncMerge::plan(local, remote, ledger, {}), expected);
    // Neither a ledger entry nor an untouched mark makes a step by itself; one of the two sides
    // must hold the id.
    EXPECT_TRUE(SyncMerge::plan({}, {}, ledger, {a}).empty());

    // Untouched reaches decide per id.
    const std::vector<SyncMerge::Step> untouched{{c, SyncSide::takeRemote}};
    const std::vector<SyncMerge::Step> touched{{c, SyncSide::conflict}};
    // Same contents and an empty ledger in both calls. Only the id in the untouched set differs:
    // naming c takes the route's side, while naming a leaves c a conflict.
    EXPECT_EQ(SyncMerge::plan({{c, *p}}, {{c, *q}}, {}, {c}), untouched);
    EXPECT_EQ(SyncMerge::plan({{c, *p}}, {{c, *q}}, {}, {a}), touched);
}

TEST(SyncMergeTest, ResolvedRevisionIsNewerThanBothAndNeverWraps)
{
    const qint64 largest = std::numeric_limits<qint64>::max();
    struct Case {
        qint64 a, b, expected;
    };
    // The result is one above the larger input, whichever side it is on: 3 and 7 give 8, -5 and -2
    // give -1. At the top of the range it stays at largest, since adding one would overflow a
    // signed integer, which is undefined in C++.
    const Case cases[] = {
        {3, 7, 8}, {7, 3, 8}, {0, 0, 1}, {-5, -2, -1}, {largest - 1, 0, largest}, {largest, 4, largest},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SyncMerge::resolvedRevision(c.a, c.b), c.expected) << c.a << " " << c.b;
}

// Clocks of three computers a, b and c, written as counts per computer.
SyncClock clockOf(std::initializer_list<std::pair<const char*, int>> counts)
{
    SyncClock clock;
    // ticked returns a new clock rather than changing the old one, so its result has to be
    // assigned. A count of 0 would leave the computer out altogether.
    for (const auto& [computer, count] : counts) {
        for (int i = 0; i < count; ++i)
            clock = clock.ticked(uuid(computer));
    }
    return clock;
}

const char* const computerA = "aaaaaaaa-aaaa-4aaa-8aaa-aaaaaaaaaaaa";
const char* const computerB = "bbbbbbbb-bbbb-4bbb-8bbb-bbbbbbbbbbbb";

TEST(SyncClockTest, TellsLaterEarlierAndApartChanges)
{
    using Order = SyncClock::Order;
    // order tells how mine stands to other. A computer missing from a clock counts as zero, and
    // totals do not matter: A3 against A1 B1 is ahead on A but behind on B, hence apart.
    const struct {
        const char* what;
        SyncClock mine, other;
        Order order;
    } cases[] = {
        {"both empty", {}, {}, Order::same},
        {"equal counts", clockOf({{computerA, 2}}), clockOf({{computerA, 2}}), Order::same},
        {"one more change here", clockOf({{computerA, 2}}), clockOf({{computerA, 1}}), Order::after},
        {"a change of another computer on top", clockOf({{computerA, 1}, {computerB, 1}}),
         clockOf({{computerA, 1}}), Order::after},
        {"behind", clockOf({{computerA, 1}}), clockOf({{computerA, 1}, {computerB, 1}}), Order::before},
        {"each changed once", clockOf({{computerA, 1}}), clockOf({{computerB, 1}}), Order::apart},
        {"more changes, but apart", clockOf({{computerA, 3}}), clockOf({{computerA, 1}, {computerB, 1}}),
         Order::apart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.mine.compared(c.other), c.order);
    }
    // Joining keeps the larger count per computer: A is max(3, 1) = 3 and B is max(0, 2) = 2.
    // Adding the counts would give A 4 and invent a change nobody made.
    const SyncClock both = clockOf({{computerA, 3}}).joined(clockOf({{computerA, 1}, {computerB, 2}}));
    EXPECT_EQ(both, clockOf({{computerA, 3}, {computerB, 2}}));
}

TEST(SyncClockTest, ReadsOnlyCountsItCanCountOn)
{
    const SyncClock clock = clockOf({{computerB, 2}, {computerA, 5}});
    const QByteArray written = Json::encode(clock);
    // B was ticked first but A is written first, and the lower-case ids come out in upper case, so
    // equal clocks give equal bytes.
    EXPECT_EQ(written, QByteArray(R"({"AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA":5,"BBBBBBBB-BBBB-4BBB-8BBB-BBBBBBBBBBBB":2})"));
    EXPECT_EQ(Json::decode<SyncClock>(written), clock);
    // One bad entry rejects the whole clock. The last number is 2^53, from where a double no
    // longer tells every integer from its neighbour, so a count could stop growing when one is
    // added.
    for (const char* bad : {R"([])", R"({"not a uuid":1})", R"({"AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA":0})",
                            R"({"AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA":-1})",
                            R"({"AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA":1.5})",
                            R"({"AAAAAAAA-AAAA-4AAA-8AAA-AAAAAAAAAAAA":9007199254740992})"})
        EXPECT_FALSE(Json::decode<SyncClock>(bad)) << bad;
}

// A remote record that differs from the one agreed: after it, a stale copy of
// something before it, or a change made apart from it.
TEST(SyncMergeTest, StandingOfARemoteRecordAgainstTheAgreedOne)
{
    using Standing = SyncMerge::Standing;
    const SyncClock a1 = clockOf({{computerA, 1}});
    const SyncClock a2 = clockOf({{computerA, 2}});
    const SyncClock b1 = clockOf({{computerB, 1}});
    // The evidence is weighed in order: held before means older, whatever else is known; then two
    // clocks that differ decide; only then revisions. By revision alone, 3 against an agreed 2 is
    // newer, while 2 or 1 is apart, because a lower number does not prove an old copy.
    const struct {
        const char* what;
        qint64 remoteRevision;
        SyncClock remoteClock;
        SyncAgreement agreed;
        bool heldBefore;
        Standing standing;
    } cases[] = {
        {"a later revision, no clocks", 3, {}, {u"v"_qs, 2, {}}, false, Standing::newer},
        {"other content at the agreed revision", 2, {}, {u"v"_qs, 2, {}}, false, Standing::apart},
        {"an earlier revision never held here", 1, {}, {u"v"_qs, 2, {}}, false, Standing::apart},
        {"an earlier revision held here before", 1, {}, {u"v"_qs, 2, {}}, true, Standing::older},
        {"held before, whatever its revision and clock", 9, a2, {u"v"_qs, 2, a1}, true, Standing::older},
        {"revision unknown to an old ledger", 1, {}, {u"v"_qs, std::nullopt, {}}, false, Standing::newer},
        {"clocks: after", 2, a2, {u"v"_qs, 2, a1}, false, Standing::newer},
        {"clocks: before, whatever the revision", 9, a1, {u"v"_qs, 2, a2}, false, Standing::older},
        {"clocks: apart, though the revision is higher", 5, b1, {u"v"_qs, 2, a1}, false, Standing::apart},
        {"clocks: apart at the same revision", 2, b1, {u"v"_qs, 2, a1}, false, Standing::apart},
        {"only one side has a clock: revisions decide", 3, b1, {u"v"_qs, 2, {}}, false, Standing::newer},
        {"equal clocks: revisions decide", 1, a1, {u"v"_qs, 2, a1}, false, Standing::apart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SyncMerge::standing(c.remoteRevision, c.remoteClock, c.agreed, c.heldBefore), c.standing);
    }
}

TEST(SyncLedgerTest, AgreeReplacesAndForgetRemoves)
{
    const QUuid id = QUuid::createUuid();
    SyncLedger ledger;
    // Forgetting an id that was never agreed must leave the ledger equal to a new one.
    ledger.forget(id);
    EXPECT_EQ(ledger, SyncLedger());
    ledger.agree(id, *p);
    ledger.agree(id, *q);
    EXPECT_EQ(ledger.version(id), q);
    ledger.forget(id);
    EXPECT_EQ(ledger.version(id), std::nullopt);
    EXPECT_EQ(ledger, SyncLedger());
}

// What a device held before is known when a route hands it back, as far back
// as the bound; forgetting a record forgets that too.
TEST(SyncLedgerTest, KeepsTheVersionsHeldBeforeUpToItsBound)
{
    const QUuid id = QUuid::createUuid();
    SyncLedger ledger;
    // Three more than the bound: the last is the current agreement, the bound's worth before it
    // are kept as earlier ones, and v1 and v2 fall out. The condition below thus reduces to n > 2,
    // and the current version counts as held too.
    const int agreements = int(SyncLedger::maximumEarlier) + 3;
    for (int n = 1; n <= agreements; ++n)
        ledger.agree(id, QStringLiteral("v%1").arg(n));
    for (int n = 1; n <= agreements; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ledger.held(id, QStringLiteral("v%1").arg(n)), n > agreements - 1 - int(SyncLedger::maximumEarlier));
    }
    // Marks a version as held without agreeing on it.
    ledger.noteEarlier(id, QStringLiteral("met beside a later one"));
    EXPECT_TRUE(ledger.held(id, QStringLiteral("met beside a later one")));
    EXPECT_FALSE(ledger.held(QUuid::createUuid(), QStringLiteral("v1")));
    ledger.forget(id);
    // This is the newest earlier version, well within the bound, so only forget can have removed
    // it.
    EXPECT_FALSE(ledger.held(id, QStringLiteral("v%1").arg(agreements - 1)));
}

TEST(SyncLedgerTest, ReadsTheFlatPairArray)
{
    const QUuid a = uuid("11111111-1111-4111-8111-111111111111");
    const QUuid b = uuid("22222222-2222-4222-8222-222222222222");
    const QUuid c = uuid("33333333-3333-4333-8333-333333333333");
    SyncLedger ledger;
    ledger.cursor = 42;
    ledger.agree(c, QStringLiteral("v3"));
    ledger.agree(a, QStringLiteral("v1"));
    ledger.agree(b, QStringLiteral("v2"));
    const QByteArray written = Json::encode(ledger, JsonWriter::storeFile());
    EXPECT_EQ(Json::decode<SyncLedger>(written), ledger);

    // Pairs may come in any order, an unknown key is ignored, and of two pairs for one id the
    // later wins: "old" gives way to "v1".
    const auto shuffled = Json::decode<SyncLedger>(
        R"({"cursor":42,"extra":true,"agreed":["33333333-3333-4333-8333-333333333333","v3",
            "22222222-2222-4222-8222-222222222222","v2","11111111-1111-4111-8111-111111111111","old",
            "11111111-1111-4111-8111-111111111111","v1"]})");
    EXPECT_EQ(shuffled, ledger);

    // What a ledger keeps beside the versions reads back the same.
    ledger.agree(a, SyncAgreement{QStringLiteral("v1"), 4, clockOf({{computerA, 2}})});
    ledger.keyCheck = QStringLiteral("check");
    ledger.computer = uuid(computerB);
    // The second entry has no record id, and its bytes start with 0xff, which never occurs in
    // UTF-8. Writing the payload as plain JSON text would lose that byte.
    ledger.setAside = {SyncSetAside{QStringLiteral("vanel"), c, QByteArray("{\"id\":1}")},
                       SyncSetAside{QString(), std::nullopt, QByteArray("\xff not text")}};
    const QByteArray full = Json::encode(ledger, JsonWriter::storeFile());
    EXPECT_EQ(Json::decode<SyncLedger>(full), ledger);
    EXPECT_EQ(ledger.agreement(a), (SyncAgreement{QStringLiteral("v1"), 4, clockOf({{computerA, 2}})}));
    // Agreeing on a bare version replaces the whole agreement. Revision 4 and the clock belonged
    // to "v1" and must not be carried over to "v9".
    ledger.agree(a, QStringLiteral("v9"));
    EXPECT_EQ(ledger.agreement(a), (SyncAgreement{QStringLiteral("v9"), std::nullopt, {}}));
    EXPECT_EQ(Json::decode<SyncLedger>(Json::encode(ledger, JsonWriter::storeFile())), ledger);

    // Unlike an extra key, a missing agreed or cursor, an id without its version, or a value of
    // the wrong type makes the whole ledger unreadable instead of giving a partial one.
    for (const char* bad : {
             R"({"agreed":{"11111111-1111-4111-8111-111111111111":"v1"},"cursor":0})",
             R"({"agreed":["11111111-1111-4111-8111-111111111111"],"cursor":0})",
             R"({"agreed":["not a uuid","v1"],"cursor":0})",
             R"({"agreed":["11111111-1111-4111-8111-111111111111",7],"cursor":0})",
             R"({"agreed":[]})",
             R"({"cursor":0})",
             R"({"agreed":[],"cursor":"0"})",
         }) {
        EXPECT_FALSE(Json::decode<SyncLedger>(bad)) << bad;
    }
}

} // namespace
