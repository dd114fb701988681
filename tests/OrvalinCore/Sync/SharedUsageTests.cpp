/*
 * Checks one computer's usage reading as a sync record, from its time stamp to its trip through
 * JSON and a sealed envelope. The reading() helper builds readings that share an id and differ in
 * time, windows or computer, and the tests compare them by content, age and recency. The time is
 * cut to whole seconds when a reading is built, and revision, ties and round trips all build on
 * that.
 */
#include "OrvalinCore/Sync/SharedUsage.h"
#include "OrvalinCore/Sync/SyncEnvelope.h"
#include "OrvalinCore/Sync/Syncable.h"

#include <gtest/gtest.h>

namespace {

using Span = UsageWindow::Span;
using Computer = SharedUsage::Computer;

const QUuid computerID = QUuid::fromString(QStringLiteral("6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8"));
// The 900 milliseconds tell cutting from rounding: the stamp must be 1767225600, where rounding
// would give 1767225601.
const QDateTime readAt = QDateTime::fromMSecsSinceEpoch(1767225600900, Qt::UTC);

// The chatgpt windows are left empty, so passing an empty claude list gives a reading with no
// windows at all.
SharedUsage reading(qint64 secondsLater, std::vector<UsageWindow> claude = {UsageWindow(Span::session, 40)},
                    Computer computer = Computer::linux_)
{
    return SharedUsage(computerID, computer, std::move(claude), {}, readAt.addSecs(secondsLater));
}

TEST(SharedUsageTest, StampsTheReadingToTheWholeSecond)
{
    const SharedUsage usage = reading(0);
    // The revision is the reading's time in seconds since the epoch, so a later reading has a
    // higher revision without any stored counter.
    EXPECT_EQ(usage.revision, 1767225600);
    EXPECT_EQ(usage.updatedAt, QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC));
    EXPECT_EQ(SharedUsage::thisComputer, Computer::linux_);
    EXPECT_EQ(rawValue(SharedUsage::thisComputer), QStringLiteral("linux"));
    EXPECT_EQ(SharedUsage::kind, QStringLiteral("usage"));
    EXPECT_FALSE(isTombstone(usage));
    static_assert(Syncable<SharedUsage>);
}

TEST(SharedUsageTest, EmptinessWindowsAndSameNumbers)
{
    const SharedUsage empty = reading(0, {});
    EXPECT_TRUE(empty.isEmpty());
    SharedUsage usage = reading(0);
    usage.chatgpt = {UsageWindow(Span::week, 10)};
    EXPECT_FALSE(usage.isEmpty());
    // chatgpt yields its own windows, and each other service is expected to yield the claude
    // windows.
    for (AIService service : allCases<AIService>())
        EXPECT_EQ(usage.windows(service), service == AIService::chatgpt ? usage.chatgpt : usage.claude);

    // Id, revision and date may differ and the numbers still count as the same. The computer is
    // part of the comparison, as the elsewhere case below shows.
    SharedUsage later = usage;
    later.id = QUuid::createUuid();
    later.revision += 60;
    later.updatedAt = later.updatedAt.addSecs(60);
    EXPECT_TRUE(usage.sameNumbers(later));
    EXPECT_FALSE(usage.sameNumbers(std::nullopt));
    SharedUsage elsewhere = usage;
    elsewhere.computer = Computer::mac;
    EXPECT_FALSE(usage.sameNumbers(elsewhere));
    SharedUsage moved = usage;
    moved.claude[0].percentUsed = 41;
    EXPECT_FALSE(usage.sameNumbers(moved));
}

TEST(SharedUsageTest, AgeIsOldAfterHalfAnHour)
{
    const SharedUsage usage = reading(0);
    // The limit itself is not old yet: 1800 seconds pass and 1801 do not. A reading dated after
    // the given time, as from a computer whose clock runs ahead, is not old either.
    EXPECT_FALSE(usage.isOld(usage.updatedAt.addSecs(1800)));
    EXPECT_TRUE(usage.isOld(usage.updatedAt.addSecs(1801)));
    EXPECT_FALSE(usage.isOld(usage.updatedAt.addSecs(-5000)));
}

