/*
 * Checks how sync records are kept in a key-value store, using an in-memory fake that the tests
 * can also read and alter directly. A push writes a wrapped envelope for each record it accepts
 * and moves a shared counter on; a pull reads the records back whatever cursor it is given. The
 * transport and the test hold the same store, so a test can plant old, damaged or foreign values
 * between calls and see how the next push or pull treats them. The callbacks are expected to have
 * run by the time a call returns, so nothing here waits.
 */
#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinServices/Sync/KeyValueSyncTransport.h"
#include "Platform/Fakes/FakeCloudKeyValueStore.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Pads the number to twelve decimal digits, so 7 ends in 000000000007. Because of the padding, the
// record keys sort in the same order as the numbers, and the expected lists rely on that.
QUuid idNumber(int n)
{
    return QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

// The minute moves only the time of change, counted from the start of 2026, so tests can vary a
// record's age apart from its revision. Left at 0, records tie on time and come back in key order.
SyncEnvelope keyValueEnvelope(int n, qint64 revision, qint64 minute = 0)
{
    return {QStringLiteral("vanel"), idNumber(n), revision,
            IsoDate::fromSecondsSinceEpoch(1767225600 + minute * 60), false,
            QStringLiteral("e30="), QStringLiteral("v%1").arg(revision)};
}

class KeyValueSyncTransportTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeCloudKeyValueStore> store = std::make_shared<FakeCloudKeyValueStore>();
    KeyValueSyncTransport transport{store};

    SyncTransport::Pulled pull(qint64 since)
    {
        std::optional<SyncTransport::Pulled> answer;
        // Taking the value directly presumes the pull succeeds, which suits these tests since none
        // of them expects a failed pull.
        transport.pull(since, [&](SyncResult<SyncTransport::Pulled> r) { answer = r.value(); });
        EXPECT_TRUE(answer);
        return answer.value_or(SyncTransport::Pulled{});
    }
    // Hands back the failure too, for the tests of a refused push; push() below builds on it and
    // expects success.
    SyncResult<SyncTransport::Pushed> pushing(std::vector<SyncEnvelope> envelopes)
    {
        std::optional<SyncResult<SyncTransport::Pushed>> answer;
        transport.push(std::move(envelopes), [&](SyncResult<SyncTransport::Pushed> r) { answer = std::move(r); });
        EXPECT_TRUE(answer);
        return answer.value_or(SyncFailure::ofRoute(u"no answer"_qs));
    }
    SyncTransport::Pushed push(std::vector<SyncEnvelope> envelopes)
    {
        const auto answer = pushing(std::move(envelopes));
        EXPECT_TRUE(answer.ok());
        return answer.ok() ? answer.value() : SyncTransport::Pushed{};
    }
    // The word "absent" keeps a missing counter apart from one stored as an empty value.
    QByteArray counter() const { return store->data(QStringLiteral("vanel.sequence")).value_or("absent"); }
};

TEST_F(KeyValueSyncTransportTest, AnEmptyStorePullsNothing)
{
    const auto pulled = pull(0);
    EXPECT_TRUE(pulled.records.empty());
    EXPECT_EQ(pulled.cursor, 0);
    EXPECT_FALSE(pulled.more);
}

TEST_F(KeyValueSyncTransportTest, PushesNumberRecordsForEarlierVersionsAndEveryPullReadsThemAll)
{
    const auto pushed = push({keyValueEnvelope(1, 1), keyValueEnvelope(2, 1)});
    EXPECT_EQ(pushed.accepted, (std::vector<QUuid>{idNumber(1), idNumber(2)}));
    EXPECT_TRUE(pushed.rejected.empty());
    // The push cursor stays 0 although the counter has reached 2: the numbers are written into the
    // store but not reported as a position to pull from.
    EXPECT_EQ(pushed.cursor, 0);
    EXPECT_EQ(counter(), "2");
    EXPECT_EQ(store->calls.last(), u"flush");
    // The value keeps the form the app's earlier versions read: the envelope and its number.
    EXPECT_EQ(store->data(u"vanel.record.00000000-0000-4000-8000-000000000001"_qs),
              QByteArray(R"({"clock":{},"envelope":{"id":"00000000-0000-4000-8000-000000000001","isDeleted":false,)"
                         R"("kind":"vanel","revision":1,"sealed":"e30=","updatedAt":"2026-01-01T00:00:00Z",)"
                         R"("version":"v1"},"seq":1})"));

    // Whatever the cursor, and whatever order the numbers came in.
    for (const qint64 since : {qint64(0), qint64(1), qint64(2), std::numeric_limits<qint64>::max()}) {
        // Even the largest 64-bit cursor must not hide a record, and the pull answers with cursor
        // 0 whichever value went in.
        const auto pulled = pull(since);
        EXPECT_EQ(pulled.records, (std::vector<SyncEnvelope>{keyValueEnvelope(1, 1), keyValueEnvelope(2, 1)}));
        EXPECT_EQ(pulled.cursor, 0);
    }
}

