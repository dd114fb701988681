/*
 * Checks how the synced settings record is read from JSON, written back, compared and carried in
 * an envelope. recordJson and sample() describe the same record, so a change to one has to be
 * mirrored in the other. Reading is checked by editing that text and writing by comparing exact
 * bytes, while the comparison test changes one field of sample() at a time. The last test sends a
 * record through SyncEnvelope with a sealer that only re-encodes the bytes.
 */
#include "OrvalinCore/Sync/SyncEnvelope.h"
#include "OrvalinCore/Sync/SyncedSettings.h"

#include <gtest/gtest.h>

namespace {

const char* const recordJson = R"({"id":"5E77A1C5-0000-4000-8000-000000000001","revision":3,
  "updatedAt":"2026-02-01T10:00:00Z","flower":"rose","tint":"red","selectionFallback":"useClipboard",
  "alsoCopyWhenInserting":true,"language":"de"})";

SyncedSettings sample()
{
    // Values are matched to members by position, so swapping two members of the same type would
    // misplace them without a compile error. The two empty optionals stand for keys that
    // recordJson leaves out.
    return {SyncedSettings::recordID, 3, QDateTime(QDate(2026, 2, 1), QTime(10, 0), Qt::UTC), std::nullopt,
            "rose", "red", "useClipboard", true, QStringLiteral("de"), std::nullopt};
}

TEST(SyncedSettingsTest, ReadsRequiredKeysAndOptionalOnes)
{
    EXPECT_EQ(Json::decode<SyncedSettings>(recordJson), sample());
    EXPECT_EQ(SyncedSettings::recordID.toString(QUuid::WithoutBraces).toUpper(),
              "5E77A1C5-0000-4000-8000-000000000001");
    const QString json = QString::fromUtf8(recordJson);
    // Each needle includes its trailing comma, so the text stays valid JSON after the removal and
    // the decode fails for the missing key, not for a syntax error.
    for (const char* key : {"\"tint\":\"red\",", "\"revision\":3,", "\"alsoCopyWhenInserting\":true,"}) {
        QString without = json;
        without.remove(QString::fromUtf8(key));
        EXPECT_FALSE(Json::decode<SyncedSettings>(without.toUtf8())) << key;
    }
    // An explicit null reads like an absent key: language, set to null here, and usage, never
    // written in recordJson, both come back without a value.
    QString nullLanguage = json;
    nullLanguage.replace(QStringLiteral("\"de\""), QStringLiteral("null"));
    const auto read = Json::decode<SyncedSettings>(nullLanguage.toUtf8());
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->language);
    EXPECT_FALSE(read->usage);
    // A number in a text field fails the whole decode; it is not converted to "5".
    QString numberFlower = json;
    numberFlower.replace(QStringLiteral("\"rose\""), QStringLiteral("5"));
    EXPECT_FALSE(Json::decode<SyncedSettings>(numberFlower.toUtf8()));
}

TEST(SyncedSettingsTest, WritesOptionalKeysOnlyWhenPresent)
{
    const QByteArray written = Json::encode(sample());
    // The comparison is byte for byte: keys come in alphabetical order, the id in upper case, and
    // empty optionals leave no key behind, not even a null.
    EXPECT_EQ(written, R"({"alsoCopyWhenInserting":true,"flower":"rose","id":"5E77A1C5-0000-4000-8000-000000000001",)"
                       R"("language":"de","revision":3,"selectionFallback":"useClipboard","tint":"red",)"
                       R"("updatedAt":"2026-02-01T10:00:00Z"})");
    static_assert(Syncable<SyncedSettings>);
}

TEST(SyncedSettingsTest, SameChoicesIgnoresBookkeeping)
{
    const SyncedSettings base = sample();
    SyncedSettings later = base;
    later.revision = 9;
    later.updatedAt = base.updatedAt.addDays(3);
    later.deletedAt = later.updatedAt;
    EXPECT_TRUE(base.sameChoices(later));

    // Starts from a fresh copy of base on each call, so every change is judged alone.
    const auto differs = [&](auto change) {
        SyncedSettings other = base;
        change(other);
        return !base.sameChoices(other);
    };
    EXPECT_TRUE(differs([](SyncedSettings& s) { s.flower = "daisy"; }));
    // Only the case differs from "red", so the comparison has to be case-sensitive.
    EXPECT_TRUE(differs([](SyncedSettings& s) { s.tint = "Red"; }));
    EXPECT_TRUE(differs([](SyncedSettings& s) { s.selectionFallback = "insertBare"; }));
    EXPECT_TRUE(differs([](SyncedSettings& s) { s.alsoCopyWhenInserting = false; }));
    EXPECT_TRUE(differs([](SyncedSettings& s) { s.language = std::nullopt; }));
    // base has no usage at all; an optional holding an empty string is still a value and counts as
    // a different choice.
    EXPECT_TRUE(differs([](SyncedSettings& s) { s.usage = QString(); }));

    // No language and English are distinct choices, so the comparison must not fill in a default.
    SyncedSettings noLanguage = base;
    noLanguage.language = std::nullopt;
    SyncedSettings english = base;
    english.language = QStringLiteral("en");
    EXPECT_FALSE(noLanguage.sameChoices(english));
}

// The plain bytes as Base64, as the sync-folder route seals them.
class PlainSealer final : public SyncSealing {
public:
    SyncSealingResult<QString> seal(const QByteArray& plain) const override
    {
        return QString::fromLatin1(plain.toBase64());
    }
    SyncSealingResult<QByteArray> open(const QString& sealed) const override
    {
        return QByteArray::fromBase64(sealed.toLatin1());
    }
    // Hex of the whole content, so two versions are equal exactly when the bytes are.
    QString version(const QByteArray& plain) const override { return QString::fromLatin1(plain.toHex()); }
};

TEST(SyncedSettingsTest, TravelsInASettingsEnvelope)
{
    const PlainSealer sealer;
    SyncedSettings record = sample();
    // sample() leaves usage empty; filling it makes the round trip cover that optional key too.
    record.usage = QStringLiteral("style:bars;down:0");
    const auto envelope = SyncEnvelope::seal(SyncedSettings::kind, record, sealer);
    ASSERT_TRUE(envelope.ok());
    EXPECT_EQ(envelope.value().kind, "settings");
    EXPECT_EQ(envelope.value().id, SyncedSettings::recordID);
    EXPECT_EQ(envelope.value().revision, 3);
    EXPECT_FALSE(envelope.value().isDeleted);
    const auto opened = envelope.value().open<SyncedSettings>(sealer);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value(), record);
}

} // namespace
