#include "OrvalinCore/Support/UnicodeText.h"

#include <gtest/gtest.h>

namespace {

// The text cut as the boundary finder cuts it, character by character.
QString shortenedByTheFinder(const QString& text, qsizetype count, qsizetype keep)
{
    const QStringList characters = UnicodeText::characters(text);
    return characters.size() <= count
        ? text
        : QStringList(characters.mid(0, keep)).join(QString()) + QStringLiteral("...");
}

TEST(UnicodeTextTest, SplitsIntoUserPerceivedCharacters)
{
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString decomposed = QStringLiteral("e\u0301");
    struct Case {
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("a\r\nb\nc"), {"a", "\r\n", "b", "\n", "c"}},
        {QStringLiteral("\r\r"), {"\r", "\r"}},
        {family + decomposed + QStringLiteral("\t"), {family, decomposed, "\t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(UnicodeText::characters(c.text), c.expected);
    }
}

// Shortening must cut where the whole text's characters end, also when a
// character straddles or lies wholly beyond the part measured first.
TEST(UnicodeTextTest, ShortensAtTheWholeTextsCharacterBoundaries)
{
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");
    const QString heavilyAccented = QStringLiteral("e") + QString(40, QChar(0x0301));
    const QString texts[] = {
        QString(),
        QString(10, u'a'),
        QString(11, u'a'),
        QString(300, u'x'),
        QString(9, u'a') + family.repeated(30),
        QString(17, u'a') + flag.repeated(20),
        QString(18, u'a') + flag.repeated(20),
        heavilyAccented.repeated(12),
        QString(20, u'b') + QStringLiteral("\r\n").repeated(10),
    };
    const qsizetype count = 10;
    const qsizetype keep = 7;
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString expected = shortenedByTheFinder(text, count, keep);
        EXPECT_EQ(UnicodeText::shortened(text, count, keep, QStringLiteral("...")), expected);
    }
}

// Most texts are shortened without the boundary finder; every code unit,
// beside letters, beside itself and at the cut, must give the finder's answer.
TEST(UnicodeTextTest, ShortensEveryCodeUnitAsTheBoundaryFinderDoes)
{
    const qsizetype count = 4;
    const qsizetype keep = 3;
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        const QChar unit(static_cast<char16_t>(code));
        for (const QString& text : {QStringLiteral("ab") + unit + unit + QStringLiteral("cd"),
                                    QString(unit) + QStringLiteral("\u2014\u4E2D") + unit + unit}) {
            const QString expected = shortenedByTheFinder(text, count, keep);
            ASSERT_EQ(UnicodeText::shortened(text, count, keep, QStringLiteral("...")), expected)
                << "U+" << QString::number(code, 16).toStdString();
        }
    }
}

// The same where the units sit in a long text, which is looked at a block of
// units at a time: inside the first block, at its end and in the part after.
TEST(UnicodeTextTest, ShortensEveryCodeUnitInALongTextAsTheBoundaryFinderDoes)
{
    const qsizetype count = 17;
    const qsizetype keep = 15;
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        const QChar unit(static_cast<char16_t>(code));
        for (const QString& text : {QString(15, u'a') + unit + QStringLiteral("bcd"),
                                    QString(16, u'a') + unit + QStringLiteral("bc")}) {
            const QString expected = shortenedByTheFinder(text, count, keep);
            ASSERT_EQ(UnicodeText::shortened(text, count, keep, QStringLiteral("...")), expected)
                << "U+" << QString::number(code, 16).toStdString();
        }
    }
}

} // namespace