TEST_F(KeyValueSyncTransportTest, ARecordsClockTravelsWithItAndAnOldValueHasNone)
{
    SyncEnvelope stamped = keyValueEnvelope(1, 1);
    stamped.clock = SyncClock().ticked(idNumber(7));
    push({stamped});
    // This value has no clock member and must read as an envelope with an empty clock. Its number,
    // 4, has no effect on the result.
    store->values[u"vanel.record.00000000-0000-4000-8000-000000000002"_qs] =
        R"({"envelope":{"id":"00000000-0000-4000-8000-000000000002","isDeleted":false,"kind":"vanel",)"
        R"("revision":1,"sealed":"e30=","updatedAt":"2026-01-01T00:00:00Z","version":"v1"},"seq":4})";
    EXPECT_EQ(pull(0).records, (std::vector<SyncEnvelope>{stamped, keyValueEnvelope(2, 1)}));
}

TEST_F(KeyValueSyncTransportTest, OnlyAHigherRevisionReplacesAStoredRecord)
{
    push({keyValueEnvelope(1, 3), keyValueEnvelope(2, 1)});
    // Record 1 is stored at revision 3, so the equal revision 3 and the lower 2 are both refused.
    // The id is listed once per refused envelope, and refused envelopes use up no numbers: the
    // counter stays at 2.
    const auto again = push({keyValueEnvelope(1, 3), keyValueEnvelope(1, 2)});
    EXPECT_TRUE(again.accepted.empty());
    EXPECT_EQ(again.rejected, (std::vector<QUuid>{idNumber(1), idNumber(1)}));
    EXPECT_EQ(counter(), "2");

    const auto higher = push({keyValueEnvelope(1, 4)});
    EXPECT_EQ(higher.accepted, std::vector<QUuid>{idNumber(1)});
    // Replacing a record takes a new number, moving the counter from 2 to 3, but the store still
    // holds two records because the key depends on the id.
    EXPECT_EQ(counter(), "3");
    const auto pulled = pull(0);
    ASSERT_EQ(pulled.records.size(), 2u);
    EXPECT_EQ(pulled.records[0].revision, 4);
}

TEST_F(KeyValueSyncTransportTest, AnEmptyPushWritesTheCounterBackAndFlushes)
{
    store->values[u"vanel.sequence"_qs] = "7";
    // Forgets earlier calls so that the comparison below sees just what the empty push does, in
    // order: the counter is set, then flushed.
    store->calls.clear();
    EXPECT_EQ(push({}).cursor, 0);
    EXPECT_EQ(store->calls, (QStringList{u"set vanel.sequence"_qs, u"flush"_qs}));
    EXPECT_EQ(counter(), "7");
}

// A counter that is no number reads as none, so numbering starts again at 1.
TEST_F(KeyValueSyncTransportTest, ACounterThatIsNoNumberCountsAsZero)
{
    // Spaces are not trimmed and a negative number does not count, so " 5" and "-3" start from
    // zero just as "abc" does. A leading plus sign is accepted, as "+41" shows after the loop.
    const QByteArray counters[] = {"abc", "", " 5", "5 ", "1.5", "-3", "\xff\xfe"};
    for (const QByteArray& text : counters) {
        // Without this, record 1 from the round before would refuse the same revision and the
        // counter would not move.
        store->values.clear();
        store->values[u"vanel.sequence"_qs] = text;
        push({keyValueEnvelope(1, 1)});
        EXPECT_EQ(counter(), "1") << text.toStdString();
    }
    store->values[u"vanel.sequence"_qs] = "+41";
    // Record 1 is still stored from the last round, so a different record is needed for one that
    // is accepted and numbered 42.
    push({keyValueEnvelope(2, 1)});
    EXPECT_EQ(counter(), "42");
}

