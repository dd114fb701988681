/*
 * Routes an imported file to a reader by its extension, after turning its bytes into text, and
 * holds the naming rules the readers share. Word and Excel files are archives, so their XML
 * entries are taken out first and only those are decoded. Word text then goes through the same
 * fromText as Markdown and plain text, and a sheet goes through the same fromTable as CSV. A step
 * that cannot read its input gives an empty optional, which read passes on.
 */
#include "OrvalinCore/ImportExport/PromptImport.h"

#include "OrvalinCore/ImportExport/ZipArchive.h"
#include "OrvalinCore/Support/TextRules.h"
#include "OrvalinCore/Support/UnicodeText.h"

#include <QStringDecoder>

namespace {

constexpr int longestWordName = 40;
constexpr int wordsInName = 5;

QString trimmedTitle(QStringView text)
{
    return TextRules::trimmed(text, TextRules::isSpaceTabOrLineFeed);
}

std::optional<QString> decodeUtf16(const QByteArray& bytes, QStringConverter::Encoding encoding)
{
    // UTF-16 units are two bytes each, so an odd count means a cut or damaged file.
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    // Stateless makes an incomplete sequence at the end an error instead of keeping it for a next
    // call.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes.mid(2));
    // Qt's UTF-16 decoder passes unpaired surrogates through; an import must not.
    if (decoder.hasError() || !UnicodeText::isWellFormed(text))
        return std::nullopt;
    return text;
}

using Items = std::vector<PromptImport::Item>;

std::optional<QString> decodedEntry(const QString& name, const QByteArray& archive)
{
    const auto bytes = ZipArchive::file(name, archive);
    return bytes ? PromptImport::decode(*bytes) : std::nullopt;
}

std::optional<Items> fromWord(const QByteArray& data, const QString& fileName)
{
    const auto xml = decodedEntry(QStringLiteral("word/document.xml"), data);
    if (!xml)
        return std::nullopt;
    return PromptImport::fromText(PromptImport::docxMarkdown(*xml), fileName);
}

std::optional<Items> fromWorkbook(const QByteArray& data)
{
    // Each step runs only if the one before gave something, so the single test of `sheet` covers
    // all three, and `names` is known to be set below it.
    const auto names = ZipArchive::names(data);
    const auto sheetName = names ? PromptImport::firstSheet(*names) : std::nullopt;
    const auto sheet = sheetName ? decodedEntry(*sheetName, data) : std::nullopt;
    if (!sheet)
        return std::nullopt;
    const QString sharedName = QStringLiteral("xl/sharedStrings.xml");
    std::optional<QString> shared;
    // A workbook may do without shared strings. If the entry is there but cannot be read, the
    // import is refused, because cells refer to it for their text.
    if (names->contains(sharedName)) {
        shared = decodedEntry(sharedName, data);
        if (!shared)
            return std::nullopt;
    }
    return PromptImport::fromTable(PromptImport::xlsxRows(shared, *sheet));
}

} // namespace

const QString PromptImport::unnamedPrompt = QStringLiteral("Imported prompt");

const QStringList& PromptImport::fileExtensions()
{
    static const QStringList list{"md", "markdown", "txt", "text", "csv", "tsv", "json", "docx", "xlsx"};
    return list;
}

const QStringList& PromptImport::nameKeys()
{
    static const QStringList list{"name", "title", "label", "prompt name", "snippet name",
                                  "abbreviation", "shortcut", "trigger", "keyword"};
    return list;
}

const QStringList& PromptImport::templateKeys()
{
    static const QStringList list{"prompt", "instruction", "instructions", "template",
                                  "text", "content", "body", "snippet", "message", "expansion",
                                  "phrase"};
    return list;
}

const QStringList& PromptImport::groupKeys()
{
    static const QStringList list{"group", "category", "folder", "collection", "section",
                                  "board", "tag", "tags", "type", "use"};
    return list;
}

const QStringList& PromptImport::containerKeys()
{
    static const QStringList list{"prompts", "snippets", "items", "data", "entries", "list",
                                  "children", "results", "records"};
    return list;
}

