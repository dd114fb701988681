// The plain-text and Markdown reader of PromptImport.
#include "OrvalinCore/ImportExport/PromptImport.h"

#include "OrvalinCore/ImportExport/PromptMarkdown.h"
#include "OrvalinCore/Support/TextRules.h"

namespace {

constexpr int longestTitle = 60;

using Block = QStringList;

// Line and paragraph separators become line feeds so that splitting sees them, and no-break spaces
// become plain ones so that the space-or-tab tests do.
QString normalised(QString text)
{
    text = TextRules::unifiedLineEnds(std::move(text));
    text.replace(QChar(0x2028), u'\n');
    text.replace(QChar(0x2029), u'\n');
    text.remove(QChar(0xFEFF));
    text.replace(QChar(0x00A0), u' ');
    return text;
}

// Takes one to six "#"s, then a space or tab, then visible text. "#tag" and a bare "##" fail, so
// they do not turn a plain text into Markdown.
bool isMarkdownHeading(QStringView line)
{
    qsizetype hashes = 0;
    while (hashes < line.size() && line[hashes] == u'#')
        ++hashes;
    if (hashes < 1 || hashes > 6 || hashes == line.size() || !TextRules::isSpaceOrTab(line[hashes]))
        return false;
    return !TextRules::isBlank(line.mid(hashes));
}

// Judges the cleaned title, not the raw line. A long line, one holding "{{" or one ending in
// sentence punctuation is taken as prompt text; the emptiness test must stay first because back()
// needs a character.
bool isTitle(QStringView line)
{
    const QString title = PromptImport::cleanTitle(line);
    if (title.isEmpty() || title.size() > longestTitle || title.contains(u"{{"))
        return false;
    return !QStringView(u".?!,;").contains(title.back());
}

// A block is a run of lines that are not blank. None is ever stored empty, which lets the callers
// use first() without a test.
std::vector<Block> blocksOf(const QStringList& lines)
{
    std::vector<Block> blocks;
    Block current;
    for (const QString& line : lines) {
        if (!TextRules::isBlank(line)) {
            current << line;
            continue;
        }
        if (!current.isEmpty())
            blocks.push_back(std::exchange(current, {}));
    }
    if (!current.isEmpty())
        blocks.push_back(std::move(current));
    return blocks;
}

PromptImport::Item itemOf(std::optional<QString> group, QString name, QString text)
{
    return PromptImport::Item{std::move(group), std::move(name), std::move(text)};
}

std::vector<PromptImport::Item> fromMarkdown(const QString& text, const QString& fileName)
{
    std::vector<PromptImport::Item> items;
    for (const PromptMarkdown::Board& board : PromptMarkdown::read(text, fileName)) {
        for (const PromptMarkdown::Prompt& prompt : board.prompts) {
            items.push_back({board.name, prompt.name, prompt.templateText, prompt.icon,
                             prompt.action, prompt.isEnabled});
        }
    }
    return items;
}

std::vector<PromptImport::Item> wholeText(const std::vector<Block>& blocks, const QString& fileName)
{
    // Blocks are joined by one blank line, so wider gaps in the source shrink to one.
    QStringList joined;
    for (const Block& block : blocks)
        joined << block.join(u'\n');
    return {itemOf(std::nullopt, PromptMarkdown::promptName(fileName),
                   joined.join(QStringLiteral("\n\n")))};
}

// Walks the blocks with a current group. "Work", a blank line, then "Reply" with "Write an
// answer." under it gives the prompt "Reply" in group "Work".
std::vector<PromptImport::Item> titledBlocks(const std::vector<Block>& blocks)
{
    std::vector<PromptImport::Item> items;
    std::optional<QString> group;
    bool startsNew = true;
    std::size_t i = 0;
    while (i < blocks.size()) {
        const Block& block = blocks[i];
        const bool titled = isTitle(block.first());
        if (titled && block.size() == 1) {
            // A lone title at the very end has no text to go with it and is dropped; this test
            // also guards the look at the next block.
            if (i + 1 == blocks.size())
                break;
            // A lone title followed by a block that starts with a title names a group. Followed by
            // ordinary text, it names that text, and both blocks are used up.
            if (isTitle(blocks[i + 1].first())) {
                group = PromptImport::cleanTitle(block.first());
                startsNew = true;
                i += 1;
                continue;
            }
            items.push_back(itemOf(group, PromptImport::cleanTitle(block.first()),
                                   blocks[i + 1].join(u'\n')));
            startsNew = false;
            i += 2;
            continue;
        }
        if (titled) {
            items.push_back(itemOf(group, PromptImport::cleanTitle(block.first()),
                                   block.mid(1).join(u'\n')));
        } else if (startsNew || items.empty()) {
            // Untitled text at the start or right after a group title begins a prompt of its own,
            // named from its first line.
            items.push_back(itemOf(group, PromptImport::nameFromWords(block.first()),
                                   block.join(u'\n')));
        } else {
            // Other untitled blocks continue the previous prompt, with the blank line between them
            // restored.
            items.back().templateText += QStringLiteral("\n\n") + block.join(u'\n');
        }
        startsNew = false;
        i += 1;
    }
    return items;
}

} // namespace

// Tries the most explicit form first: one Markdown heading anywhere sends the whole text to the
// Markdown reader, else one title among the block openings is enough for titled blocks, else
// everything becomes one prompt named after the file. Blank input gives no items.
std::vector<PromptImport::Item> PromptImport::fromText(const QString& text, const QString& fileName)
{
    const QString normal = normalised(text);
    QStringList lines = normal.split(u'\n');
    for (QString& line : lines)
        line = TextRules::trimmedEnd(line, TextRules::isSpaceOrTab);

    for (const QString& line : lines) {
        if (isMarkdownHeading(line))
            return withVisibleNames(fromMarkdown(normal, fileName));
    }
    const std::vector<Block> blocks = blocksOf(lines);
    if (blocks.empty())
        return {};
    for (const Block& block : blocks) {
        if (isTitle(block.first()))
            return withVisibleNames(titledBlocks(blocks));
    }
    return withVisibleNames(wholeText(blocks, fileName));
}