// An earlier version whose cursor is high would never read a write numbered
// again from 1: at the counter's end a push writes nothing and says why.
TEST_F(KeyValueSyncTransportTest, AtTheCountersEndAPushWritesNothingAndSaysWhy)
{
    struct Case {
        QByteArray counter;
        int records;
        // The counter after the push; nothing when the push fails.
        std::optional<QByteArray> after;
    };
    // The last number allowed is 9007199254740991, which is 2 to the power 53, less 1. From
    // 9007199254740990 one record fits but two do not, and then not even the first is written. The
    // twenty-digit counter is too big for 64 bits, yet it must fail instead of counting as zero
    // like other unreadable text. An empty push needs no number, so it succeeds even at the end.
    const Case cases[] = {
        {"9007199254740990", 1, QByteArray("9007199254740991")},
        {"9007199254740990", 2, std::nullopt},
        {"9007199254740991", 1, std::nullopt},
        {"9007199254740992", 1, std::nullopt},
        {"9223372036854775807", 1, std::nullopt},
        {"99999999999999999999", 1, std::nullopt},
        {"9007199254740991", 0, QByteArray("9007199254740991")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter.toStdString() + " + " + std::to_string(c.records));
        store->values.clear();
        store->values[u"vanel.sequence"_qs] = c.counter;
        std::vector<SyncEnvelope> envelopes;
        for (int n = 1; n <= c.records; ++n)
            envelopes.push_back(keyValueEnvelope(n, 1));
        const auto pushed = pushing(envelopes);
        if (c.after) {
            ASSERT_TRUE(pushed.ok());
            EXPECT_EQ(qsizetype(pushed.value().accepted.size()), c.records);
            EXPECT_EQ(counter(), *c.after);
            continue;
        }
        ASSERT_FALSE(pushed.ok());
        EXPECT_EQ(pushed.error()->description(), KeyValueSyncTransport::counterAtItsEndMessage());
        // The one value left is the counter itself, which must also keep its exact text.
        EXPECT_EQ(store->values.size(), 1u) << "no record written";
        EXPECT_EQ(counter(), c.counter);
    }
    // Records already there still read: the folder stays readable.
    store->values.clear();
    push({keyValueEnvelope(1, 1)});
    // The counter is set to its end after the record is stored, because a push at that point would
    // be refused.
    store->values[u"vanel.sequence"_qs] = "9007199254740991";
    EXPECT_EQ(pull(0).records, std::vector<SyncEnvelope>{keyValueEnvelope(1, 1)});
}

TEST_F(KeyValueSyncTransportTest, UnreadableValuesAreHandedBackAndOverwritten)
{
    push({keyValueEnvelope(1, 1)});
    store->values[u"vanel.record.00000000-0000-4000-8000-000000000002"_qs] = "not json";
    store->values[u"vanel.record.00000000-0000-4000-8000-000000000003"_qs] = R"({"seq":9})";
    // An envelope of record 1 under the key of record 4 would shadow record 1.
    store->values[u"vanel.record.00000000-0000-4000-8000-000000000004"_qs] =
        store->values[u"vanel.record.00000000-0000-4000-8000-000000000001"_qs];
    // This key lies outside the record keys, so it must turn up neither as a record nor among the
    // unread values.
    store->values[u"other.key"_qs] = R"({"envelope":{},"seq":50})";
    const auto pulled = pull(0);
    EXPECT_EQ(pulled.records, std::vector<SyncEnvelope>{keyValueEnvelope(1, 1)});
    ASSERT_EQ(pulled.unread.size(), 3u);
    // When no envelope can be read, the id comes from the key, the kind stays empty and the whole
    // stored value is handed back. For record 4 the envelope does read, so its kind and its own
    // encoding are returned, still under the id from the key.
    EXPECT_EQ(pulled.unread[0], (SyncSetAside{QString(), idNumber(2), "not json"}));
    EXPECT_EQ(pulled.unread[1], (SyncSetAside{QString(), idNumber(3), R"({"seq":9})"}));
    EXPECT_EQ(pulled.unread[2], (SyncSetAside{u"vanel"_qs, idNumber(4), keyValueEnvelope(1, 1).encoded()}));

    // The damaged value under this key has no revision to beat, so even revision 1 is accepted in
    // its place.
    EXPECT_EQ(push({keyValueEnvelope(2, 1)}).accepted, std::vector<QUuid>{idNumber(2)});
    EXPECT_EQ(pull(0).records, (std::vector<SyncEnvelope>{keyValueEnvelope(1, 1), keyValueEnvelope(2, 1)}));
}

