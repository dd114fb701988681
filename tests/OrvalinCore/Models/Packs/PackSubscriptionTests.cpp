/*
 * Reads and writes the record that ties an installed pack to a board, separating the keys that
 * must be present from those that may be left out.
 */
#include "OrvalinCore/Models/Packs/PackSubscription.h"

#include <gtest/gtest.h>

namespace {

// The board id is in lower case here on purpose: it must parse to the same UUID and be written
// back in upper case.
const char* const minimal =
    R"({"packID":"writing","boardID":"2fa37340-4f2c-4f2c-b9ce-0f97732589de","installedVersion":2})";

TEST(PackSubscriptionTest, RevisionDefaultsAndRequiredKeysFail)
{
    const auto subscription = Json::decode<PackSubscription>(minimal);
    ASSERT_TRUE(subscription);
    EXPECT_EQ(*subscription, (PackSubscription{QStringLiteral("writing"),
                                               QUuid::fromString(QStringLiteral("2FA37340-4F2C-4F2C-B9CE-0F97732589DE")),
                                               2}));
    EXPECT_EQ(subscription->id(), u"writing");

    // The first three rows each lack one required key. The last two show that optional keys may be
    // absent but not mistyped: a revision given as a string or a numeric lastError fails the
    // decode.
    for (const char* bad : {
             R"({"packID":"writing","installedVersion":2})",
             R"({"packID":"writing","boardID":"2FA37340-4F2C-4F2C-B9CE-0F97732589DE"})",
             R"({"boardID":"2FA37340-4F2C-4F2C-B9CE-0F97732589DE","installedVersion":2})",
             R"({"packID":"w","boardID":"2FA37340-4F2C-4F2C-B9CE-0F97732589DE","installedVersion":2,"revision":"1"})",
             R"({"packID":"w","boardID":"2FA37340-4F2C-4F2C-B9CE-0F97732589DE","installedVersion":2,"lastError":5})",
         }) {
        EXPECT_FALSE(Json::decode<PackSubscription>(bad)) << bad;
    }
}

TEST(PackSubscriptionTest, WritesOptionalKeysOnlyWhenPresent)
{
    PackSubscription subscription = *Json::decode<PackSubscription>(minimal);
    const QByteArray bare = Json::encode(subscription);
    // Revision is written even at its default of 0, while the unset error and dates leave no key
    // behind. The comparison is byte for byte, so key order counts as well.
    EXPECT_EQ(bare, R"({"boardID":"2FA37340-4F2C-4F2C-B9CE-0F97732589DE","installedVersion":2,)"
                    R"("packID":"writing","revision":0})");

    subscription.lastError = QStringLiteral("The server is unreachable.");
    subscription.lastCheckedAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    subscription.updatedAt = subscription.lastCheckedAt;
    subscription.deletedAt = subscription.lastCheckedAt;
    subscription.revision = 5;
    const QByteArray full = Json::encode(subscription, JsonWriter::storeFile());
    // The space after the colon comes from the store file format; the compact default used above
    // writes none.
    EXPECT_TRUE(full.contains(R"("lastError": "The server is unreachable.")"));
    EXPECT_EQ(Json::decode<PackSubscription>(full), subscription);
}

} // namespace
