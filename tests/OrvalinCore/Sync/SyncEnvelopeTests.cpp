/*
 * Checks SyncEnvelope as JSON and as the carrier of a sealed record, and the strict date reading
 * of SyncCoder. Decoding needs kind and id, fills other absent or null keys with defaults, and
 * refuses wrongly typed values. Sealing encodes the record with SyncCoder, passes the bytes to a
 * SyncSealing and copies the record's id, revision and date to the outside. LabelSealer takes the
 * place of real encryption, so each failure can be caused on purpose and followed to the caller.
 */
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Sync/SyncEnvelope.h"
#include "tests/Support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

// Seals as "box:<key>:<base64>", so tests can tell every failure apart.
class LabelSealer final : public SyncSealing {
public:
    // The fails flag affects seal() alone; open() and version() work as usual.
    explicit LabelSealer(QString key, bool fails = false) : m_key(std::move(key)), m_fails(fails) {}

    SyncSealingResult<QString> seal(const QByteArray& plain) const override
    {
        if (m_fails)
            return SyncSealingError::malformed;
        return QStringLiteral("box:") + m_key + u':' + QString::fromLatin1(plain.toBase64());
    }

    SyncSealingResult<QByteArray> open(const QString& sealed) const override
    {
        // Base64 holds no colon, so a good text has exactly three parts as long as the key has no
        // colon either.
        const QStringList parts = sealed.split(u':');
        if (parts.size() != 3 || parts[0] != u"box")
            return SyncSealingError::malformed;
        // Tested after the shape, so wrongKey means a well-formed box with another label, and
        // damaged text is reported as malformed first.
        if (parts[1] != m_key)
            return SyncSealingError::wrongKey;
        // The abort option turns a bad character into a failure; the default would skip it and
        // return other bytes.
        auto plain = QByteArray::fromBase64Encoding(parts[2].toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
        if (!plain)
            return SyncSealingError::malformed;
        return *plain;
    }

    QString version(const QByteArray& plain) const override
    {
        // The key is part of the tag, so equal bytes under two keys get different versions. The
        // fixed hash seed keeps equal bytes equal.
        return m_key + u'/' + QString::number(qHash(plain, 0));
    }

private:
    QString m_key;
    bool m_fails;
};

SyncEnvelope sampleEnvelope()
{
    return {QStringLiteral("vanel"), QUuid::fromString(QStringLiteral("42977694-ed98-45e5-8751-f31f0ff99d90")),
            7, IsoDate::fromSecondsSinceEpoch(1767225600), false, QStringLiteral("abc"),
            QStringLiteral("v1")};
}

TEST(SyncEnvelopeTest, WithoutItsKindAndIdAnEnvelopeIsNoEnvelope)
{
    // Null counts as missing for these two keys, where the other keys take a default for it.
    const char* const missing[] = {
        R"({})",
        R"({"id":"42977694-ED98-45E5-8751-F31F0FF99D90"})",
        R"({"kind":"vanel"})",
        R"({"kind":null,"id":"42977694-ED98-45E5-8751-F31F0FF99D90"})",
        R"({"kind":"vanel","id":null})",
    };
    for (const char* json : missing)
        EXPECT_FALSE(SyncEnvelope::decode(json)) << json;
}

TEST(SyncEnvelopeTest, OtherMissingAndNullKeysTakeDefaultsThatReadBackEqual)
{
    ManualClock clock;
    clock.advanceMilliseconds(730);
    const auto nulls = SyncEnvelope::decode(
        R"({"kind":"vanel","id":"42977694-ED98-45E5-8751-F31F0FF99D90","revision":null,"updatedAt":null,
            "isDeleted":null,"sealed":null,"version":null,"extra":[1,2]})",
        clock);
    ASSERT_TRUE(nulls);
    // The default date is the clock's time cut to the whole second. A fraction kept here would be
    // lost on writing, and the envelope read back would no longer equal this one.
    const QDateTime second = IsoDate::wholeSeconds(clock.now());
    SyncEnvelope expected{QStringLiteral("vanel"), sampleEnvelope().id, 0, second, false, QString(), QString()};
    EXPECT_EQ(*nulls, expected);
    EXPECT_EQ(SyncEnvelope::decode(nulls->encoded()), nulls);
}

