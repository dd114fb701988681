/*
 * Checks the sync record of a pack subscription: the id derived from the pack id, the name made
 * from it, and the way from PackSubscription through synced() and SyncCoder to bytes and back. The
 * expected ids are fixed digests, so a change to the derivation shows up here as a mismatch with
 * ids already in use elsewhere in the test. The last test reuses one subscription, first without a
 * timestamp and then as a deleted one.
 */
#include "OrvalinCore/Models/Packs/PackSubscription.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Sync/SyncCoder.h"
#include "OrvalinCore/Sync/Syncable.h"

#include <gtest/gtest.h>

namespace {

// Computed once with Python's hashlib: SHA-256 of "orvalin-pack:" + the pack id,
// first 16 bytes, version 5 and variant bits set.
TEST(SyncedSubscriptionTest, RecordIdsMatchTheKnownDigests)
{
    struct Case {
        QString packID;
        const char* id;
    };
    const Case cases[] = {
        {QString(), "61E693C1-A758-5221-A1F3-5B598CBA509F"},
        {QStringLiteral("writing_tools-basics"), "EB2FC1E3-F876-5968-953E-A8D9CC047580"},
        {QStringLiteral("café.fr"), "B8810B1A-F89F-5CD1-AFB3-F8054777ACE5"},
    };
    for (const Case& c : cases) {
        const QString text = JsonCodec<QUuid>::text(SyncedSubscription::recordID(c.packID));
        EXPECT_EQ(text, QLatin1String(c.id)) << c.packID.toStdString();
        // In the hyphenated form, index 14 is the first digit of the third group, the UUID
        // version. Index 19 opens the fourth group, where the variant bits 10 leave only 8, 9, A
        // or B.
        EXPECT_EQ(text[14], u'5');
        EXPECT_TRUE(QStringLiteral("89AB").contains(text[19]));
    }
}

TEST(SyncedSubscriptionTest, NamesAPackFromItsId)
{
    struct Case {
        QString packID;
        QString name;
    };
    // Hyphens, underscores and dots turn into spaces, the first character is upper-cased and "
    // pack" is appended. With "-lead" the first character is already a space, so the l stays
    // small. Upper-casing may lengthen the text, as ß becomes SS, and a combining accent stays on
    // its letter.
    const Case cases[] = {
        {QStringLiteral("writing_tools-basics"), QStringLiteral("Writing tools basics pack")},
        {QStringLiteral("a.b"), QStringLiteral("A b pack")},
        {QString(), QStringLiteral(" pack")},
        {QStringLiteral("-lead"), QStringLiteral(" lead pack")},
        {QStringLiteral("éclair"), QStringLiteral("Éclair pack")},
        {QString(QChar(0x00DF)) + QStringLiteral("ig"), QStringLiteral("SSig pack")},
        {QStringLiteral("e\u0301tude"), QStringLiteral("E\u0301tude pack")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SyncedSubscription::name(c.packID), c.name) << c.packID.toStdString();
}

TEST(SyncedSubscriptionTest, FromASubscriptionAndThroughTheSyncCoder)
{
    static_assert(Syncable<SyncedSubscription>);
    PackSubscription subscription{QStringLiteral("writing"), QUuid::createUuid(), 3};
    subscription.revision = 4;
    // updatedAt has not been set yet, so the record falls back to DefaultVanels::seededAt.
    const SyncedSubscription unstamped = subscription.synced();
    // The random UUID given above plays no part in the record's id, which follows from the pack id
    // alone. That is what lets the bytes below be compared with a fixed text.
    EXPECT_EQ(unstamped.id, SyncedSubscription::recordID(QStringLiteral("writing")));
    EXPECT_EQ(unstamped.packID, u"writing");
    EXPECT_EQ(unstamped.revision, 4);
    EXPECT_EQ(unstamped.updatedAt, DefaultVanels::seededAt);
    EXPECT_FALSE(unstamped.deletedAt);

    // These seconds are 2026-01-02T00:00:00Z, the time expected twice in the encoded record.
    subscription.updatedAt = IsoDate::fromSecondsSinceEpoch(1767312000);
    subscription.deletedAt = subscription.updatedAt;
    const SyncedSubscription dropped = subscription.synced();
    EXPECT_EQ(dropped.updatedAt, *subscription.updatedAt);
    EXPECT_TRUE(isTombstone(dropped));

    const QByteArray bytes = SyncCoder::encode(dropped);
    EXPECT_EQ(bytes, QByteArray(R"({"deletedAt":"2026-01-02T00:00:00Z","id":"70487BBA-6E08-5E26-A76B-498A687FD0F7",)"
                                R"("packID":"writing","revision":4,"updatedAt":"2026-01-02T00:00:00Z"})"));
    EXPECT_EQ(SyncCoder::decode<SyncedSubscription>(bytes), dropped);
    // The text lacks only the revision, which must make the decode fail instead of falling back to
    // a default.
    EXPECT_FALSE(SyncCoder::decode<SyncedSubscription>(R"({"id":"70487BBA-6E08-5E26-A76B-498A687FD0F7",)"
                                                       R"("packID":"writing","updatedAt":"2026-01-02T00:00:00Z"})"));
}

} // namespace
