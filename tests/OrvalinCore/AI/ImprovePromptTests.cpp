/*
 * Pins the wording sent out to have a prompt improved and the handling of the answer that comes
 * back. One template goes through request(), which joins instruction and prompt into a single
 * text, and through aiRequest(), which passes them separately; both must trim the template alike.
 * clean() then works on an answer and uses the original to restore lost placeholders. The last
 * test fixes how two flags choose the route.
 */
#include "OrvalinCore/AI/AIRequest.h"
#include "OrvalinCore/AI/ImprovePrompt.h"
#include "OrvalinCore/AI/ImproveRoute.h"

#include <gtest/gtest.h>

namespace {

TEST(ImprovePromptTest, InstructionAndTheTwoRequestForms)
{
    EXPECT_EQ(ImprovePrompt::instruction().size(), 531);
    EXPECT_FALSE(ImprovePrompt::instruction().contains(u'\n'));
    EXPECT_TRUE(ImprovePrompt::instruction().startsWith(u"Rewrite the prompt below"));
    EXPECT_TRUE(ImprovePrompt::instruction().endsWith(u"with no introduction or notes."));

    // The trailing line breaks, spaces and tab must go while the two leading spaces stay, so
    // trimming both ends would fail here.
    const QString templateText = QStringLiteral("  Summarize {{selection}}.\n\n \t\n");
    EXPECT_EQ(ImprovePrompt::request(templateText),
              ImprovePrompt::instruction() + QStringLiteral("\n\nPrompt:\n  Summarize {{selection}}."));

    const HttpRequest own = ImprovePrompt::aiRequest(AIProvider::openai, QStringLiteral("gpt-5-mini"),
                                                     QStringLiteral("sk-1"), templateText);
    EXPECT_EQ(own, AIRequest::make(AIProvider::openai, QStringLiteral("gpt-5-mini"),
                                   QStringLiteral("sk-1"),
                                   QStringLiteral("  Summarize {{selection}}."),
                                   ImprovePrompt::instruction()));
}

TEST(ImprovePromptTest, CleanTakesOffLabelsFencesAndQuotesAndKeepsPlaceholders)
{
    // These two bracket the length limit: counting the colon, a first line of 200 characters is
    // still taken off as a label, and one of 201 is kept as text.
    const QString label201 = QString(200, u'x') + u':';
    const QString label200 = QString(199, u'x') + u':';
    struct Case {
        QString answer;
        QString original;
        std::optional<QString> cleaned;
    };
    // Outer whitespace goes first, so "Prompt:" with blank lines after it is a lone line and not a
    // label. A label may stand before or inside a fence, but quotes inside a fence stay. One
    // matching pair of quotes comes off, not two. Placeholders are compared letter for letter:
    // {{app}} does not stand in for {{ app }}, which is appended on its own line. nullopt means
    // that nothing was left, and then no placeholder is added either.
    const Case cases[] = {
        {"  Write a haiku about {{topic}}.  ", "Haiku {{topic}}", "Write a haiku about {{topic}}."},
        {"Here is the improved prompt:\nWrite a haiku.\nKeep it short.", "",
         "Write a haiku.\nKeep it short."},
        {"Here is the improved prompt:\r\nWrite a haiku.", "", "Write a haiku."},
        {"Use {{selection}} like this:\nRewrite it.", "",
         "Use {{selection}} like this:\nRewrite it."},
        {label201 + "\nRewrite it.", "", label201 + "\nRewrite it."},
        {label200 + "\nRewrite it.", "", "Rewrite it."},
        {"```text\nWrite a haiku.\n```", "", "Write a haiku."},
        {"```\nWrite a haiku.\n```", "", "Write a haiku."},
        {"```TEXT\nWrite a haiku.\n```", "", "Write a haiku."},
        {"```markdown\nWrite a haiku.\n```", "", "markdown\nWrite a haiku."},
        {"```Write a haiku.```", "", "Write a haiku."},
        {"```text```", "", std::nullopt},
        {"``````", "", "``````"},
        {"Improved prompt:\n```\nWrite a haiku.\n```", "", "Write a haiku."},
        {"```\nImproved prompt:\nWrite a haiku.\n```", "", "Write a haiku."},
        {"\u201CWrite a haiku.\u201D", "", "Write a haiku."},
        {"\u2018Write a haiku.\u2019", "", "Write a haiku."},
        {"'Write a haiku.'", "", "Write a haiku."},
        {"\"Write a haiku.\u201D", "", "\"Write a haiku.\u201D"},
        {"\"\"Write a haiku.\"\"", "", "\"Write a haiku.\""},
        {"```\n\"Write a haiku.\"\n```", "", "\"Write a haiku.\""},
        {"\"\"", "", std::nullopt},
        {"\"", "", "\""},
        {"Summary of the text.", "Summarize {{selection}} for {{app}}",
         "Summary of the text.\n{{selection}}\n{{app}}"},
        {"Summarize {{app}} text.", "Summarize {{selection}} for {{app}} and {{selection}}",
         "Summarize {{app}} text.\n{{selection}}"},
        {"Use {{app}} well.", "Use {{ app }}", "Use {{app}} well.\n{{ app }}"},
        {" \n\t ", "{{app}}", std::nullopt},
        {"Prompt:\n \n", "", "Prompt:"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImprovePrompt::clean(c.answer, c.original), c.cleaned)
            << c.answer.left(60).toStdString();
    }
}

TEST(ImprovePromptTest, PlaceholdersInOrderWithoutRepeats)
{
    // {{x{y}} is passed over for its inner brace, while {{}} counts though empty. Inner spaces are
    // kept, and a repeat leaves the first position unchanged.
    EXPECT_EQ(ImprovePrompt::placeholders(
                  QStringLiteral("{{b}} {{ date }} {{b}} {{a}} {{x{y}} {{}} {single}")),
              (QStringList{"{{b}}", "{{ date }}", "{{a}}", "{{}}"}));
}

TEST(ImprovePromptTest, RouteAndExplainers)
{
    // The first flag wins whatever the second says; with neither set, the request is left for the
    // user to copy.
    EXPECT_EQ(chooseImproveRoute(true, true), ImproveRoute::ownKey);
    EXPECT_EQ(chooseImproveRoute(true, false), ImproveRoute::ownKey);
    EXPECT_EQ(chooseImproveRoute(false, true), ImproveRoute::builtIn);
    EXPECT_EQ(chooseImproveRoute(false, false), ImproveRoute::copyRequest);
    EXPECT_EQ(enumFromRaw<ImproveRoute>(u"copyRequest"), ImproveRoute::copyRequest);
    EXPECT_EQ(ImprovePrompt::copiedMessage(), QStringLiteral("Copied. Paste it into ChatGPT or Gemini."));
}

} // namespace
