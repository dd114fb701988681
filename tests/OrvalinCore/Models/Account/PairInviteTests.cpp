/*
 * Makes pairing and sign-in invites, turns them into links and back, then seals a recovery text
 * under an invite's secret and opens it again. The id and the secret bytes 0 to 31 are shared, so
 * changing the secret invalidates the expected link text and both known boxes. A counting random
 * source is passed in where the exact bytes and request sizes matter; calls that use the default
 * source are checked for shape, round trips and difference.
 */
#include "OrvalinCore/Models/Account/PairHandover.h"
#include "OrvalinCore/Models/Account/PairInvite.h"
#include "OrvalinCore/Support/Crypto.h"
#include "tests/Support/CountingBytes.h"
#include "tests/Support/SequenceRandomSource.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString id = QStringLiteral("00112233445566778899aabbccddeeff");
const QByteArray secret = counting(0, 32);
// base64url of the bytes 0 to 31
const QString secretText = QStringLiteral("AAOUQcKWAjlOICtPVF3QEyQEBmHSUZHGCWpkAhzeDp3");

// The sixteen id bytes are drawn first and the 32 secret bytes after them, one byte per request.
// Counting from F0, the id takes F0 to FF and the secret starts again at 00, so drawing the secret
// first or in one block fails here.
TEST(PairInviteTest, MakesRandomIdsAndSecrets)
{
    SequenceRandomSource random(0xF0);
    const PairInvite invite = PairInvite::make(true, random);
    EXPECT_EQ(invite.id, u"f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
    EXPECT_EQ(invite.secret, counting(0, 32));
    EXPECT_TRUE(invite.isSignIn);
    EXPECT_EQ(random.requests(), std::vector<qsizetype>(48, 1));

    const PairInvite a = PairInvite::make(false);
    const PairInvite b = PairInvite::make(false);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(a.id).hasMatch());
    EXPECT_EQ(a.secret.size(), 32);
    EXPECT_FALSE(a.isSignIn);
    EXPECT_FALSE(a == b);
}

TEST(PairInviteTest, LinksParseBackToEqualInvites)
{
    const PairInvite pair{id, secret, false};
    EXPECT_EQ(pair.link(), QStringLiteral("orvalin://pair#") + id + u'.' + secretText);
    EXPECT_EQ(PairInvite::fromLink(pair.link()), pair);
    const PairInvite signIn{id, secret, true};
    EXPECT_EQ(signIn.link(), QStringLiteral("orvalin://signin#") + id + u'.' + secretText);
    EXPECT_EQ(PairInvite::fromLink(signIn.link()), signIn);
    const PairInvite fresh = PairInvite::make(true);
    EXPECT_EQ(PairInvite::fromLink(fresh.link()), fresh);
}

