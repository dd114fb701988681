/*
 * Checks that PromptMarkdown can write boards of prompts as a Markdown document and read them
 * back. Boards become # headings and prompts ## headings, an HTML comment below a heading carries
 * icon, action and the off state, and a template that would be misread goes inside a tilde fence.
 * Some tests compare the written text, some feed hand-made documents to read, and the round-trip
 * tests pass the output of write straight to read, so a change to one side usually needs the
 * matching change to the other.
 */
#include "OrvalinCore/ImportExport/PromptMarkdown.h"

#include "tests/OrvalinCore/ImportExport/ImportPrinters.h"

#include <gtest/gtest.h>

namespace {

using MarkdownBoard = PromptMarkdown::Board;
using Prompt = PromptMarkdown::Prompt;

// Leaves icon and action unset and the prompt enabled, so it is written without a marker line.
Prompt prompt(const QString& name, const QString& text)
{
    return Prompt{name, text};
}

TEST(PromptMarkdownTest, WritesHeadingsMarkersAndFences)
{
    Prompt tagged{QStringLiteral("Translate"), QStringLiteral("Into French: {{selection}}"),
                  QStringLiteral("globe"), QStringLiteral("replace_selection"), false};
    // An empty template drops its prompt, and a board left with none, here Nothing, is dropped
    // too. A board without a name is written as Prompts. In a name each line break character
    // becomes its own space, so CR LF gives two. The text # Title is fenced because it would read
    // back as a heading.
    const std::vector<MarkdownBoard> boards{
        MarkdownBoard{QStringLiteral("Writing"), {tagged, prompt(QStringLiteral("Empty"), QString())}},
        MarkdownBoard{std::nullopt, {prompt(QStringLiteral("Two\r\nlines"), QStringLiteral("# Title"))}},
        MarkdownBoard{QStringLiteral("Nothing"), {prompt(QStringLiteral("Empty"), QString())}},
        MarkdownBoard{QStringLiteral("Hidden"), {Prompt{QStringLiteral("Quiet"), QStringLiteral("Hush"),
                                                std::nullopt, std::nullopt, false}}},
    };
    EXPECT_EQ(PromptMarkdown::write(boards),
              QStringLiteral("# Writing\n"
                             "\n## Translate\n"
                             "<!-- orvalin: icon=globe action=replace_selection off -->\n"
                             "\nInto French: {{selection}}\n"
                             "\n# Prompts\n"
                             "\n## Two  lines\n"
                             "\n~~~\n# Title\n~~~\n"
                             "\n# Hidden\n"
                             "\n## Quiet\n"
                             "<!-- orvalin: off -->\n"
                             "\nHush\n"));
}

TEST(PromptMarkdownTest, FencesOnlyTemplatesThatWouldNotReadBack)
{
    // A fence is added where the reader would take part of the body for structure or trim it away.
    // It has at least three tildes and one more than the longest run that starts a line: ~~~~ b
    // has four, so the fence gets five, while six tildes in mid-line need no fence.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Plain text\nand more"), QStringLiteral("Plain text\nand more")},
        {QStringLiteral("\tIndented with a tab\n\t# hash after a tab"),
         QStringLiteral("~~~\n\tIndented with a tab\n\t# hash after a tab\n~~~")},
        {QStringLiteral("\nstarts with a break"), QStringLiteral("~~~\n\nstarts with a break\n~~~")},
        {QStringLiteral("ends with a space "), QStringLiteral("~~~\nends with a space \n~~~")},
        {QStringLiteral("a\n   ```code"), QStringLiteral("~~~\na\n   ```code\n~~~")},
        {QStringLiteral("a\n<!-- note -->"), QStringLiteral("~~~\na\n<!-- note -->\n~~~")},
        {QStringLiteral("a\n~~~~ b"), QStringLiteral("~~~~~\na\n~~~~ b\n~~~~~")},
        {QStringLiteral("a ~~~~~~ b"), QStringLiteral("a ~~~~~~ b")},
    };
    for (const auto& [text, body] : cases) {
        SCOPED_TRACE(text.toStdString());
        const QString written = PromptMarkdown::write({MarkdownBoard{QStringLiteral("B"), {prompt("P", text)}}});
        EXPECT_EQ(written, QStringLiteral("# B\n\n## P\n\n") + body + u'\n');
    }
}

