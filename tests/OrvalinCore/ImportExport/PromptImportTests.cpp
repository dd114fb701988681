/*
 * Follows a file through the import: read picks a reader by extension, text bytes are decoded, and
 * the chosen reader builds the items. Decoding and naming are tested alone first, then the whole
 * path. An absent result means the file was refused, while an empty list means it gave no prompts;
 * broken JSON falls in the second group. Archives are built in memory by ZipBuilder.
 */
#include "OrvalinCore/ImportExport/PromptImport.h"

#include "tests/OrvalinCore/ImportExport/ImportCases.h"
#include "tests/Support/ZipBuilder.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace ImportCases;

namespace {

// The encoder writes no byte-order mark unless asked to, so the mark is put in front by hand.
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
    // The accented letter takes two bytes in UTF-8 and the emoji a surrogate pair in UTF-16, so no
    // form can match by copying bytes one to one.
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
    // 0xE9 announces a three-byte sequence but a space follows, so the whole input is read as
    // Latin-1, where that byte is an accented e.
    EXPECT_EQ(PromptImport::decode(QByteArray("caf\xE9 ok")), QStringLiteral("caf\u00e9 ok"));
    // The UTF-8 mark is dropped even though the byte after it forces the fallback to Latin-1.
    EXPECT_EQ(PromptImport::decode(QByteArray("\xEF\xBB\xBF\xFF")), QStringLiteral("\u00ff"));
    EXPECT_EQ(PromptImport::decode(QByteArray()), QString());
}

TEST(PromptImportDecodeTest, MalformedUtf16IsRefused)
{
    // The lengths are spelled out because a zero byte would end a plain C string: the second case
    // would shrink from six bytes to two.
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
    const TextCase cases[] = {
        {u"  * Word:  ", u"Word"},
        {u"-Word", u"-Word"},
        {u"- Summarize", u"Summarize"},
        {u"\u2022 Bullet point", u"Bullet point"},
        {u"- - Twice", u"- Twice"},
        {u"Ends::", u"Ends:"},
        {u"\t\n", u""},
    };
    // One bullet goes, and only when a space follows it, so "-Word" stays whole and "- - Twice"
    // keeps its second dash. One final colon goes as well.
    expectEachText(cases, PromptImport::cleanTitle);
}

