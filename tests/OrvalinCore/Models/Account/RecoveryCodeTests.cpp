/*
 * Turns typed or pasted text into a canonical code of 26 characters, compares and groups such
 * codes, and generates new ones from random bytes. The alphabet has 32 characters, the digits and
 * the letters without I, L, O and U. Parsing and normalising must agree on what they accept, and
 * grouped or generated codes must normalise to their own value.
 */
#include "OrvalinCore/Models/Account/RecoveryCode.h"
#include "tests/Support/SequenceRandomSource.h"

#include <gtest/gtest.h>

namespace {

const char* const canonical = "0123456789ABCDEFGHJKMNPQRS";

TEST(RecoveryCodeTest, NormalisesWhatUsersTypeAndPaste)
{
    struct Case {
        const char* what;
        QString text;
        std::optional<QString> normal;
    };
    const QString code = QString::fromLatin1(canonical);
    const Case cases[] = {
        {"canonical", code, code},
        {"grouped", QStringLiteral("0123-4567-89AB-CDEF-GHJK-MNPQ-RS"), code},
        {"lower case", code.toLower(), code},
        {"spaces, tabs, line feeds anywhere", QStringLiteral(" 0123\t4567\n89AB CDEF-GHJK--MNPQ RS\n"), code},
        {"o i l u read as 0 1 1 V", QStringLiteral("oOiIlLuU") + code.mid(8), QStringLiteral("00111 1VV").remove(u' ') + code.mid(8)},
        {"sharp s is no letter of the alphabet", code.left(24) + QChar(0x00DF), std::nullopt},
        {"dotless i is not I", code.left(25) + QChar(0x0131), std::nullopt},
        {"long s is not S", code.left(25) + QChar(0x017F), std::nullopt},
        {"Windows line ends", code.left(13) + QStringLiteral("\r\n") + code.mid(13) + QStringLiteral("\r\n"), code},
        {"Unicode line separator", code.left(13) + QChar(QChar::LineSeparator) + code.mid(13), code},
        {"no-break spaces from a web page", code.left(4) + QChar(0x00A0) + code.mid(4, 4) + QChar(0x00A0) + code.mid(8),
         code},
        {"every other space separator",
         QString(QChar(0x3000)) + code.left(4) + QChar(0x2007) + code.mid(4, 4) + QChar(0x202F) + code.mid(8, 4)
             + QChar(0x205F) + code.mid(12, 4) + QChar(0x1680) + code.mid(16, 4) + QChar(0x2000) + code.mid(20)
             + QChar(0x200A),
         code},
        {"25 characters", code.left(25), std::nullopt},
        {"27 characters", code + u'0', std::nullopt},
        {"27 with separators", QStringLiteral("0123-") + code.mid(4) + QStringLiteral("-9"), std::nullopt},
        {"full stop", code.left(13) + u'.' + code.mid(13), std::nullopt},
        {"underscore", code.left(13) + u'_' + code.mid(13), std::nullopt},
        {"letter outside the alphabet after upper-casing", code.left(25) + u'!', std::nullopt},
        {"empty", QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RecoveryCode::normalize(c.text), c.normal);
        const auto parsed = RecoveryCode::fromText(c.text);
        // fromText must accept exactly the texts that normalize accepts; value is read only once a
        // code exists.
        EXPECT_EQ(parsed.has_value(), c.normal.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->value(), *c.normal);
        }
    }
}

// Both texts reduce to 10VABCDEFGHJKMNPQRSTVWXYZ0: l reads as 1, o as 0 and u as V, so equality
// compares canonical values, not the input.
TEST(RecoveryCodeTest, TextsDifferingOnlyInCaseSeparatorsAndLookAlikesAreEqual)
{
    const auto a = RecoveryCode::fromText(QStringLiteral("1OVA-bcde-fghj-kmnp-qrst-vwxy-z0"));
    const auto b = RecoveryCode::fromText(QStringLiteral("lovabcdefghjkmnpqrstuwxyzo"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    EXPECT_FALSE(*a == *RecoveryCode::fromText(QString::fromLatin1(canonical)));
}

TEST(RecoveryCodeTest, GroupsOfFourAndALastGroupOfTwo)
{
    const auto code = RecoveryCode::fromText(QString::fromLatin1(canonical));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->grouped(), u"0123-4567-89AB-CDEF-GHJK-MNPQ-RS");
    EXPECT_EQ(RecoveryCode::normalize(code->grouped()), code->value());
}

// Each byte picks the character at its remainder by 32: 255 gives 31, which is Z, and 32 gives 0
// again. As 256 is a multiple of 32, the remainder favours no character when the bytes are
// uniform.
TEST(RecoveryCodeTest, GeneratesOneCharacterPerByteModulo32)
{
    struct Case {
        unsigned char first;
        int step;
        QString expected;
    };
    const Case cases[] = {
        {0, 0, QString(26, u'0')},
        {255, 0, QString(26, u'Z')},
        // 30, 31, 32, ... wraps round the alphabet
        {30, 1, QStringLiteral("YZ0123456789ABCDEFGHJKMNPQ")},
    };
    for (const Case& c : cases) {
        SequenceRandomSource random(c.first, c.step);
        const RecoveryCode code = RecoveryCode::generate(random);
        EXPECT_EQ(code.value(), c.expected);
        EXPECT_EQ(random.requests(), std::vector<qsizetype>(26, 1));
    }
    const RecoveryCode fresh = RecoveryCode::generate();
    EXPECT_EQ(RecoveryCode::normalize(fresh.value()), fresh.value());
    EXPECT_FALSE(fresh == RecoveryCode::generate());
}

} // namespace
