/*
 * Checks the readers for Office XML on bare fragments, without a root element or an archive around
 * them. Word paragraphs become lines with Markdown headings, ready for the text reader, and sheet
 * cells become rows for the table reader. A last test covers the choice of the worksheet from an
 * archive's entry names.
 */
#include "OrvalinCore/ImportExport/PromptImport.h"

#include "tests/OrvalinCore/ImportExport/ImportCases.h"

#include <gtest/gtest.h>

using namespace ImportCases;

namespace {

// Both parts go into the XML as they stand, so a caller has to escape an ampersand itself. The
// two-argument arg() fills both places in one pass, which keeps a %1 or %2 inside the text from
// being replaced.
QString paragraph(const QString& text, const QString& properties = {})
{
    return QStringLiteral("<w:p><w:pPr>%1</w:pPr><w:r><w:t xml:space=\"preserve\">%2</w:t></w:r></w:p>")
        .arg(properties, text);
}

QString styled(const QString& style, const QString& text)
{
    return paragraph(text, QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(style));
}

TEST(PromptImportOfficeTest, WordParagraphsBecomeLinesWithHeadings)
{
    // Word XML and the lines it gives.
    const NamedCase<QString, QString> cases[] = {
        {"title, heading 1 and heading 2",
         styled("Title", "Doc") + styled("Heading1", "Board") + styled("Heading2", "Prompt")
             + paragraph("Body &amp; more"),
         QStringLiteral("# Doc\n# Board\n## Prompt\nBody & more")},
        {"only second-level headings become the top level",
         styled("heading 2", "One") + paragraph("a") + styled("Heading2", "Two") + paragraph("b"),
         QStringLiteral("# One\na\n# Two\nb")},
        {"heading 10 is body text", styled("Heading10", "Ten") + styled("Heading0", "Zero"),
         QStringLiteral("Ten\nZero")},
        {"an outline level makes a heading; a style wins over it",
         paragraph("Outline", "<w:outlineLvl w:val=\"0\"/>")
             + paragraph("Styled", "<w:pStyle w:val=\"Heading3\"/><w:outlineLvl w:val=\"0\"/>")
             + paragraph("Late", "<w:outlineLvl w:val=\"1\"/><w:pStyle w:val=\"Heading3\"/>")
             + paragraph("Bad", "<w:outlineLvl w:val=\"9\"/>"),
         QStringLiteral("# Outline\n## Styled\n## Late\nBad")},
        {"tabs in runs count, tab stops do not",
         QStringLiteral("<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr>"
                        "<w:r><w:t>a</w:t><w:tab/><w:t>b</w:t></w:r></w:p>"),
         QStringLiteral("a\tb")},
        {"a break is a space in a heading and a line feed in the body",
         QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>Two</w:t><w:br/>"
                        "<w:t>parts</w:t></w:r></w:p><w:p><w:r><w:t>line</w:t><w:cr/><w:t>next</w:t>"
                        "</w:r></w:p>"),
         QStringLiteral("# Two parts\nline\nnext")},
        {"an empty paragraph is an empty line; an empty heading is a plain line",
         paragraph("a") + QStringLiteral("<w:p/>") + styled("Heading1", " ") + paragraph("b"),
         QStringLiteral("a\n\n \nb")},
        {"text outside text elements and outside paragraphs is left out",
         QStringLiteral("<w:r><w:t>stray</w:t></w:r><w:p><w:r><w:delText>gone</w:delText><w:t>kept</w:t>"
                        "<w:instrText>FIELD</w:instrText></w:r></w:p><w:p><w:r><w:t>open"),
         QStringLiteral("kept")},
    };
    // Where no first-level heading is present, second-level ones move up to a single #. Outline
    // levels count from 0, so 0 gives # while 9 leaves body text. A paragraph that is never
    // closed, like the last one here, gives no line.
    expectEachCase(cases, PromptImport::docxMarkdown);
}