TEST(PromptImportNamingTest, NameFromWords)
{
    const QString longWord(45, u'x');
    // At most five words make a name, fewer when it would grow too long: "Internationalization
    // considerations for" has 39 characters and the next word would make 52. A first word of 45
    // characters is still kept whole. If nothing is left once closing punctuation is gone, the
    // default name steps in.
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

struct FileCase {
    const char* fileName;
    QByteArray data;
    std::optional<Items> items;
};

TEST(PromptImportReadTest, PicksTheReaderByExtension)
{
    const QByteArray text = "Writing\n\nShorten\n\nMake this shorter.";
    const Items textItems{item("Shorten", "Make this shorter.", QStringLiteral("Writing"))};
    // Semicolons serve both the .csv and the .tsv row, because the delimiter is judged from the
    // text and not from the extension.
    const QByteArray table = "name;prompt;group\nShorten;Make this shorter.;Writing\n";
    const QByteArray json = R"({"Writing": [{"name": "Shorten", "prompt": "Make this shorter."}]})";
    // A known extension is needed, in any case of letters. Plain text under .docx or .xlsx is
    // refused because it is not an archive. Only the last extension comes off when a file lends
    // its name, so "my.list.txt" gives "my.list".
    const FileCase cases[] = {
        {"list.md", text, textItems},
        {"LIST.MD", text, textItems},
        {"list.markdown", text, textItems},
        {"list.txt", text, textItems},
        {"list.Text", text, textItems},
        {"list.csv", table, textItems},
        {"list.tsv", table, textItems},
        {"list.JSON", json, textItems},
        {"list.json", "{\"broken\": ", Items{}},
        {"list.rtf", text, std::nullopt},
        {"list", text, std::nullopt},
        {"list.", text, std::nullopt},
        {"list.docx", text, std::nullopt},
        {"list.xlsx", text, std::nullopt},
        {"list.txt", QByteArray("\xFF\xFE\x41", 3), std::nullopt},
        {"my.list.txt", "Just some text.", Items{item("my.list", "Just some text.")}},
        {"latin.txt", "Caf\xE9\nCaf\xE9 au lait.", Items{item(QStringLiteral("Caf\u00e9"),
                                                                 QStringLiteral("Caf\u00e9 au lait."))}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(PromptImport::read(c.data, QString::fromUtf8(c.fileName)), c.items);
    }
}

// A name of only a vertical tab, a form feed, a no-break space or a zero-width
// space shows as nothing on the ring and in every list.
TEST(PromptImportReadTest, EveryReaderNamesItsPromptsSoThatTheNameShows)
{
    // A name that shows nothing counts as missing, so one is made from the text. The text is held
    // to a weaker rule: a lone form feed is still a prompt, though it yields no words and gets the
    // default name. A group of invisible characters becomes no group.
    const FileCase cases[] = {
        {"vertical tab.csv", "name,prompt\n\v,Say hello to the team.\n",
         Items{item("Say hello to the team", "Say hello to the team.")}},
        {"no-break space.tsv", "name\tprompt\n\u00A0\tSummarize this\n",
         Items{item("Summarize this", "Summarize this")}},
        {"form feed.json", R"([{"name": "\f", "prompt": "Fix the grammar"}])",
         Items{item("Fix the grammar", "Fix the grammar")}},
        {"zero width.md", "# \u200B\n\nTranslate to French.\n",
         Items{item("Translate to French", "Translate to French.")}},
        {"title.txt", "\v\nWrite a haiku.\n", Items{item("Write a haiku", "Write a haiku.")}},
        {"only blanks.csv", "name,prompt\n\v,\f\n", Items{item("Imported prompt", "\f")}},
        {"blank group.csv", "name,prompt,group\nShorten,Make it short.,\u200E\u00A0\n",
         Items{item("Shorten", "Make it short.")}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(PromptImport::read(c.data, QString::fromUtf8(c.fileName)), c.items);
    }
}

TEST(PromptImportReadTest, EncodingsOfOneFileGiveTheSameItems)
{
    const QString text = QStringLiteral("Caf\u00e9\nOrder a caf\u00e9 cr\u00e8me.\n\nTea\nAnd a tea.");
    const QByteArray forms[] = {text.toUtf8(), QByteArray("\xEF\xBB\xBF") + text.toUtf8(),
                                utf16LittleEndianWithMark(text)};
    const auto expected = PromptImport::read(forms[0], QStringLiteral("drinks.txt"));
    // Making sure that there are two items keeps the loop below from passing on results that are
    // equal but absent or empty.
    ASSERT_TRUE(expected);
    EXPECT_EQ(expected->size(), 2u);
    for (const QByteArray& bytes : forms)
        EXPECT_EQ(PromptImport::read(bytes, QStringLiteral("drinks.txt")), expected);
}

TEST(PromptImportReadTest, WordDocumentsGoThroughTheTextReader)
{
    // Heading1 becomes the group and Heading2 the name. The two runs join without an added space,
    // so the one that ends "Make this " matters, and the body paragraphs are parted by a line
    // feed.
    const QByteArray docx = ZipBuilder::docx(QStringLiteral(
        "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>Writing</w:t></w:r></w:p>"
        "<w:p><w:pPr><w:pStyle w:val=\"Heading2\"/></w:pPr><w:r><w:t>Shorten</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Make this </w:t></w:r><w:r><w:t>shorter.</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Keep the tone.</w:t></w:r></w:p>"));
    EXPECT_EQ(PromptImport::read(docx, QStringLiteral("Prompts.DOCX")),
              (Items{item("Shorten", "Make this shorter.\nKeep the tone.", QStringLiteral("Writing"))}));

    const QByteArray noDocument = ZipBuilder::build({{QStringLiteral("word/other.xml"), "<w:document/>"}});
    EXPECT_FALSE(PromptImport::read(noDocument, QStringLiteral("a.docx")));
}

TEST(PromptImportReadTest, WorkbooksGoThroughTheTableReader)
{
    // Each cell is an index into the shared strings: 0 and 1 give the header, 2 and 3 the single
    // prompt.
    const QString rows = QStringLiteral(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c><c r=\"B2\" t=\"s\"><v>3</v></c></row>");
    const QString shared = QStringLiteral(
        "<si><t>Title</t></si><si><t>Prompt</t></si><si><t>Shorten</t></si><si><t>Make this shorter.</t></si>");
    EXPECT_EQ(PromptImport::read(ZipBuilder::xlsx(rows, shared), QStringLiteral("book.xlsx")),
              (Items{item("Shorten", "Make this shorter.")}));
    EXPECT_EQ(PromptImport::read(ZipBuilder::xlsx(rows, shared, QStringLiteral("xl/worksheets/data.xml")),
                                 QStringLiteral("book.xlsx")),
              (Items{item("Shorten", "Make this shorter.")}));

    // Without shared strings every shared cell is empty, so nothing is left.
    EXPECT_EQ(PromptImport::read(ZipBuilder::xlsx(rows, std::nullopt), QStringLiteral("book.xlsx")), Items{});
    const QByteArray noSheet = ZipBuilder::build({{QStringLiteral("xl/workbook.xml"), "<workbook/>"}});
    EXPECT_FALSE(PromptImport::read(noSheet, QStringLiteral("book.xlsx")));
    // A shared string part that is there but cannot be read refuses the workbook; a missing part,
    // as above, merely leaves its cells empty.
    const QByteArray brokenShared = ZipBuilder::build(
        {{QStringLiteral("xl/worksheets/sheet1.xml"), rows.toUtf8()},
         {QStringLiteral("xl/sharedStrings.xml"), "<sst/>", true, 1000}});
    EXPECT_FALSE(PromptImport::read(brokenShared, QStringLiteral("book.xlsx")));
}

TEST(PromptImportReadTest, HostileArchivesGiveNoResult)
{
    const QByteArray bomb(2 * 1024 * 1024, 'a');
    // The last archive is cut to 60 bytes, which removes the directory that a ZIP file keeps at
    // its end.
    const QByteArray archives[] = {
        ZipBuilder::build({{QStringLiteral("word/document.xml"), bomb, true, 100}}),
        ZipBuilder::build({{QStringLiteral("word/document.xml"), bomb, true, 64 * 1024 * 1024 + 1}}),
        ZipBuilder::docx(QStringLiteral("<w:p/>")).left(60),
    };
    for (const QByteArray& archive : archives)
        EXPECT_FALSE(PromptImport::read(archive, QStringLiteral("a.docx")));
    // Never touched: the size alone refuses it.
    const QByteArray tooLarge(PromptImport::maximumFileSize + 1, Qt::Uninitialized);
    // One byte over the limit, and named .txt so that the refusal cannot come from failing to open
    // an archive.
    EXPECT_FALSE(PromptImport::read(tooLarge, QStringLiteral("a.txt")));
}

} // namespace