TEST(SyncEnvelopeTest, AWronglyTypedValueFailsTheWholeRead)
{
    // Null would give a default, but a value of the wrong type fails the read. Dates have one
    // accepted form: no fraction, no offset and a T in the middle, so 01:00+01:00 is refused
    // although it names the same instant as 00:00Z.
    const char* const bad[] = {
        R"([])",
        R"("envelope")",
        R"({"kind":5})",
        R"({"id":"not-a-uuid"})",
        R"({"revision":"3"})",
        R"({"revision":1.5})",
        R"({"isDeleted":"true"})",
        R"({"sealed":{}})",
        R"({"updatedAt":"2026-01-01T00:00:00.500Z"})",
        R"({"updatedAt":"2026-01-01T01:00:00+01:00"})",
        R"({"updatedAt":"2026-01-01 00:00:00Z"})",
    };
    // Each on an envelope that would read without it.
    const QByteArray readable = R"("kind":"vanel","id":"42977694-ED98-45E5-8751-F31F0FF99D90")";
    // Proves the base text reads by itself, so each failure below is due to the added value.
    ASSERT_TRUE(SyncEnvelope::decode("{" + readable + "}"));
    for (const char* json : bad) {
        QByteArray alone(json);
        // Dropping the opening brace with mid(1) joins the bad key to the readable ones:
        // {"revision":"3"} becomes kind, id and then that revision. For kind and id the key then
        // appears twice, with the bad value second. The array and the bare string are not objects
        // and are tried as they stand.
        const QByteArray withTheRest =
            alone.startsWith("{") ? "{" + readable + "," + alone.mid(1) : alone;
        EXPECT_FALSE(SyncEnvelope::decode(withTheRest)) << withTheRest.toStdString();
    }
}

TEST(SyncEnvelopeTest, WritesAllSevenKeysSortedInTheCoderForm)
{
    SyncEnvelope envelope = sampleEnvelope();
    envelope.sealed.clear();
    envelope.version.clear();
    // Cleared texts are still written as keys, and the id comes out in capitals although the
    // sample spells it in small letters.
    EXPECT_EQ(envelope.encoded(),
              QByteArray(R"({"id":"42977694-ED98-45E5-8751-F31F0FF99D90","isDeleted":false,"kind":"vanel",)"
                         R"("revision":7,"sealed":"","updatedAt":"2026-01-01T00:00:00Z","version":""})"));
    EXPECT_EQ(SyncEnvelope::decode(envelope.encoded()), envelope);
}

TEST(SyncEnvelopeTest, EqualityHoldsTheFullPrecisionOfTheDate)
{
    const SyncEnvelope envelope = sampleEnvelope();
    SyncEnvelope later = envelope;
    later.updatedAt = later.updatedAt.addMSecs(250);
    EXPECT_NE(later, envelope);
    const auto readBack = SyncEnvelope::decode(later.encoded());
    ASSERT_TRUE(readBack);
    // Writing drops the 250 milliseconds, so the copy equals the original and not the envelope it
    // was written from. An envelope held in memory should not be compared with its stored form
    // unless its date is in whole seconds.
    EXPECT_EQ(*readBack, envelope);
    EXPECT_NE(*readBack, later);
}

