// The Word and Excel readers of PromptImport.
#include "OrvalinCore/Storage/PromptImport.h"

#include "OrvalinCore/Support/TextRules.h"
#include "OrvalinCore/Storage/XmlText.h"

#include <map>
#include <set>

namespace {

// Column XFD, the widest a spreadsheet gets; a reference beyond it drops its cell.
constexpr qint64 widestColumn = 16384;
// Rows are padded to their widest column, so a hostile sheet could ask for far
// more cells than it holds; rows past this many cells in all are not read.
constexpr qint64 mostSheetCells = 1024 * 1024;

// One Word paragraph; level is 1 to 9 for a heading and absent for ordinary text.
struct Paragraph {
    std::optional<int> level;
    QString text;
};

// One tag of the document XML. For <w:pStyle w:val="Title"/> the name is "w:pStyle" and rest holds
// everything after it up to the ">", the closing slash included.
struct Tag {
    bool closing = false;
    bool selfClosing = false;
    QString name;
    QString rest;
};

// Reads a plain decimal number from 0 to largest. At most three digits are taken, so the sum stays
// below 1000 and cannot overflow; a sign, a space or an empty text gives nothing.
std::optional<int> digitsValue(QStringView text, int largest)
{
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > largest)
        return std::nullopt;
    return value;
}

const QRegularExpression& valueAttribute()
{
    static const QRegularExpression pattern = XmlText::attributePattern(QStringLiteral("w:val"));
    return pattern;
}

// Takes the heading level from a style name, ignoring case and spaces: "Heading 2" becomes
// "heading2" and gives 2, and "Title" gives 1. "Heading 0", "Heading 10" and "HeadingChar" give
// nothing.
std::optional<int> styleLevel(const QString& tagRest)
{
    const auto value = XmlText::attribute(valueAttribute(), tagRest);
    if (!value)
        return std::nullopt;
    const QString style = value->toLower().remove(u' ');
    if (style == u"title")
        return 1;
    if (!style.startsWith(u"heading"))
        return std::nullopt;
    const auto number = digitsValue(QStringView(style).mid(7), 9);
    if (!number || *number < 1)
        return std::nullopt;
    return number;
}

std::optional<int> outlineLevel(const QString& tagRest)
{
    const auto value = XmlText::attribute(valueAttribute(), tagRest);
    if (!value)
        return std::nullopt;
    // Outline levels count from zero: 0 to 8 become 1 to 9, and a value of 9 gives no level.
    const auto number = digitsValue(*value, 8);
    if (!number)
        return std::nullopt;
    return *number + 1;
}

// Walks through the w: tags in order and builds paragraphs from the text between them. The flags
// remember which element the walk is inside, so no XML tree is needed. read moves the result out,
// so an object serves for one document.
class DocxParagraphs {
public:
    std::vector<Paragraph> read(const QString& xml)
    {
        static const QRegularExpression tagPattern =
            XmlText::pattern(QStringLiteral("<(/?)(w:[A-Za-z]+)([^>]*)>"));
        qsizetype previousEnd = 0;
        XmlText::forEachMatch(tagPattern, xml, [&](const QRegularExpressionMatch& match) {
            // The text before this tag belongs to the state the earlier tags left, so it is added
            // before take changes that state.
            if (m_inText)
                m_current.text += XmlText::unescape(xml.mid(previousEnd, match.capturedStart() - previousEnd));
            // Moves on for every tag, also outside w:t; otherwise the next text would include the
            // markup skipped before it.
            previousEnd = match.capturedEnd();
            Tag tag{match.capturedView(1) == u"/", false, match.captured(2), match.captured(3)};
            tag.selfClosing = tag.rest.endsWith(u'/');
            take(tag);
        });
        return std::move(m_paragraphs);
    }

private:
    void take(const Tag& tag)
    {
        const bool opens = !tag.closing && !tag.selfClosing;
        if (tag.name == u"w:t") {
            m_inText = opens;
        } else if (tag.name == u"w:tabs") {
            m_inTabStops = opens;
        } else if (tag.name == u"w:tab") {
            // A w:tab inside w:tabs defines a tab stop in the paragraph's settings and is not a
            // tab character in the text.
            if (!tag.closing && !m_inTabStops)
                m_current.text += u'\t';
        } else if (tag.name == u"w:br" || tag.name == u"w:cr") {
            if (!tag.closing)
                m_current.text += u'\n';
        } else if (tag.name == u"w:pStyle") {
            // A style that names a heading sets the level even over an outline level read before
            // it; a style that names none leaves the level as it is.
            if (const auto level = styleLevel(tag.rest))
                m_current.level = level;
        } else if (tag.name == u"w:outlineLvl") {
            // The outline level counts only where no heading style has set one.
            if (!m_current.level)
                m_current.level = outlineLevel(tag.rest);
        } else if (tag.name == u"w:p") {
            // Both </w:p> and the empty <w:p/> end a paragraph, so blank paragraphs are kept as
            // blank lines.
            if (!opens) {
                m_paragraphs.push_back(std::move(m_current));
                m_inText = false;
            }
            m_current = {};
        }
    }

    std::vector<Paragraph> m_paragraphs;
    Paragraph m_current;
    bool m_inText = false;
    bool m_inTabStops = false;
};

// A Markdown heading must fit on one line, so line breaks within it become spaces.
QString headingText(QString text)
{
    text.replace(u'\n', u' ');
    return TextRules::trimmed(text, TextRules::isSpaceTabOrLineFeed);
}