TEST(PromptMarkdownTest, AwkwardTemplatesReadBackUnchanged)
{
    // The whitespace-only templates must survive although read drops a heading that has just blank
    // lines below it; the fence tells the two apart.
    const QString templates[] = {
        QStringLiteral("Summarize {{selection}}"),
        QStringLiteral("```python\nprint('hi')\n```"),
        QStringLiteral("~~~\ninside a tilde fence\n~~~"),
        QStringLiteral("Before\n~~~~~~~~\nafter"),
        QStringLiteral("\n\n  leading and trailing blank lines  \n\n"),
        QStringLiteral("<!-- orvalin: icon=bolt off -->\nlooks like a marker"),
        QStringLiteral("text\n<!-- a comment -->\n## not a heading\n# nor this"),
        QStringLiteral("line one\n\n\n\nafter three blank lines"),
        QStringLiteral("   "),
        QStringLiteral("\n"),
        QStringLiteral("  ## indented heading"),
        QStringLiteral("####### seven"),
        QStringLiteral("Trailing tab\t"),
    };
    std::vector<MarkdownBoard> boards{MarkdownBoard{QStringLiteral("Awkward"), {}},
                              MarkdownBoard{QStringLiteral("Second board"), {}}};
    // Numbers start at 1. Every third prompt gets an icon, every fourth an action and every fifth
    // is disabled, so number 12 has both attributes and number 1 needs no marker. Odd numbers go
    // to the second board and even ones to the first; a board left empty would not be written and
    // the comparison would fail.
    int index = 0;
    for (const QString& text : templates) {
        Prompt p = prompt(QStringLiteral("Prompt %1").arg(++index), text);
        if (index % 3 == 0)
            p.icon = QStringLiteral("sparkles");
        if (index % 4 == 0)
            p.action = QStringLiteral("copy_to_clipboard");
        p.isEnabled = index % 5 != 0;
        boards[index % 2].prompts.push_back(p);
    }
    const QString written = PromptMarkdown::write(boards);
    EXPECT_EQ(PromptMarkdown::read(written, QStringLiteral("export.md")), boards) << written.toStdString();
}

TEST(PromptMarkdownTest, ReadingChangesOnlyWhatCannotBeWritten)
{
    // The losses come from the format: CR LF and a lone CR become a line feed, an icon ends at its
    // first space because marker entries are separated by spaces, and a name is trimmed and put on
    // one line. The word dropped is just a template text; that prompt is kept.
    const std::vector<MarkdownBoard> boards{
        MarkdownBoard{std::nullopt, {Prompt{QStringLiteral("Closing #"), QStringLiteral("a\r\nb\rc"),
                                    QStringLiteral("two words"), std::nullopt, true},
                             prompt(QStringLiteral("##"), QStringLiteral("dropped")),
                             prompt(QStringLiteral(" Spaced\nname "), QStringLiteral("kept"))}},
    };
    const std::vector<MarkdownBoard> expected{
        MarkdownBoard{QStringLiteral("Prompts"), {Prompt{QStringLiteral("Closing #"), QStringLiteral("a\nb\nc"),
                                                 QStringLiteral("two"), std::nullopt, true},
                                          prompt(QStringLiteral("##"), QStringLiteral("dropped")),
                                          prompt(QStringLiteral("Spaced name"), QStringLiteral("kept"))}},
    };
    EXPECT_EQ(PromptMarkdown::read(PromptMarkdown::write(boards), {}), expected);
}