TEST(SyncEnvelopeTest, SealsARecordAndOpensItAgain)
{
    const LabelSealer sealer(QStringLiteral("k1"));
    Vanel vanel = DefaultVanels::make(DefaultVanels::boardID)[0];
    vanel.revision = 3;
    vanel.deletedAt = vanel.updatedAt.addDays(2);

    const auto sealed = SyncEnvelope::seal(QStringLiteral("vanel"), vanel, sealer);
    ASSERT_TRUE(sealed.ok());
    const SyncEnvelope& envelope = sealed.value();
    EXPECT_EQ(envelope.kind, u"vanel");
    EXPECT_EQ(envelope.id, vanel.id);
    EXPECT_EQ(envelope.revision, 3);
    // The envelope takes the record's updatedAt even for a deleted record; deletedAt, two days
    // later, shows outside only as isDeleted.
    EXPECT_EQ(envelope.updatedAt, vanel.updatedAt);
    EXPECT_TRUE(envelope.isDeleted);
    // The version is made from the encoded record and not from the sealed text, so sealing again
    // does not change it.
    EXPECT_EQ(envelope.version, sealer.version(SyncCoder::encode(vanel)));

    const auto opened = envelope.open<Vanel>(sealer);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened.value(), vanel);

    vanel.deletedAt.reset();
    EXPECT_FALSE(SyncEnvelope::seal(QStringLiteral("vanel"), vanel, sealer).value().isDeleted);
}

TEST(SyncEnvelopeTest, SealingFailuresReachTheCaller)
{
    const Vanel vanel = DefaultVanels::make(DefaultVanels::boardID)[0];
    // The sealer's own error comes back from seal() in place of an envelope.
    EXPECT_EQ(SyncEnvelope::seal(QStringLiteral("vanel"), vanel, LabelSealer(QString(), true)).error(),
              SyncSealingError::malformed);

    const LabelSealer sealer(QStringLiteral("k1"));
    SyncEnvelope envelope = SyncEnvelope::seal(QStringLiteral("vanel"), vanel, sealer).value();
    EXPECT_EQ(envelope.open<Vanel>(LabelSealer(QStringLiteral("k2"))).error(), SyncSealingError::wrongKey);

    // Replacing the sealed text alone leaves kind and id intact, so the error comes from the box
    // and not from reading the envelope.
    envelope.sealed = QStringLiteral("not a box");
    EXPECT_EQ(envelope.open<Vanel>(sealer).error(), SyncSealingError::malformed);

    // A box that opens but holds no vanel is no record, not an error.
    envelope.sealed = sealer.seal(R"({"name":"half a vanel"})").value();
    const auto notAVanel = envelope.open<Vanel>(sealer);
    ASSERT_TRUE(notAVanel.ok());
    EXPECT_EQ(notAVanel.value(), std::nullopt);
}

TEST(SyncEnvelopeTest, ErrorsCarryTheirMessages)
{
    EXPECT_EQ(message(SyncSealingError::wrongKey),
              u"That recovery code does not open these prompts. Check it and try again.");
    EXPECT_EQ(message(SyncSealingError::malformed),
              u"One of your synced prompts arrived damaged. We will look into it.");
}

TEST(SyncCoderTest, ReadsOnlyTheUtcWholeSecondDateForm)
{
    const Vanel vanel = DefaultVanels::make(DefaultVanels::boardID)[0];
    const QByteArray bytes = SyncCoder::encode(vanel);
    EXPECT_EQ(SyncCoder::decode<Vanel>(bytes), vanel);

    QByteArray withOffset = bytes;
    withOffset.replace("\"createdAt\":\"2026-01-01T00:00:00Z\"", "\"createdAt\":\"2026-01-01T01:00:00+01:00\"");
    // replace() does nothing when the text is not found, and the checks below would then run on
    // unchanged bytes.
    ASSERT_NE(withOffset, bytes);
    // The general Json reader accepts an offset, so the refusal on the next line is SyncCoder's
    // own rule and not a broken date.
    EXPECT_TRUE(Json::decode<Vanel>(withOffset));
    EXPECT_FALSE(SyncCoder::decode<Vanel>(withOffset));
    // The strict rule ends with the read.
    EXPECT_TRUE(Json::decode<Vanel>(withOffset));
}

} // namespace
