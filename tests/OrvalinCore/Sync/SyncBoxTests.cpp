/*
 * Checks the two ways of sealing a payload: SyncBox, which encrypts under keys derived from a
 * recovery code, and OpenBox, which only encodes it. Each has seal() and open() for the text and
 * version() for a tag of the content. The tests pin the exact output, then what differs between
 * two seals or two codes, and last which error a bad text gives: wrongKey for a well-formed box
 * that fails to authenticate, malformed for text that is no box.
 */
#include "OrvalinCore/Models/Account/RecoveryCode.h"
#include "OrvalinCore/Support/Crypto.h"
#include "OrvalinCore/Sync/OpenBox.h"
#include "OrvalinCore/Sync/SealedText.h"
#include "OrvalinCore/Sync/SyncBox.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/SequenceRandomSource.h"

#include <gtest/gtest.h>

namespace {

// The text must be a valid recovery code, because the result is dereferenced without a check.
RecoveryCode code(const char* text)
{
    return *RecoveryCode::fromText(QString::fromLatin1(text));
}

const char* const firstCode = "0123456789ABCDEFGHJKMNPQRS";
const char* const secondCode = "ZYXWVTSRQPNMKJHGFEDCBA9876";
const QByteArray payload = R"({"name":"Daily"})";

// Expected texts from Python's cryptography package (HKDF, HMAC, AES-GCM),
// so a peer deriving its keys the published way reads what this box writes.
TEST(SyncBoxTest, MatchesAnIndependentImplementation)
{
    // A fixed sequence of bytes stands in for random nonces, which makes the sealed text
    // repeatable. The box draws from this very object, so it has to outlive the box.
    SequenceRandomSource nonces(0, 1);
    const SyncBox box(code(firstCode), nonces);
    EXPECT_EQ(box.version(payload), u"2b5828815fa1f21966e46bde40d58de5773ca2f94d212e8ee6af99dbf1e2e8d5");
    const auto sealed = box.seal(payload);
    ASSERT_TRUE(sealed.ok());
    EXPECT_EQ(sealed.value(), u"AAECAwQFBgcICQoLGeL+RUwmZV1ibwr4lHC1bUXNqDn6woAWxN3LmTQ+mio=");
    // One request of twelve bytes: seal() draws one nonce, and version() draws nothing.
    EXPECT_EQ(nonces.requests(), std::vector<qsizetype>{12});

    EXPECT_EQ(OpenBox().version(payload), u"37b3d18b5767c53b4e945f012582bc51149c5d0b4598c0fe27993315ec936d6a");
}

TEST(SyncBoxTest, SealsWithAFreshNonceAndOpensWhatTheSameCodeSealed)
{
    const SyncBox box(code(firstCode));
    // The two boxes share nothing but the code, so whatever one opens for the other must be
    // carried by the text itself.
    const SyncBox otherDevice(code(firstCode));
    const auto first = box.seal(payload);
    const auto second = box.seal(payload);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_NE(first.value(), second.value());
    EXPECT_EQ(otherDevice.open(first.value()).value(), payload);
    EXPECT_EQ(otherDevice.open(second.value()).value(), payload);
    EXPECT_EQ(otherDevice.version(payload), box.version(payload));
    // Four characters per three bytes of nonce, payload and tag.
    EXPECT_EQ(first.value().size(), 4 * ((payload.size() + 28 + 2) / 3));

    const auto empty = box.seal({});
    ASSERT_TRUE(empty.ok());
    // With no payload the 28 bytes of nonce and tag remain: 10 groups, 40 characters.
    EXPECT_EQ(empty.value().size(), 40);
    EXPECT_EQ(otherDevice.open(empty.value()).value(), QByteArray());
}

TEST(SyncBoxTest, AnotherCodeNeitherOpensNorTagsAlike)
{
    const SyncBox mine(code(firstCode));
    const SyncBox theirs(code(secondCode));
    EXPECT_NE(mine.version(payload), theirs.version(payload));
    EXPECT_NE(mine.version(payload), mine.version(payload + ' '));
    EXPECT_EQ(theirs.open(mine.seal(payload).value()).error(), SyncSealingError::wrongKey);
}

TEST(SyncBoxTest, EveryAlteredByteOfTheBoxIsAWrongKey)
{
    const SyncBox box(code(firstCode));
    // Altering the decoded bytes and encoding them again keeps the text valid, so the error comes
    // from authentication and not from the format. Flipping one bit changes the byte whatever its
    // value, in nonce, payload and tag alike.
    const QByteArray combined = *SealedText::decode(box.seal(payload).value());
    for (qsizetype i = 0; i < combined.size(); ++i) {
        QByteArray altered = combined;
        altered[i] = static_cast<char>(altered[i] ^ 0x20);
        EXPECT_EQ(box.open(SealedText::encode(altered)).error(), SyncSealingError::wrongKey) << i;
    }
}

TEST(SyncBoxTest, TextThatIsNoBoxIsMalformed)
{
    const SyncBox box(code(firstCode));
    const QString sealed = box.seal(payload).value();
    // Taking mid(9) after left(8) swaps one character and keeps the length, so the character alone
    // is at fault. Decoding has to be strict, since a lenient decoder would skip the line break
    // and open the box.
    const QString notBoxes[] = {
        QStringLiteral("QUJD"),                   // three bytes: too short for nonce and tag
        sealed.left(20) + u'\n' + sealed.mid(20), // a line break
        sealed.left(20) + u' ' + sealed.mid(20),
        sealed.chopped(1),                        // the padding cut off
        sealed.left(8) + u'=' + sealed.mid(9),
        sealed.left(8) + u'é' + sealed.mid(9),
        sealed.left(8) + u'-' + sealed.mid(9),    // the URL-safe alphabet
        QString(),
    };
    for (const QString& text : notBoxes)
        EXPECT_EQ(box.open(text).error(), SyncSealingError::malformed) << text.toStdString();
}

TEST(OpenBoxTest, CarriesThePayloadAsPlainBase64)
{
    const OpenBox box;
    EXPECT_EQ(box.seal(payload).value(), QString::fromLatin1(payload.toBase64()));
    EXPECT_EQ(box.seal(payload).value(), box.seal(payload).value());
    // The same text is malformed for SyncBox, but here there is no nonce or tag that needs room.
    EXPECT_EQ(box.open(QStringLiteral("QUJD")).value(), QByteArray("ABC"));
    EXPECT_EQ(box.open(QString()).value(), QByteArray());
    EXPECT_EQ(box.open(QStringLiteral("QUJ\nD")).error(), SyncSealingError::malformed);
    EXPECT_EQ(box.open(QStringLiteral("QUJ")).error(), SyncSealingError::malformed);
    EXPECT_EQ(box.version(payload), QString::fromLatin1(Crypto::sha256(payload).toHex()));
}

} // namespace
