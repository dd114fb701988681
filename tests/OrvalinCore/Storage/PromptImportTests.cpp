/*
 * Checks how imported bytes become text and how a prompt gets its name. Decoding accepts UTF-8,
 * with or without a byte order mark, and marked UTF-16 of either byte order; it falls back to
 * Latin-1 for bytes that are not UTF-8, but gives no text for broken UTF-16. Naming either cleans
 * one line into a title or takes the first words of a text.
 */
#include "OrvalinCore/Storage/PromptImport.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// The encoder writes no mark of its own by default, so it is put in front by hand.
QByteArray utf16LittleEndianWithMark(const QString& text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return QByteArray("\xFF\xFE") + QByteArray(encoder.encode(text));
}

QByteArray utf16BigEndianWithMark(const QString& text)
{
    QStringEncoder encoder(QStringConverter::Utf16BE);
    return QByteArray("\xFE\xFF") + QByteArray(encoder.encode(text));
}

TEST(PromptImportDecodeTest, ByteOrderMarksAndEncodingsGiveTheSameText)
{
    // The emoji takes four bytes in UTF-8 and a surrogate pair in UTF-16, so both forms are tried
    // beyond their simplest characters.
    const QString text = QStringLiteral("Caf\u00e9 \U0001F600\nSecond line");
    const QByteArray utf8 = text.toUtf8();
    const QByteArray forms[] = {utf8, QByteArray("\xEF\xBB\xBF") + utf8, utf16LittleEndianWithMark(text),
                                utf16BigEndianWithMark(text)};
    for (const QByteArray& bytes : forms) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(PromptImport::decode(bytes), text);
    }
}

TEST(PromptImportDecodeTest, InvalidUtf8IsReadAsLatin1)
{
    EXPECT_EQ(PromptImport::decode(QByteArray("caf\xE9 ok")), QStringLiteral("caf\u00e9 ok"));
    // The mark is dropped before the fallback, so the single byte FF is all that is read as
    // Latin-1.
    EXPECT_EQ(PromptImport::decode(QByteArray("\xEF\xBB\xBF\xFF")), QStringLiteral("\u00ff"));
    // Empty input is an empty text, not a refusal.
    EXPECT_EQ(PromptImport::decode(QByteArray()), QString());
}

TEST(PromptImportDecodeTest, MalformedUtf16IsRefused)
{
    // The lengths are given because a QByteArray made from a plain C string would end at the first
    // zero byte.
    const QByteArray cases[] = {
        QByteArray("\xFF\xFE\x41", 3),                 // odd length
        QByteArray("\xFF\xFE\x00\xD8\x41\x00", 6),     // high surrogate without its pair
        QByteArray("\xFE\xFF\xDC\x00", 4),             // lone low surrogate
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_FALSE(PromptImport::decode(bytes));
    }
}

TEST(PromptImportNamingTest, CleanTitle)
{
    // One bullet goes, and only with a space after it, as does one colon at the end: "- - Twice"
    // keeps its second dash and "Ends::" its first colon.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"  * Word:  ", u"Word"},
        {u"-Word", u"-Word"},
        {u"- Summarize", u"Summarize"},
        {u"\u2022 Bullet point", u"Bullet point"},
        {u"- - Twice", u"- Twice"},
        {u"Ends::", u"Ends:"},
        {u"\t\n", u""},
    };
    for (const auto& [line, title] : cases) {
        SCOPED_TRACE(QString::fromUtf16(line).toStdString());
        EXPECT_EQ(PromptImport::cleanTitle(QString::fromUtf16(line)), QString::fromUtf16(title));
    }
}

TEST(PromptImportNamingTest, NameFromWords)
{
    const QString longWord(45, u'x');
    // A name takes at most five words and stops earlier when it would grow too long:
    // "Internationalization considerations for" has 39 characters, and the next word would make it
    // 52. A first word that is too long by itself stays whole, and a text with nothing but
    // punctuation gets the fixed name.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("- Please rewrite this text so it reads well today."),
         QStringLiteral("Please rewrite this text so")},
        {QStringLiteral("Explain\tthe   following code carefully and slowly"),
         QStringLiteral("Explain the following code carefully")},
        {QStringLiteral("Internationalization considerations for multilingual applications"),
         QStringLiteral("Internationalization considerations for")},
        {longWord + QStringLiteral(" more"), longWord},
        {QStringLiteral("Why?!"), QStringLiteral("Why")},
        {QStringLiteral(".,;:!?"), QStringLiteral("Imported prompt")},
        {QString(), QStringLiteral("Imported prompt")},
    };
    for (const auto& [text, name] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(PromptImport::nameFromWords(text), name);
    }
}

} // namespace