// Another tool may leave the number or the clock beside an envelope
// unreadable: the envelope is still the record, read without a clock and
// replaced only by a higher revision, like any other.
TEST_F(KeyValueSyncTransportTest, AnEnvelopeBesideANumberOrClockThatDoesNotReadIsTheRecord)
{
    const QByteArray envelope = keyValueEnvelope(1, 3).encoded();
    // The wrappers have, in turn, a number written as text, no number at all, and a clock that
    // does not read.
    const QByteArray wrappers[] = {"{\"envelope\":" + envelope + ",\"seq\":\"41\"}",
                                   "{\"envelope\":" + envelope + "}",
                                   "{\"clock\":{\"x\":1},\"envelope\":" + envelope + ",\"seq\":41}"};
    for (const QByteArray& wrapper : wrappers) {
        SCOPED_TRACE(wrapper.toStdString());
        store->values.clear();
        store->values[u"vanel.record.00000000-0000-4000-8000-000000000001"_qs] = wrapper;
        const auto pulled = pull(0);
        EXPECT_EQ(pulled.records, std::vector<SyncEnvelope>{keyValueEnvelope(1, 3)});
        EXPECT_TRUE(pulled.unread.empty());
        // The refusal of an equal revision proves that the stored envelope is still consulted; if
        // the wrapper counted as damaged, this push would overwrite it.
        EXPECT_EQ(push({keyValueEnvelope(1, 3)}).rejected, std::vector<QUuid>{idNumber(1)});
        EXPECT_EQ(push({keyValueEnvelope(1, 4)}).accepted, std::vector<QUuid>{idNumber(1)});
    }
}

// An earlier version of the app could number a record at the very end of 64
// bits; reading every record present, the others still come.
TEST_F(KeyValueSyncTransportTest, ARecordNumberedAtTheLimitHoldsNothingBack)
{
    store->values[u"vanel.record.00000000-0000-4000-8000-000000000001"_qs] =
        R"({"envelope":{"id":"00000000-0000-4000-8000-000000000001","isDeleted":false,"kind":"vanel",)"
        R"("revision":1,"sealed":"e30=","updatedAt":"2026-01-01T00:00:00Z","version":"v1"},"seq":9223372036854775807})";
    // The push must succeed as well, although the number already stored beside record 1 has no
    // successor in 64 bits.
    push({keyValueEnvelope(2, 1)});
    EXPECT_EQ(pull(0).records, (std::vector<SyncEnvelope>{keyValueEnvelope(1, 1), keyValueEnvelope(2, 1)}));
}

TEST_F(KeyValueSyncTransportTest, PullsTheOldestChangeFirst)
{
    // The records are numbered in the order pushed, 1 to 4, but their times are minutes 30, 10, 20
    // and 10. Sorting by time puts 2 and 4 first, then 3, then 1, so an order taken from the
    // numbers or keys alone would fail.
    push({keyValueEnvelope(1, 1, 30), keyValueEnvelope(2, 1, 10), keyValueEnvelope(3, 1, 20),
          keyValueEnvelope(4, 1, 10)});
    const auto pulled = pull(0);
    std::vector<QUuid> order;
    for (const SyncEnvelope& e : pulled.records)
        order.push_back(e.id);
    // Equal times keep the order of the store's keys.
    EXPECT_EQ(order, (std::vector<QUuid>{idNumber(2), idNumber(4), idNumber(3), idNumber(1)}));
}

} // namespace