// The split is at the first dot after any leading ones. The left part must be 32 lower-case
// hexadecimal digits, ASCII or fullwidth, and the right part must decode to exactly 32 bytes.
TEST(PairInviteTest, ReadsOnlyWellFormedLinks)
{
    const QString pair = QStringLiteral("orvalin://pair#");
    const QString signIn = QStringLiteral("orvalin://signin#");
    // Fullwidth digits are accepted but not folded to ASCII, so the parsed invite carries the id
    // as it was written.
    const QString fullwidth = QString(id).replace(u'a', QChar(0xFF41)).replace(u'0', QChar(0xFF10));
    // Starting at F8 puts both + and / into the plain base64 text, the characters that base64url
    // replaces: FB FC FD encodes as +/z9.
    QByteArray plusSlash = counting(0xF8, 32);
    struct Case {
        const char* what;
        QString link;
        std::optional<PairInvite> invite;
    };
    const Case cases[] = {
        {"leading dots are skipped", pair + QStringLiteral("...") + id + u'.' + secretText, PairInvite{id, secret, false}},
        {"fullwidth lower-case digits", pair + fullwidth + u'.' + secretText, PairInvite{fullwidth, secret, false}},
        {"secret in plain base64",
         pair + id + u'.' + QString::fromLatin1(plusSlash.toBase64()), PairInvite{id, plusSlash, false}},
        {"secret in base64url",
         signIn + id + u'.' + PairInvite::base64URL(plusSlash), PairInvite{id, plusSlash, true}},
        {"upper-case digit", pair + id.toUpper() + u'.' + secretText, std::nullopt},
        {"one fullwidth upper-case digit", pair + id.left(31) + QChar(0xFF21) + u'.' + secretText, std::nullopt},
        {"31 digits", pair + id.left(31) + u'.' + secretText, std::nullopt},
        {"33 digits", pair + id + QStringLiteral("0.") + secretText, std::nullopt},
        {"no hexadecimal digit", pair + id.left(31) + QStringLiteral("g.") + secretText, std::nullopt},
        {"31-byte secret", pair + id + u'.' + PairInvite::base64URL(counting(0, 31)), std::nullopt},
        {"33-byte secret", pair + id + u'.' + PairInvite::base64URL(counting(0, 33)), std::nullopt},
        {"a further dot stays in the secret", pair + id + u'.' + secretText + u'.', std::nullopt},
        {"not base64", pair + id + u'.' + QString(43, u'*'), std::nullopt},
        {"no dot", pair + id + secretText, std::nullopt},
        {"nothing after the dot", pair + id + u'.', std::nullopt},
        {"only dots", pair + QStringLiteral(".."), std::nullopt},
        {"sign-in prefix never reads as pairing", signIn + QStringLiteral("pair#") + id + u'.' + secretText, std::nullopt},
        {"neither prefix", QStringLiteral("orvalin://insert#") + id + u'.' + secretText, std::nullopt},
        {"prefix in another case", QStringLiteral("ORVALIN://pair#") + id + u'.' + secretText, std::nullopt},
        {"empty", QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PairInvite::fromLink(c.link), c.invite);
    }
}

// A true result says nothing about the id or secret, which fromLink still has to parse. The text
// is not trimmed, so one leading space is enough for false.
TEST(PairInviteTest, IsLinkLooksAtThePrefixOnly)
{
    EXPECT_TRUE(PairInvite::isLink(QStringLiteral("orvalin://pair#")));
    EXPECT_TRUE(PairInvite::isLink(QStringLiteral("orvalin://pair#anything at all")));
    EXPECT_TRUE(PairInvite::isLink(QStringLiteral("orvalin://signin#x")));
    EXPECT_FALSE(PairInvite::isLink(QStringLiteral("orvalin://pai")));
    EXPECT_FALSE(PairInvite::isLink(QStringLiteral(" orvalin://pair#")));
}

// FB FF splits into the six-bit values 62, 63 and 60, hence - _ 8. Decoding takes both alphabets,
// and empty text gives empty bytes, which is not the missing value returned for a foreign
// character.
TEST(PairInviteTest, Base64UrlHasNoPaddingAndDecodesAnyLength)
{
    EXPECT_EQ(PairInvite::base64URL(secret), secretText);
    EXPECT_EQ(PairInvite::base64URL(QByteArray("\xfb\xff", 2)), u"-_8");
    EXPECT_EQ(PairInvite::data(QStringLiteral("-_8")), QByteArray("\xfb\xff", 2));
    EXPECT_EQ(PairInvite::data(QStringLiteral("+/8=")), QByteArray("\xfb\xff", 2));
    EXPECT_EQ(PairInvite::data(QString()), QByteArray());
    EXPECT_FALSE(PairInvite::data(QStringLiteral("ab$d")));
    EXPECT_FALSE(PairInvite::data(QStringLiteral("abcé")));
}

// Boxes computed once with Python's cryptography package (HKDF-SHA256, AES-GCM)
// from the secret bytes 0..31 and the nonce bytes A0..AB.
const QByteArray nonce = counting(0xA0, 12);
const QString recoveryText = QStringLiteral("0123456789ABCDEFGHJKMNPQRS");
// A box is base64 of the 12-byte nonce, the ciphertext and the 16-byte tag. For the 26 characters
// of the recovery text that is 12 + 26 + 16 = 54 bytes, or 72 characters.
const QString codeBox = QStringLiteral("oKGio6SlpqeoqaqrMK80e38ocIzYIm+i6UqbLX0Ajqme85PES+yO6KJlSD9pQsh7auCpD97U");
const QString emptyBox = QStringLiteral("oKGio6SlpqeoqaqrzGGxTOlK9GKiFt2VR4uoiA==");