// Names that end in "#" would lose it to the reader, which takes a closing run
// of "#"s off a heading; the writer closes such a heading itself.
TEST(PromptMarkdownTest, NamesEndingInHashReadBackUnchanged)
{
    struct Case {
        const char* name;
        const char* heading;
    };
    // The extra # is added only where the trailing run stands alone, at the start or after a space
    // or tab. In C# it is attached to a letter, so the reader leaves it there and the writer adds
    // nothing.
    const Case cases[] = {
        {"#", "## # #"},
        {"###", "## ### #"},
        {"Ticket #", "## Ticket # #"},
        {"Ticket\t##", "## Ticket\t## #"},
        {"# #", "## # # #"},
        {"C#", "## C#"},
        {"Learn C# fast", "## Learn C# fast"},
        {"C# #", "## C# # #"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        // The name serves for both board and prompt, so the round trip covers both heading levels.
        const std::vector<MarkdownBoard> boards{
            MarkdownBoard{name, {prompt(name, QStringLiteral("Body"))}},
        };
        const QString written = PromptMarkdown::write(boards);
        EXPECT_TRUE(written.contains(u'\n' + QString::fromUtf8(c.heading) + u'\n')) << written.toStdString();
        EXPECT_EQ(PromptMarkdown::read(written, {}), boards) << written.toStdString();
    }
}

TEST(PromptMarkdownTest, ReadsDocumentsOfHeadings)
{
    struct Case {
        const char* name;
        QString text;
        std::vector<MarkdownBoard> boards;
    };
    // The whole document decides what a # heading means: a prompt if no ## heading occurs,
    // otherwise a board. Text before the first heading is ignored, #Two lacks the space that makes
    // a heading, and a board without prompts disappears. A marker counts only as the first text
    // below a heading; in it the last icon wins and unknown words are skipped. A fence is removed
    // when it encloses the entire body, but not when it closes before the end.
    const Case cases[] = {
        {"only level-one headings are prompts",
         QStringLiteral("intro ignored\n# One\nfirst\n#Two\n# Two\n\nsecond\n"),
         {MarkdownBoard{std::nullopt, {prompt("One", "first\n#Two"), prompt("Two", "second")}}}},
        {"level-one headings are boards once level two is used",
         QStringLiteral("## Loose\nloose text\n# Board A\n## A1\ntext a1\n# Empty board\n# \n## B1\n"
                        "### deeper\nbody\n"),
         {MarkdownBoard{std::nullopt, {prompt("Loose", "loose text")}},
          MarkdownBoard{QStringLiteral("Board A"), {prompt("A1", "text a1")}},
          MarkdownBoard{std::nullopt, {prompt("B1", "### deeper\nbody")}}}},
        {"a heading inside a fence is text",
         QStringLiteral("## Code\n```\n## not a prompt\n```\n## Next\nx"),
         {MarkdownBoard{std::nullopt, {prompt("Code", "## not a prompt"), prompt("Next", "x")}}}},
        {"a marker further down is template text",
         QStringLiteral("## P\n\ntext\n<!-- orvalin: off -->\n## Q\n\n<!-- orvalin: icon=bolt action=open_url"
                        " icon=heart junk -->\nbody"),
         {MarkdownBoard{std::nullopt, {prompt("P", "text\n<!-- orvalin: off -->"),
                               Prompt{"Q", "body", QStringLiteral("heart"), QStringLiteral("open_url"), true}}}}},
        {"a heading with blank lines only is dropped", QStringLiteral("## Empty\n\n   \n## Full\nx"),
         {MarkdownBoard{std::nullopt, {prompt("Full", "x")}}}},
        {"closing hashes are removed", QStringLiteral("## Title ##\nx\n## C#\ny"),
         {MarkdownBoard{std::nullopt, {prompt("Title", "x"), prompt("C#", "y")}}}},
        {"seven hashes are no heading", QStringLiteral("####### seven\nbody"),
         {MarkdownBoard{std::nullopt, {prompt("notes", "####### seven\nbody")}}}},
        {"a fence around the whole body is removed", QStringLiteral("## F\n\n  ````md\ncode\n````  \n"),
         {MarkdownBoard{std::nullopt, {prompt("F", "code")}}}},
        {"a fence that closes early is kept", QStringLiteral("## F\n```\na\n```\nb\n```"),
         {MarkdownBoard{std::nullopt, {prompt("F", "```\na\n```\nb\n```")}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PromptMarkdown::read(c.text, QStringLiteral("notes.md")), c.boards);
    }
}

TEST(PromptMarkdownTest, DocumentWithoutHeadingsIsOnePromptNamedAfterTheFile)
{
    // Both kinds of slash separate folders, and one at the end is ignored. Only the last extension
    // is taken off, so my list.v2.txt gives my list.v2, and the leading dot of .env does not start
    // one. A blank remainder falls back to Imported prompt.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("notes.md"), QStringLiteral("notes")},
        {QStringLiteral("/home/a/.env"), QStringLiteral(".env")},
        {QStringLiteral("C:\\Users\\a\\my list.v2.txt"), QStringLiteral("my list.v2")},
        {QStringLiteral("folder/"), QStringLiteral("folder")},
        {QString(), QStringLiteral("Imported prompt")},
        {QStringLiteral("  .md"), QStringLiteral("Imported prompt")},
    };
    for (const auto& [fileName, name] : cases) {
        SCOPED_TRACE(fileName.toStdString());
        EXPECT_EQ(PromptMarkdown::read(QStringLiteral("\n\nJust text\n\n"), fileName),
                  (std::vector<MarkdownBoard>{MarkdownBoard{std::nullopt, {prompt(name, "Just text")}}}));
    }
    // Whitespace alone yields no boards, not a prompt with an empty template.
    EXPECT_TRUE(PromptMarkdown::read(QStringLiteral(" \n\t\n"), QStringLiteral("a.md")).empty());
}

} // namespace