TEST(SharedUsageTest, NewestKeepsTheLatestNonEmptyReadingAndTheFirstOnATie)
{
    const SharedUsage early = reading(0);
    const SharedUsage late = reading(120);
    const SharedUsage lateEmpty = reading(900, {});
    // Has the same second as late but other windows and another computer, so the result shows
    // which of the two was picked.
    SharedUsage lateTwin = reading(120, {UsageWindow(Span::week, 70)}, Computer::mac);
    struct Case {
        std::vector<SharedUsage> records;
        std::optional<SharedUsage> newest;
    };
    // Empty readings are passed over even when they are the latest, so early beats lateEmpty. On
    // equal times the first in the list stays, and swapping late and lateTwin therefore swaps the
    // result.
    const Case cases[] = {
        {{}, std::nullopt},
        {{lateEmpty}, std::nullopt},
        {{early, lateEmpty}, early},
        {{early, late}, late},
        {{late, early}, late},
        {{late, lateTwin}, late},
        {{lateTwin, late}, lateTwin},
        // The same second, fractions of it dropped: still a tie.
        {{reading(0, {UsageWindow(Span::week, 1)}), reading(0)},
         reading(0, {UsageWindow(Span::week, 1)})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SharedUsage::newest(c.records), c.newest) << c.records.size();
}

TEST(SharedUsageTest, JsonNeedsEveryKeyAndAKnownComputer)
{
    SharedUsage usage = reading(0);
    usage.chatgpt = {UsageWindow(Span::session, 12.5, usage.updatedAt.addSecs(3600))};
    const QByteArray written = Json::encode(usage);
    EXPECT_EQ(Json::decode<SharedUsage>(written), usage);

    const QString text = QString::fromUtf8(written);
    // Text that is not found leaves the JSON as it was, still readable, so a replacement that
    // misses fails the checks below instead of passing unnoticed.
    const auto variant = [&](const char* from, const char* to) {
        return QString(text).replace(QString::fromUtf8(from), QString::fromUtf8(to)).toUtf8();
    };
    ASSERT_TRUE(text.contains(QStringLiteral("\"computer\":\"linux\"")));
    EXPECT_EQ(Json::decode<SharedUsage>(variant("\"linux\"", "\"mac\""))->computer, Computer::mac);
    // Renaming the chatgpt key tests a missing key, since names are matched by exact case. In the
    // last variant the extra "x" key takes over the original array, so the JSON stays well formed
    // and the null is what makes the read fail.
    for (const QByteArray& bad : {variant("\"linux\"", "\"Linux\""), variant("\"linux\"", "\"ios\""),
                                  variant("\"chatgpt\":", "\"chatGPT\":"),
                                  variant("\"revision\":1767225600", "\"revision\":\"1767225600\""),
                                  variant("\"claude\":[", "\"claude\":null,\"x\":[")})
        EXPECT_FALSE(Json::decode<SharedUsage>(bad)) << bad.toStdString();
}

// The plain bytes as Base64: enough to carry a record through an envelope.
class Base64Sealer final : public SyncSealing {
public:
    SyncSealingResult<QString> seal(const QByteArray& plain) const override
    {
        return QString::fromLatin1(plain.toBase64());
    }
    // fromBase64 skips characters outside the alphabet, so damaged text gives no error here.
    SyncSealingResult<QByteArray> open(const QString& sealed) const override
    {
        return QByteArray::fromBase64(sealed.toLatin1());
    }
    // The fixed seed of 0 makes the result depend on the bytes alone.
    QString version(const QByteArray& plain) const override { return QString::number(qHash(plain, 0)); }
};

TEST(SharedUsageTest, TravelsInAUsageEnvelopeThatIsNeverATombstone)
{
    SharedUsage usage = reading(0);
    usage.chatgpt = {UsageWindow(Span::week, 9, usage.updatedAt.addSecs(86400))};
    const Base64Sealer sealer;
    const auto envelope = SyncEnvelope::seal(SharedUsage::kind, usage, sealer);
    ASSERT_TRUE(envelope.ok());
    EXPECT_EQ(envelope.value().kind, QStringLiteral("usage"));
    EXPECT_EQ(envelope.value().id, computerID);
    EXPECT_EQ(envelope.value().revision, usage.revision);
    EXPECT_EQ(envelope.value().updatedAt, usage.updatedAt);
    EXPECT_FALSE(envelope.value().isDeleted);
    const auto opened = envelope.value().open<SharedUsage>(sealer);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value(), usage);
}

} // namespace
