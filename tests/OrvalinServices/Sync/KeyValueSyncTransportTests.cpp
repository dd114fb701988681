#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinServices/Sync/KeyValueSyncTransport.h"
#include "Platform/Fakes/FakeCloudKeyValueStore.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

QUuid idNumber(int n)
{
    return QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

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
        transport.pull(since, [&](SyncResult<SyncTransport::Pulled> r) { answer = r.value(); });
        EXPECT_TRUE(answer);
        return answer.value_or(SyncTransport::Pulled{});
    }
    SyncTransport::Pushed push(std::vector<SyncEnvelope> envelopes)
    {
        std::optional<SyncTransport::Pushed> answer;
        transport.push(std::move(envelopes), [&](SyncResult<SyncTransport::Pushed> r) { answer = r.value(); });
        EXPECT_TRUE(answer);
        return answer.value_or(SyncTransport::Pushed{});
    }
    QByteArray counter() const { return store->data(QStringLiteral("vanel.sequence")).value_or("absent"); }
};

TEST_F(KeyValueSyncTransportTest, AnEmptyStorePullsNothing)
{
    const auto pulled = pull(0);
    EXPECT_TRUE(pulled.records.empty());
    EXPECT_EQ(pulled.cursor, 0);
    EXPECT_FALSE(pulled.more);
}

TEST_F(KeyValueSyncTransportTest, PushesNumberRecordsInOrderAndPullsAfterACursor)
{
    const auto pushed = push({keyValueEnvelope(1, 1), keyValueEnvelope(2, 1)});
    EXPECT_EQ(pushed.accepted, (std::vector<QUuid>{idNumber(1), idNumber(2)}));
    EXPECT_TRUE(pushed.rejected.empty());
    EXPECT_EQ(pushed.cursor, 2);
    EXPECT_EQ(counter(), "2");
    EXPECT_EQ(store->calls.last(), u"flush");
    EXPECT_EQ(store->data(u"vanel.record.00000000-0000-4000-8000-000000000001"_qs),
              QByteArray(R"({"envelope":{"id":"00000000-0000-4000-8000-000000000001","isDeleted":false,)"
                         R"("kind":"vanel","revision":1,"sealed":"e30=","updatedAt":"2026-01-01T00:00:00Z",)"
                         R"("version":"v1"},"seq":1})"));

    const auto after1 = pull(1);
    ASSERT_EQ(after1.records.size(), 1u);
    EXPECT_EQ(after1.records[0], keyValueEnvelope(2, 1));
    EXPECT_EQ(after1.cursor, 2);
    EXPECT_EQ(pull(2).records.size(), 0u);
    EXPECT_EQ(pull(2).cursor, 2);
}

TEST_F(KeyValueSyncTransportTest, OnlyAHigherRevisionReplacesAStoredRecord)
{
    push({keyValueEnvelope(1, 3), keyValueEnvelope(2, 1)});
    const auto again = push({keyValueEnvelope(1, 3), keyValueEnvelope(1, 2)});
    EXPECT_TRUE(again.accepted.empty());
    EXPECT_EQ(again.rejected, (std::vector<QUuid>{idNumber(1), idNumber(1)}));
    EXPECT_EQ(again.cursor, 2);

    const auto higher = push({keyValueEnvelope(1, 4)});
    EXPECT_EQ(higher.accepted, std::vector<QUuid>{idNumber(1)});
    EXPECT_EQ(higher.cursor, 3);
    const auto pulled = pull(2);
    ASSERT_EQ(pulled.records.size(), 1u);
    EXPECT_EQ(pulled.records[0].revision, 4);
}

TEST_F(KeyValueSyncTransportTest, AnEmptyPushWritesTheCounterBackAndFlushes)
{
    store->values[u"vanel.sequence"_qs] = "7";
    store->calls.clear();
    EXPECT_EQ(push({}).cursor, 7);
    EXPECT_EQ(store->calls, (QStringList{u"set vanel.sequence"_qs, u"flush"_qs}));
    EXPECT_EQ(counter(), "7");
}

TEST_F(KeyValueSyncTransportTest, ACounterThatIsNoNumberCountsAsZero)
{
    const QByteArray counters[] = {"abc", "", " 5", "5 ", "1.5", "99999999999999999999", "\xff\xfe"};
    for (const QByteArray& text : counters) {
        store->values.clear();
        store->values[u"vanel.sequence"_qs] = text;
        EXPECT_EQ(push({keyValueEnvelope(1, 1)}).cursor, 1) << text.toStdString();
    }
    store->values[u"vanel.sequence"_qs] = "+41";
    EXPECT_EQ(push({keyValueEnvelope(2, 1)}).cursor, 42);
    store->values[u"vanel.sequence"_qs] = "-3";
    EXPECT_EQ(push({keyValueEnvelope(3, 1)}).cursor, -2);
    EXPECT_EQ(counter(), "-2");
}

TEST_F(KeyValueSyncTransportTest, UnreadableValuesArePassedOverAndOverwritten)
{
    push({keyValueEnvelope(1, 1)});
    store->values[u"vanel.record.00000000-0000-4000-8000-000000000002"_qs] = "not json";
    store->values[u"vanel.record.00000000-0000-4000-8000-000000000003"_qs] = R"({"seq":9})";
    store->values[u"other.key"_qs] = R"({"envelope":{},"seq":50})";
    const auto pulled = pull(0);
    ASSERT_EQ(pulled.records.size(), 1u);
    EXPECT_EQ(pulled.cursor, 1);

    EXPECT_EQ(push({keyValueEnvelope(2, 1)}).accepted, std::vector<QUuid>{idNumber(2)});
    EXPECT_EQ(pull(1).records, std::vector<SyncEnvelope>{keyValueEnvelope(2, 1)});
}

TEST_F(KeyValueSyncTransportTest, PullsTheOldestChangeFirstWhateverItsNumber)
{
    push({keyValueEnvelope(1, 1, 30), keyValueEnvelope(2, 1, 10), keyValueEnvelope(3, 1, 20),
          keyValueEnvelope(4, 1, 10)});
    const auto pulled = pull(0);
    std::vector<QUuid> order;
    for (const SyncEnvelope& e : pulled.records)
        order.push_back(e.id);
    // Equal times keep the order of the store's keys.
    EXPECT_EQ(order, (std::vector<QUuid>{idNumber(2), idNumber(4), idNumber(3), idNumber(1)}));
    EXPECT_EQ(pulled.cursor, 4);
}

} // namespace
