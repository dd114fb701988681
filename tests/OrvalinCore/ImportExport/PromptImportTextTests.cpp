/*
 * Checks how plain text is cut into prompts. Blank lines split it into blocks; a short first line
 * can be a title, two lone titles in a row make a group and a name, and other blocks supply the
 * text. A Markdown heading anywhere sends the whole text to the Markdown reader instead.
 */
#include "OrvalinCore/ImportExport/PromptImport.h"

#include "tests/OrvalinCore/ImportExport/ImportCases.h"

#include <gtest/gtest.h>

using namespace ImportCases;

namespace {

// Pasted or file text and the prompts it gives.
using Case = NamedCase<QString, Items>;

// The file name shows in an item only when the text has no title of its own.
Items fromIdeasFile(const QString& text)
{
    return PromptImport::fromText(text, QStringLiteral("ideas.txt"));
}

TEST(PromptImportTextTest, TitlesGroupsAndBlocks)
{
    const Case cases[] = {
        {"empty text", QString(), {}},
        {"blank lines only", QStringLiteral("  \n\t\n\n"), {}},
        {"a lone title is dropped", QStringLiteral("Summarize"), {}},
        {"a title and its next line", QStringLiteral("Fix grammar\nFix the grammar, please."),
         {item("Fix grammar", "Fix the grammar, please.")}},
        {"a title block names the next block",
         QStringLiteral("Summarize:\n\nSummarize this: {{selection}}"),
         {item("Summarize", "Summarize this: {{selection}}")}},
        {"two title blocks make a group", QStringLiteral("Writing\n\nShorten\n\nMake this shorter."),
         {item("Shorten", "Make this shorter.", QStringLiteral("Writing"))}},
        {"a trailing title is dropped", QStringLiteral("Shorten\n\nMake this shorter.\n\nDangling"),
         {item("Shorten", "Make this shorter.")}},
        {"untitled blocks open an item and then join the one before",
         QStringLiteral("Rewrite this text so it reads well today please.\n\nTone\nBe friendly.\n\n"
                        "Keep it short as well.\nAnd kind."),
         {item("Rewrite this text so it", "Rewrite this text so it reads well today please."),
          item("Tone", "Be friendly.\n\nKeep it short as well.\nAnd kind.")}},
        {"a group starts a new item for an untitled block",
         QStringLiteral("A\nfirst.\n\nGroup\n\nSub\n\nNot a title at all."),
         {item("A", "first."), item("Sub", "Not a title at all.", QStringLiteral("Group"))}},
        {"numbering stays and bullets go",
         QStringLiteral("1. Summarize\nSay it briefly.\n\n- Translate\nInto French."),
         {item("1. Summarize", "Say it briefly."), item("Translate", "Into French.")}},
        {"a title of 61 code units is no title",
         QString(61, u'x') + QStringLiteral("\nbody."),
         {item("ideas", QString(61, u'x') + QStringLiteral("\nbody."))}},
    };
    // A lone title waits for the next block; when another lone title follows, the first becomes
    // the group. A group also ends the item before it: without "Group" and "Sub", the block "Not a
    // title at all." would join "A". At 61 code units the line is body text, and with no title
    // left the file name is used.
    expectEachCase(cases, fromIdeasFile);
}

TEST(PromptImportTextTest, TextWithoutTitlesIsOnePromptNamedAfterTheFile)
{
    // Blank lines at both ends go, and the three between the blocks shrink to one.
    const QString text = QStringLiteral("\n\nFirst block.\nStill first.\n\n\n\nSecond block.\n\n");
    const QString joined = QStringLiteral("First block.\nStill first.\n\nSecond block.");
    // Only an extension is cut off, so "Pasted prompts" is used as it stands.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("ideas.txt"), QStringLiteral("ideas")},
        {QStringLiteral("Pasted prompts"), QStringLiteral("Pasted prompts")},
        {QString(), QStringLiteral("Imported prompt")},
    };
    for (const auto& [fileName, name] : cases)
        EXPECT_EQ(PromptImport::fromText(text, fileName), Items{item(name, joined)}) << fileName.toStdString();
}

TEST(PromptImportTextTest, MarkdownHeadingsHandTheTextToTheMarkdownReader)
{
    const Case cases[] = {
        {"a heading in the middle of a paragraph; a board heading without prompts",
         QStringLiteral("Intro.\n## Summarize\nShort please.\n# Empty board"),
         {item("Summarize", "Short please.")}},
        {"markers and boards come through",
         QStringLiteral("# Work\n## Mail\n<!-- orvalin: icon=envelope action=copy_to_clipboard off -->\nDear"),
         {Item{QStringLiteral("Work"), "Mail", "Dear", QStringLiteral("envelope"),
               QStringLiteral("copy_to_clipboard"), false}}},
        {"a hashtag is no heading", QStringLiteral("#hashtag\nbody."), {item("#hashtag", "body.")}},
        {"seven hashes are no heading", QStringLiteral("####### seven\nbody."),
         {item("####### seven", "body.")}},
        {"a heading of blanks only is no heading", QStringLiteral("## \t\nbody."), {item("##", "body.")}},
    };
    // Once the Markdown reader takes over, "Intro." before the first heading is lost and a board
    // without prompts gives nothing. A line that fails as a heading is still an ordinary title, so
    // two hashes followed by blanks end up as the name "##".
    expectEachCase(cases, fromIdeasFile);
}

TEST(PromptImportTextTest, LineEndsAndUnusualSpacesAreNormalised)
{
    const Items expected{item("Shorten", "Make this shorter.", QStringLiteral("Writing"))};
    // U+2028 and U+2029 each end a line, so the pair leaves a blank line just as two line feeds
    // do. A line holding only a no-break space is blank too, and U+FEFF vanishes even inside the
    // text.
    const QString texts[] = {
        QStringLiteral("Writing\r\n\r\nShorten\r\n\r\nMake this shorter."),
        QStringLiteral("Writing\r\rShorten\r\rMake this shorter."),
        QStringLiteral("Writing\u2028\u2029Shorten\n\nMake this shorter."),
        QStringLiteral("\uFEFFWriting\n\u00a0\nShorten\u00a0\n\nMake\uFEFF this shorter.  \t"),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(PromptImport::fromText(text, QString()), expected);
    }
}

} // namespace
