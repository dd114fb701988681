#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Reads other tools' prompt lists (Markdown and plain text, CSV and TSV tables,
// JSON, Word and Excel files) into a flat list of items. It only reads: turning
// items into boards and vanels is the repository's import. Nothing here reports
// a message; an absent result means the file is not one these readers can read.
class PromptImport {
public:
    struct Item {
        std::optional<QString> group;
        QString name;
        QString templateText;
        std::optional<QString> icon;
        std::optional<QString> action;
        bool isEnabled = true;

        bool operator==(const Item&) const = default;
    };

    using Row = QStringList;

    // A file larger than this is not read at all: an import is held whole in memory.
    static constexpr qsizetype maximumFileSize = 64 * 1024 * 1024;

    static const QStringList& fileExtensions();
    // The name of a prompt that nothing names.
    static const QString unnamedPrompt;

    // Header cells and JSON keys are lower-cased and compared with these; within a
    // list, an earlier key wins over a later one wherever they stand in the source.
    static const QStringList& nameKeys();
    static const QStringList& templateKeys();
    static const QStringList& groupKeys();
    static const QStringList& containerKeys();

    // Picks the reader by the file name's extension.
    static std::optional<std::vector<Item>> read(const QByteArray& data, const QString& fileName);

    static std::vector<Item> fromText(const QString& text, const QString& fileName);
    static std::vector<Row> parseCSV(const QString& text);
    static std::vector<Item> fromTable(const std::vector<Row>& rows);
    static std::vector<Item> fromJSON(const QString& text);
    static QString docxMarkdown(const QString& xml);
    static std::optional<QString> firstSheet(const QStringList& names);
    static std::vector<Row> xlsxRows(const std::optional<QString>& sharedStrings, const QString& sheet);

    // UTF-16 with a byte-order mark, else UTF-8 (a leading BOM dropped), else ISO Latin 1.
    static std::optional<QString> decode(const QByteArray& bytes);
    static QString cleanTitle(QStringView line);
    // A short name from the first words of a text, "Imported prompt" when none is left.
    static QString nameFromWords(QStringView text);
    // Every item named so that its name shows: a name of only blanks, control
    // or format characters gives way to one from the item's first words, and
    // such a group name to none.
    static std::vector<Item> withVisibleNames(std::vector<Item> items);
};