// Lists the workbook's shared strings in file order, since cells refer to them by position.
std::vector<QString> sharedStringsOf(const std::optional<QString>& xml)
{
    std::vector<QString> strings;
    if (!xml)
        return strings;
    static const QRegularExpression phonetic = XmlText::pattern(QStringLiteral("<rPh\\b.*?</rPh>"));
    static const QRegularExpression item = XmlText::pattern(QStringLiteral("<si>(.*?)</si>|<si/>"));
    QString text = *xml;
    // Phonetic runs hold text elements of their own, which would otherwise be mixed into the
    // string they annotate.
    text.remove(phonetic);
    XmlText::forEachMatch(item, text, [&](const QRegularExpressionMatch& match) {
        // An empty <si/> has no first group but still takes a place; skipping it would shift every
        // later index.
        strings.push_back(match.capturedStart(1) < 0 ? QString() : XmlText::textRuns(match.captured(1)));
    });
    return strings;
}

// The column of a reference such as "AA7" (26), absent without leading capitals;
// past the widest column it is refused.
std::optional<qint64> referencedColumn(const QString& reference, bool& refused)
{
    qint64 value = 0;
    qsizetype letters = 0;
    while (letters < reference.size() && reference[letters] >= u'A' && reference[letters] <= u'Z') {
        // Letters are digits in base 26 that run from 1 to 26. "XFD" gives 24, then 24 * 26 + 6 =
        // 630, then 630 * 26 + 4 = 16384, so column 16383 counted from zero; "XFE" is refused.
        // Checking at each letter keeps a long run from overflowing.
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

// Type "s" holds an index into the shared strings, and a missing, malformed or out-of-range index
// gives an empty text. Type "inlineStr" holds its text in the cell itself. Other types give the
// stored value as written, or an empty text when there is none.
QString cellText(const QString& type, const QString& body, const std::vector<QString>& shared)
{
    static const QRegularExpression valuePattern = XmlText::pattern(QStringLiteral("<v>(.*?)</v>"));
    const QRegularExpressionMatch valueMatch = valuePattern.match(body);
    const std::optional<QString> value =
        valueMatch.hasMatch() ? std::optional(XmlText::unescape(valueMatch.captured(1))) : std::nullopt;
    if (type == u"s") {
        bool ok = false;
        const qint64 index = value ? value->toLongLong(&ok) : -1;
        return ok && index >= 0 && index < qint64(shared.size()) ? shared[std::size_t(index)] : QString();
    }
    if (type == u"inlineStr")
        return XmlText::textRuns(body);
    return value.value_or(QString());
}

// Places the cells of one row by column and fills the gaps with empty texts. A cell without a
// usable reference takes the next column: after "C5" (2) comes 3, and the row is then four wide
// with two empty cells in front. When two cells name one column, the later wins.
PromptImport::Row rowOf(const QString& content, const std::vector<QString>& shared)
{
    static const QRegularExpression cellPattern =
        XmlText::pattern(QStringLiteral("<c\\b([^>]*?)(?:/>|>(.*?)</c>)"));
    static const QRegularExpression referenceAttribute = XmlText::attributePattern(QStringLiteral("r"));
    static const QRegularExpression typeAttribute = XmlText::attributePattern(QStringLiteral("t"));
    std::map<qint64, QString> cells;
    qint64 column = 0;
    XmlText::forEachMatch(cellPattern, content, [&](const QRegularExpressionMatch& match) {
        const QString attributes = match.captured(1);
        if (const auto reference = XmlText::attribute(referenceAttribute, attributes)) {
            bool refused = false;
            if (const auto referenced = referencedColumn(*reference, refused))
                column = *referenced;
            if (refused)
                return;
        }
        // A cell without a reference that follows one in the last column would land on 16384, so
        // it is dropped as well.
        if (column >= widestColumn)
            return;
        const QString type = XmlText::attribute(typeAttribute, attributes).value_or(QString());
        cells[column] = cellText(type, match.captured(2), shared);
        ++column;
    });
    PromptImport::Row row;
    if (cells.empty())
        return row;
    // The map is sorted, so its last key is the rightmost filled column.
    const qint64 width = cells.rbegin()->first + 1;
    row.reserve(width);
    for (qint64 i = 0; i < width; ++i) {
        const auto found = cells.find(i);
        row << (found == cells.end() ? QString() : found->second);
    }
    return row;
}

} // namespace

// Turns paragraphs into lines, with two heading depths at most. The first pass collects the levels
// in use and the second writes them: with levels 2, 3 and 4, level 2 gets "# " and the others "##
// ".
QString PromptImport::docxMarkdown(const QString& xml)
{
    const std::vector<Paragraph> paragraphs = DocxParagraphs().read(xml);
    std::set<int> levels;
    for (const Paragraph& paragraph : paragraphs) {
        if (paragraph.level
            && !TextRules::trimmed(paragraph.text, TextRules::isSpaceTabOrLineFeed).isEmpty())
            levels.insert(*paragraph.level);
    }
    QStringList lines;
    for (const Paragraph& paragraph : paragraphs) {
        const QString heading = paragraph.level ? headingText(paragraph.text) : QString();
        // A heading with only blank text is written as an ordinary line.
        if (heading.isEmpty()) {
            lines << paragraph.text;
            continue;
        }
        // A heading that is not blank had its level put in the set by the first pass, so begin()
        // always has an element here.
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
    std::optional<QString> chosen;
    for (const QString& name : names) {
        // Names are compared as plain strings, so "sheet10.xml" comes before "sheet2.xml". The
        // ending test keeps out the ".rels" files below the same folder.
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
        if (cellCount > mostSheetCells)
            return;
        Row row = rowOf(match.captured(1), shared);
        // Counts the padded width, not the cells present. 64 rows of 16384 cells reach 1048576
        // exactly and are kept; the row that goes past it is dropped, and the count stays above
        // the limit, so later rows are skipped unread.
        cellCount += row.size();
        if (cellCount <= mostSheetCells)
            rows.push_back(std::move(row));
    });
    return rows;
}
