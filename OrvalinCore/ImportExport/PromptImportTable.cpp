// The CSV, TSV and spreadsheet-row reader of PromptImport.
#include "OrvalinCore/ImportExport/PromptImport.h"

#include "OrvalinCore/Support/TextRules.h"

namespace {

// Judges by the first line alone, counting quoted characters too. Tabs must outnumber both others
// and semicolons must outnumber commas, so a tie such as "a;b,c" goes to the comma.
QChar delimiterOf(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    const QStringView firstLine = text.left(end);
    const qsizetype commas = firstLine.count(u',');
    const qsizetype semicolons = firstLine.count(u';');
    const qsizetype tabs = firstLine.count(u'\t');
    if (tabs > commas && tabs > semicolons)
        return u'\t';
    if (semicolons > commas)
        return u';';
    return u',';
}

// The order of the keys is the order of preference: an earlier key wins even when its column
// stands further right.
std::optional<qsizetype> column(const PromptImport::Row& header, const QStringList& keys)
{
    for (const QString& key : keys) {
        const qsizetype index = header.indexOf(key);
        if (index >= 0)
            return index;
    }
    return std::nullopt;
}

QString cell(const PromptImport::Row& row, std::optional<qsizetype> index)
{
    // Rows may be shorter than the header, so a missing cell reads as empty, just like a column
    // the table does not have.
    if (!index || *index >= row.size())
        return {};
    QString text = row[*index];
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

bool isEmptyRow(const PromptImport::Row& row)
{
    for (const QString& text : row) {
        if (!text.isEmpty())
            return false;
    }
    return true;
}

// Positions within a row, absent where the table has no such column. With hasHeader set, fromTable
// leaves out the first row.
struct Columns {
    std::optional<qsizetype> name;
    std::optional<qsizetype> templateText;
    std::optional<qsizetype> group;
    bool hasHeader = false;
};

// Needs at least one row. Only a known template heading makes the first row a header; a name or
// group heading alone does not. The keys are compared with lower-cased text.
Columns columnsOf(const std::vector<PromptImport::Row>& rows)
{
    PromptImport::Row header = rows.front();
    for (QString& text : header)
        text = text.toLower();
    if (const auto templateColumn = column(header, PromptImport::templateKeys())) {
        return {column(header, PromptImport::nameKeys()), templateColumn,
                column(header, PromptImport::groupKeys()), true};
    }
    // Without a header, one row of two cells is enough to read the table as name and template.
    // Otherwise the single column is the template.
    for (const PromptImport::Row& row : rows) {
        if (row.size() >= 2)
            return {0, 1, std::nullopt, false};
    }
    return {std::nullopt, 0, std::nullopt, false};
}

} // namespace

// A quote switches inQuotes, and while it is set, delimiters and line ends are plain text. A
// doubled quote inside stands for one: "a ""b""" in quotes gives a "b".
std::vector<PromptImport::Row> PromptImport::parseCSV(const QString& input)
{
    const QStringView text = input.startsWith(QChar(0xFEFF)) ? QStringView(input).mid(1)
                                                              : QStringView(input);
    const QChar delimiter = delimiterOf(text);
    std::vector<Row> rows;
    Row row;
    QString current;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool crLf = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if (inQuotes) {
            // Skips only the carriage return; the line feed after it is added on the next turn, so
            // a quoted line end is stored as one line feed.
            if (crLf)
                continue;
            if (c == u'\r') {
                current += u'\n';
            } else if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                current += u'"';
                ++i;
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                current += c;
            }
            continue;
        }
        if (c == u'"') {
            inQuotes = true;
        } else if (c == delimiter) {
            row << std::exchange(current, {});
        } else if (c == u'\n' || c == u'\r') {
            if (crLf)
                ++i;
            row << std::exchange(current, {});
            rows.push_back(std::exchange(row, {}));
        } else {
            current += c;
        }
    }
    // Saves a last row that has no line end. After a closing line end both are empty and no extra
    // row appears, while "a," still gets its empty second cell.
    if (!current.isEmpty() || !row.isEmpty()) {
        row << current;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<PromptImport::Item> PromptImport::fromTable(const std::vector<Row>& input)
{
    // Trimming and dropping empty rows comes before columnsOf, so blank rows above a header do not
    // hide it.
    std::vector<Row> rows;
    for (Row row : input) {
        for (QString& text : row)
            text = TextRules::trimmed(text, TextRules::isSpaceTabOrLineFeed);
        if (!isEmptyRow(row))
            rows.push_back(std::move(row));
    }
    if (rows.empty())
        return {};

    const Columns columns = columnsOf(rows);
    std::vector<Item> items;
    for (std::size_t i = columns.hasHeader ? 1 : 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const QString text = cell(row, columns.templateText);
        if (text.isEmpty())
            continue;
        QString name = cell(row, columns.name);
        const QString group = cell(row, columns.group);
        if (name.isEmpty())
            name = nameFromWords(TextRules::firstLine(text));
        items.push_back({group.isEmpty() ? std::nullopt : std::optional(group), name, text});
    }
    return withVisibleNames(std::move(items));
}