std::optional<QString> PromptImport::decode(const QByteArray& bytes)
{
    // The marks are tested first, since a file that has one is never retried in another encoding:
    // a damaged UTF-16 file gives no text.
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(bytes, QStringConverter::Utf16BE);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(bytes, QStringConverter::Utf16LE);
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    // Latin 1 gives every byte a character, so this cannot fail. A lone byte E9, which is invalid
    // UTF-8, becomes "é".
    return QString::fromLatin1(body);
}

QString PromptImport::cleanTitle(QStringView line)
{
    QString title = trimmedTitle(line);
    // Each marker is two units long, hence the 2 below. Only one is removed: "- * Name:" becomes
    // "* Name".
    for (const char16_t* bullet : {u"- ", u"* ", u"\u2022 "}) {
        if (title.startsWith(QStringView(bullet))) {
            title = trimmedTitle(QStringView(title).mid(2));
            break;
        }
    }
    if (title.endsWith(u':'))
        title = trimmedTitle(QStringView(title).chopped(1));
    return title;
}

QString PromptImport::nameFromWords(QStringView text)
{
    const QString title = cleanTitle(text);
    QStringList words;
    // Splitting at spaces and then tabs, without the empty pieces, turns runs of blanks into
    // single spaces when the words are joined again.
    for (const QStringView word : QStringView(title).tokenize(u' ')) {
        for (const QStringView piece : word.tokenize(u'\t')) {
            if (!piece.isEmpty())
                words << piece.toString();
        }
    }
    QString name;
    for (qsizetype i = 0; i < words.size() && i < wordsInName; ++i) {
        // The first word is taken whole, even if it is longer than the limit, so that a long word
        // still gives a name.
        if (i == 0) {
            name = words[i];
            continue;
        }
        // The 1 is the joining space. Words of 20, 15 and 10 units give 20 + 1 + 15 = 36, and the
        // third would make 47, so the name stops at two words.
        if (name.size() + 1 + words[i].size() > longestWordName)
            break;
        name += u' ' + words[i];
    }
    // Only the end is stripped: "Hello, world!" becomes "Hello, world". A text of nothing but such
    // marks ends up empty and gets the fallback name.
    while (!name.isEmpty() && QStringView(u".,;:!?").contains(name.back()))
        name.chop(1);
    return TextRules::hasVisibleCharacter(name) ? name : unnamedPrompt;
}

std::vector<PromptImport::Item> PromptImport::withVisibleNames(std::vector<Item> items)
{
    for (Item& item : items) {
        if (!TextRules::hasVisibleCharacter(item.name))
            item.name = nameFromWords(TextRules::firstLine(item.templateText));
        // Leaves the group absent instead of empty, so later code has a single form of "no group"
        // to handle.
        if (item.group && !TextRules::hasVisibleCharacter(*item.group))
            item.group.reset();
    }
    return items;
}

std::optional<std::vector<PromptImport::Item>> PromptImport::read(const QByteArray& data,
                                                                  const QString& fileName)
{
    // The last dot counts, so "notes.v2.MD" is read as "md". A name without a dot is refused, and
    // the size is checked before anything is decoded or unpacked.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0 || data.size() > maximumFileSize)
        return std::nullopt;
    const QString extension = fileName.mid(dot + 1).toLower();
    if (extension == u"docx")
        return fromWord(data, fileName);
    if (extension == u"xlsx")
        return fromWorkbook(data);
    // Tested before decoding, because decode accepts nearly any bytes as Latin 1 and would turn a
    // foreign binary file into prompts.
    if (!fileExtensions().contains(extension))
        return std::nullopt;
    const auto text = decode(data);
    if (!text)
        return std::nullopt;
    if (extension == u"csv" || extension == u"tsv")
        return fromTable(parseCSV(*text));
    if (extension == u"json")
        return fromJSON(*text);
    // What remains of the accepted extensions is md, markdown, txt and text.
    return fromText(*text, fileName);
}