TEST(PairHandoverTest, SealMatchesTheKnownBoxes)
{
    EXPECT_EQ(PairHandover::seal(recoveryText, secret, nonce), codeBox);
    EXPECT_EQ(PairHandover::seal(QString(), secret, nonce), emptyBox);
    EXPECT_EQ(QByteArray::fromBase64(emptyBox.toLatin1()).size(), 28);
    EXPECT_EQ(PairHandover::open(codeBox, secret), recoveryText);
    EXPECT_EQ(PairHandover::open(emptyBox, secret), QString());
}

// Without a given nonce, seal fetches one in a single request of 12 bytes; a source starting at A0
// yields the known nonce and so the known box. A given nonce of 8 bytes makes seal return nothing.
TEST(PairHandoverTest, FreshNoncesComeFromTheRandomSource)
{
    SequenceRandomSource random(0xA0);
    EXPECT_EQ(PairHandover::seal(recoveryText, secret, std::nullopt, random), codeBox);
    EXPECT_EQ(random.requests(), std::vector<qsizetype>{12});

    const auto a = PairHandover::seal(recoveryText, secret);
    const auto b = PairHandover::seal(recoveryText, secret);
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(PairHandover::open(*a, secret), recoveryText);
    EXPECT_FALSE(PairHandover::seal(recoveryText, secret, counting(0, 8)));
}

// The loop flips the top bit of one byte at a time through nonce, ciphertext and tag;
// authentication has to refuse every one of these boxes.
TEST(PairHandoverTest, AWrongSecretOrAnyChangedByteOpensNothing)
{
    EXPECT_FALSE(PairHandover::open(codeBox, counting(1, 32)));
    EXPECT_FALSE(PairHandover::open(codeBox, QByteArray()));
    const QByteArray combined = QByteArray::fromBase64(codeBox.toLatin1());
    for (qsizetype i = 0; i < combined.size(); ++i) {
        QByteArray changed = combined;
        changed[i] = static_cast<char>(changed[i] ^ 0x80);
        EXPECT_FALSE(PairHandover::open(QString::fromLatin1(changed.toBase64()), secret)) << i;
    }
    // One byte short of the smallest possible box, which is a 12-byte nonce and a 16-byte tag
    // around empty text.
    EXPECT_FALSE(PairHandover::open(QString::fromLatin1(combined.left(27).toBase64()), secret));
    EXPECT_FALSE(PairHandover::open(QStringLiteral("not base64!"), secret));
    EXPECT_FALSE(PairHandover::open(QString(PairHandover::maximumBoxLength + 4, u'A'), secret));
}

TEST(PairHandoverTest, OpensTextExactlyAndRefusesBrokenUtf8)
{
    // U+FEFF in front doubles as the byte order mark, which a UTF-8 decoder may drop; open has to
    // return it as part of the text.
    const QString text = QString(QChar(0xFEFF)) + QStringLiteral("é ✓ 🌼");
    const auto box = PairHandover::seal(text, secret);
    ASSERT_TRUE(box);
    EXPECT_EQ(PairHandover::open(*box, secret), text);

    // A sealed cut-off UTF-8 sequence opens but is no text.
    const auto key = Crypto::hkdfSha256(secret, PairHandover::salt, PairHandover::info, 32);
    // seal takes a QString, so these bytes are encrypted directly under the same derived key. E2
    // begins a three-byte sequence whose last byte is absent; the tag is valid, so the refusal
    // must come from the UTF-8 check.
    const auto sealed = Crypto::aesGcmSeal(*key, nonce, QByteArray("ok\xe2\x9c", 4));
    ASSERT_TRUE(sealed);
    EXPECT_FALSE(PairHandover::open(QString::fromLatin1((nonce + *sealed).toBase64()), secret));
}

} // namespace
