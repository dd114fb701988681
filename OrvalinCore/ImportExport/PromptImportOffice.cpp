// The Word and Excel readers of PromptImport.
#include "OrvalinCore/ImportExport/PromptImport.h"

#include "OrvalinCore/ImportExport/DocxParagraphs.h"
#include "OrvalinCore/ImportExport/XmlText.h"
#include "OrvalinCore/Support/TextRules.h"

#include <map>
#include <set>

namespace {

// Column XFD, the widest a spreadsheet gets; a reference beyond it drops its cell.
constexpr qint64 widestColumn = 16384;
// Rows are padded to their widest column, so a hostile sheet could ask for far
// more cells than it holds; rows past this many cells in all are not read.
constexpr qint64 mostSheetCells = 1024 * 1024;

// A heading has to stay on one Markdown line, so line feeds inside the paragraph become spaces
// first. Text of blanks alone comes out empty, which docxMarkdown takes as no heading.
QString paragraphHeading(QString text)
{
    text.replace(u'\n', u' ');
    return TextRules::trimmed(text, TextRules::isSpaceTabOrLineFeed);
}

// Cells refer to these strings by position, so an empty item still adds an empty string; skipping
// it would shift the index of those after it.
std::vector<QString> sharedStringsOf(const std::optional<QString>& xml)
{
    std::vector<QString> strings;
    if (!xml)
        return strings;
    static const QRegularExpression phonetic = XmlText::pattern(QStringLiteral("<rPh\\b.*?</rPh>"));
    static const QRegularExpression item = XmlText::pattern(QStringLiteral("<si>(.*?)</si>|<si/>"));
    QString text = *xml;
    // Phonetic runs carry text elements of their own. They go before the items are read, or the
    // pronunciation could be joined to the string.
    text.remove(phonetic);
    XmlText::forEachMatch(item, text, [&](const QRegularExpressionMatch& match) {
        strings.push_back(match.capturedStart(1) < 0 ? QString() : XmlText::textRuns(match.captured(1)));
    });
    return strings;
}

// The column of a reference such as "AA7" (26), absent without leading capitals;
// past the widest column it is refused.
std::optional<qint64> referencedColumn(const QString& reference, bool& refused)
{
    // Counts in base 26 with A as 1 and Z as 26: "AA7" gives 1, then 1 * 26 + 1 = 27, and the
    // return takes off one for index 26. Testing the limit after each letter also keeps a long run
    // of letters from overflowing.
    qint64 value = 0;
    qsizetype letters = 0;
    while (letters < reference.size() && reference[letters] >= u'A' && reference[letters] <= u'Z') {
        value = value * 26 + (reference[letters].unicode() - u'A' + 1);
        if (value > widestColumn) {
            refused = true;
            return std::nullopt;
        }
        ++letters;
    }
    if (letters == 0)
        return std::nullopt;
    return value - 1;
}

QString cellText(const QString& type, const QString& body, const std::vector<QString>& shared)
{
    static const QRegularExpression valuePattern = XmlText::pattern(QStringLiteral("<v>(.*?)</v>"));
    const QRegularExpressionMatch valueMatch = valuePattern.match(body);
    const std::optional<QString> value =
        valueMatch.hasMatch() ? std::optional(XmlText::unescape(valueMatch.captured(1))) : std::nullopt;
    // For type "s" the value is an index into the shared strings. A missing, malformed or
    // out-of-range index gives an empty cell instead of reading outside the list.
    if (type == u"s") {
        bool ok = false;
        const qint64 index = value ? value->toLongLong(&ok) : -1;
        return ok && index >= 0 && index < qint64(shared.size()) ? shared[std::size_t(index)] : QString();
    }
    if (type == u"inlineStr")
        return XmlText::textRuns(body);
    return value.value_or(QString());
}

PromptImport::Row sheetRowOf(const QString& content, const std::vector<QString>& shared)
{
    static const QRegularExpression cellPattern =
        XmlText::pattern(QStringLiteral("<c\\b([^>]*?)(?:/>|>(.*?)</c>)"));
    static const QRegularExpression referenceAttribute = XmlText::attributePattern(QStringLiteral("r"));
    static const QRegularExpression typeAttribute = XmlText::attributePattern(QStringLiteral("t"));
    // Keyed by column because a sheet may leave out empty cells: A1 and C1 alone give a row of
    // three with an empty middle. A column named twice keeps its later cell.
    std::map<qint64, QString> cells;
    qint64 column = 0;
    XmlText::forEachMatch(cellPattern, content, [&](const QRegularExpressionMatch& match) {
        const QString attributes = match.captured(1);
        if (const auto reference = XmlText::attribute(referenceAttribute, attributes)) {
            bool refused = false;
            // A reference without leading capitals leaves column as it was, so the cell lands
            // right after the previous one. A refused reference drops the cell and does not move
            // column either.
            if (const auto referenced = referencedColumn(*reference, refused))
                column = *referenced;
            if (refused)
                return;
        }
        // Cells without a reference can count past the last column on their own, so the limit is
        // tested here too.
        if (column >= widestColumn)
            return;
        const QString type = XmlText::attribute(typeAttribute, attributes).value_or(QString());
        cells[column] = cellText(type, match.captured(2), shared);
        ++column;
    });
    PromptImport::Row row;
    if (cells.empty())
        return row;
    const qint64 width = cells.rbegin()->first + 1;
    row.reserve(width);
    for (qint64 i = 0; i < width; ++i) {
        const auto found = cells.find(i);
        row << (found == cells.end() ? QString() : found->second);
    }
    return row;
}

} // namespace