TEST(PromptImportOfficeTest, SheetRowsWithCellReferencesAndSharedStrings)
{
    // Indexes 0 to 3 are "zero", "", "two" and "three": the empty si still takes a number, split
    // runs are joined, and the reading in rPh is left out. An index of 4, -1 or x finds nothing
    // and gives an empty cell that keeps its column.
    const QString shared = QStringLiteral(
        "<si><t>zero</t></si><si/><si><r><t>t</t></r><r><t>wo</t></r></si>"
        "<si><t>three</t><rPh sb=\"0\"><t>reading</t></rPh></si>");
    // Sheet XML and its rows.
    const NamedCase<QString, Rows> cases[] = {
        {"A1 and C1 leave a gap",
         QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\"><v>3.5</v></c></row>"),
         {{"zero", "", "3.5"}}},
        {"shared string indexes",
         QStringLiteral("<row><c t=\"s\"><v>3</v></c><c t=\"s\"><v>1</v></c><c t=\"s\"><v>2</v></c>"
                        "<c t=\"s\"><v>4</v></c><c t=\"s\"><v>-1</v></c><c t=\"s\"><v>x</v></c>"
                        "<c t=\"s\"/></row>"),
         {{"three", "", "two", "", "", "", ""}}},
        {"AA7 is column 26 and unreferenced cells follow on",
         QStringLiteral("<row r=\"7\"><c r=\"AA7\"><v>a</v></c><c><v>b</v></c></row>"),
         {[] {
             // AA is 1 * 26 + 1 = 27 counted from one, so index 26; the 26 empty cells stand for A
             // to Z, and the cell without a reference lands at 27.
             PromptImport::Row row(26);
             row << "a" << "b";
             return row;
         }()}},
        {"inline strings, booleans and formulas",
         QStringLiteral("<row><c t=\"inlineStr\"><is><t>in&amp;line</t></is></c><c t=\"b\"><v>1</v></c>"
                        "<c><f>A1+1</f><v>2</v></c></row>"),
         {{"in&line", "1", "2"}}},
        {"rows in document order, empty and self-closing rows",
         QStringLiteral("<row r=\"5\"><c><v>five</v></c></row><row r=\"2\"></row><row r=\"3\"/>"
                        "<row r=\"1\"><c r=\"B1\"><v>one</v></c><c r=\"A1\"><v>x</v></c><c r=\"B1\"><v>y</v></c></row>"),
         {{"five"}, {}, {"x", "y"}}},
        {"a reference past the widest column drops its cell",
         QStringLiteral("<row><c r=\"XFE1\"><v>far</v></c><c r=\"ZZZZZZZZZZZZZZZ1\"><v>farther</v></c>"
                        "<c><v>near</v></c></row>"),
         {{"near"}}},
    };
    // Cells go by their reference but rows by their order in the document, so row 5 stays ahead of
    // row 1 and a second B1 replaces the first. XFE is column 16385, one past the last, and
    // dropping it does not move the next cell; fifteen letters Z would overflow even a 64-bit
    // number.
    expectEachCase(cases, [&](const QString& sheet) { return PromptImport::xlsxRows(shared, sheet); });
    // Without shared strings the first cell is empty yet keeps its place, so "n" stays in the
    // second column.
    EXPECT_EQ(PromptImport::xlsxRows(std::nullopt, QStringLiteral("<row><c t=\"s\"><v>0</v></c><c><v>n</v></c></row>")),
              (Rows{{"", "n"}}));
}

TEST(PromptImportOfficeTest, FirstSheet)
{
    // sheet1.xml wins wherever it stands in the list; failing that, the result follows plain
    // character order, which puts sheet10 before sheet2. The _rels entry would sort ahead of both,
    // so it must not count as a sheet.
    const std::pair<QStringList, std::optional<QString>> cases[] = {
        {{"xl/worksheets/sheet2.xml", "xl/worksheets/sheet1.xml"}, QStringLiteral("xl/worksheets/sheet1.xml")},
        {{"xl/worksheets/sheet2.xml", "xl/worksheets/sheet10.xml", "xl/worksheets/_rels/sheet2.xml.rels"},
         QStringLiteral("xl/worksheets/sheet10.xml")},
        {{"xl/workbook.xml", "xl/sharedStrings.xml"}, std::nullopt},
    };
    for (const auto& [names, sheet] : cases)
        EXPECT_EQ(PromptImport::firstSheet(names), sheet) << names.join(u' ').toStdString();
}

} // namespace
