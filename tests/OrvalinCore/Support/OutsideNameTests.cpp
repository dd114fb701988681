/*
 * Pins how a name from outside is made fit to show: invisible and reordering characters go, line
 * breaks and tabs become single spaces, the ends are trimmed, and an overlong result is cut with
 * an ellipsis. Length is measured in user-perceived characters, with a further limit on code
 * units.
 */
#include "OrvalinCore/Support/OutsideName.h"

#include "OrvalinCore/Support/UnicodeText.h"
#include "tests/Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(OutsideNameTest, KeepsWhatShowsDropsWhatCouldHideOrReorderIt)
{
    // Only the escape character itself is dropped, so "[31m" stays as plain text. A carriage
    // return and line feed pair gives one space, not two.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Weekly report"), QStringLiteral("Weekly report")},
        {QStringLiteral("Weekly report \u202egpj.exe"), QStringLiteral("Weekly report gpj.exe")},
        {QStringLiteral("\u202d\u202a\u202b\u202cx\u2066\u2067\u2068\u2069"), QStringLiteral("x")},
        {QStringLiteral("a\u0000b\u0007c\u001b[31md\u007fe\u009bf"), QStringLiteral("abc[31mdef")},
        {QStringLiteral("one\r\ntwo\rthree\nfour\u2028five\u0085six\tseven"),
         QStringLiteral("one two three four five six seven")},
        {QStringLiteral("  \n padded \t "), QStringLiteral("padded")},
        // Marks that only set the direction of neutral characters stay.
        {QStringLiteral("\u05e9\u05dc\u05d5\u05dd\u200f!"), QStringLiteral("\u05e9\u05dc\u05d5\u05dd\u200f!")},
        {QStringLiteral("caf\u0065\u0301 \U0001F600"), QStringLiteral("caf\u0065\u0301 \U0001F600")},
    };
    for (const auto& [name, shown] : cases) {
        SCOPED_TRACE(name.toUtf8().toHex().toStdString());
        EXPECT_EQ(OutsideName::cleaned(name), shown);
    }
}

TEST(OutsideNameTest, ALongNameIsCutToTheBoundInUserPerceivedCharacters)
{
    const QString atBound(OutsideName::longest, u'n');
    EXPECT_EQ(OutsideName::cleaned(atBound), atBound);

    const QString million(1'000'000, u'm');
    // The ellipsis counts towards the bound, so one letter fewer than the bound is kept.
    const QString cut = OutsideName::cleaned(million);
    EXPECT_EQ(UnicodeText::characterCount(cut), OutsideName::longest);
    EXPECT_EQ(cut, QString(OutsideName::longest - 1, u'm') + QStringLiteral("\u2026"));

    // Each character here is many code units: the bound still counts characters.
    QString accented;
    for (int i = 0; i < 3 * OutsideName::longest; ++i)
        accented += QStringLiteral("e\u0301\u0302");
    const QString accentedCut = OutsideName::cleaned(accented);
    EXPECT_EQ(UnicodeText::characterCount(accentedCut), OutsideName::longest);
    EXPECT_TRUE(accentedCut.startsWith(QStringLiteral("e\u0301\u0302e\u0301\u0302")));

    // A million combining marks on one letter: one character, far too long.
    const QString oneHuge = u'a' + QString(1'000'000, QChar(0x0301));
    const QString hugeCut = OutsideName::cleaned(oneHuge);
    EXPECT_LT(hugeCut.size(), 100'000);
    EXPECT_TRUE(hugeCut.endsWith(QStringLiteral("\u2026")));
}

} // namespace