// The first pass gathers the heading levels in use, the second writes the lines. The smallest
// level becomes "# " and deeper ones "## ", so levels 2, 3 and 4 come out as "# ", "## " and "##
// ".
QString PromptImport::docxMarkdown(const QString& xml)
{
    const std::vector<DocxParagraphs::Paragraph> paragraphs = DocxParagraphs::read(xml);
    std::set<int> levels;
    for (const DocxParagraphs::Paragraph& paragraph : paragraphs) {
        // Blank headings must not count: an empty one at level 1 would otherwise push real
        // headings at level 2 down to "## ".
        if (paragraph.level
            && !TextRules::trimmed(paragraph.text, TextRules::isSpaceTabOrLineFeed).isEmpty())
            levels.insert(*paragraph.level);
    }
    QStringList lines;
    for (const DocxParagraphs::Paragraph& paragraph : paragraphs) {
        const QString heading = paragraph.level ? paragraphHeading(paragraph.text) : QString();
        if (heading.isEmpty()) {
            lines << paragraph.text;
            continue;
        }
        // The set cannot be empty here, since a heading with visible text has put its level there
        // in the first pass.
        lines << (*paragraph.level == *levels.begin() ? QStringLiteral("# ") : QStringLiteral("## "))
                + heading;
    }
    return lines.join(u'\n');
}

std::optional<QString> PromptImport::firstSheet(const QStringList& names)
{
    const QString first = QStringLiteral("xl/worksheets/sheet1.xml");
    if (names.contains(first))
        return first;
    // Without sheet1.xml the smallest name in string order wins, whatever the order of the list;
    // "sheet10.xml" sorts before "sheet2.xml".
    std::optional<QString> chosen;
    for (const QString& name : names) {
        if (name.startsWith(u"xl/worksheets/") && name.endsWith(u".xml") && (!chosen || name < *chosen))
            chosen = name;
    }
    return chosen;
}

std::vector<PromptImport::Row> PromptImport::xlsxRows(const std::optional<QString>& sharedStrings,
                                                      const QString& sheet)
{
    static const QRegularExpression rowPattern =
        XmlText::pattern(QStringLiteral("<row\\b[^>]*>(.*?)</row>"));
    const std::vector<QString> shared = sharedStringsOf(sharedStrings);
    std::vector<Row> rows;
    qint64 cellCount = 0;
    XmlText::forEachMatch(rowPattern, sheet, [&](const QRegularExpressionMatch& match) {
        // Once the count is over the limit it stays there, so later rows are skipped before their
        // cells are parsed.
        if (cellCount > mostSheetCells)
            return;
        Row row = sheetRowOf(match.captured(1), shared);
        cellCount += row.size();
        // The row that crosses the limit is dropped whole. With rows 16384 cells wide, 64 fit
        // exactly and the 65th ends the reading.
        if (cellCount <= mostSheetCells)
            rows.push_back(std::move(row));
    });
    return rows;
}
