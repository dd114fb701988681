/*
 * Builds the request that asks an AI to rewrite a prompt, and turns the answer back into a bare
 * prompt. One instruction serves both the text for copying and the request to a provider. On the
 * way back, clean() runs the strip steps in a fixed order and then compares the result with the
 * original's placeholders. A strip step returns nothing when it does not apply, which differs from
 * returning an empty text.
 */
#include "OrvalinCore/AI/ImprovePrompt.h"

#include "OrvalinCore/AI/AIRequest.h"
#include "OrvalinCore/Support/TextRules.h"
#include "OrvalinCore/Support/UnicodeText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<char16_t, char16_t>, 4> quotePairs{{
    {u'"', u'"'},
    {u'\'', u'\''},
    {u'\u201C', u'\u201D'},
    {u'\u2018', u'\u2019'},
}};

// Counted in characters, this length included; a longer first line is kept as part of the prompt
// even if it ends in a colon.
constexpr qsizetype longestLabel = 200;

const QRegularExpression& placeholderPattern()
{
    // Braces are excluded between the marks, so "{{a}} and {{b}}" gives two matches and not one
    // long one. "{{}}" matches too.
    static const QRegularExpression pattern(QStringLiteral("\\{\\{[^{}]*\\}\\}"));
    return pattern;
}

struct LineBreak {
    qsizetype at;
    qsizetype length;
};

// The first line break, counting "\r\n" as one.
std::optional<LineBreak> firstLineBreak(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            return LineBreak{i, 1};
        if (text[i] == u'\r')
            return LineBreak{i, i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1};
    }
    return std::nullopt;
}

// Whether the text's first and last user-perceived characters are these marks.
bool isWrappedIn(const QString& text, QChar opening, QChar closing)
{
    // front() and back() need a text that is not empty; stripQuotes checks the length first.
    if (text.front() != opening || text.back() != closing)
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // A quote followed by a combining mark forms one character with it. Position 1 is then no
    // boundary, and cutting there would leave the mark without its base.
    finder.setPosition(1);
    const bool openingStandsAlone = finder.isAtBoundary();
    finder.setPosition(text.size() - 1);
    return openingStandsAlone && finder.isAtBoundary();
}

// Applies a step when it gives a text, trimming what it gives.
template <class Step>
void applyStep(QString& text, Step step)
{
    // An empty result still replaces the text; only nullopt leaves it as it was.
    if (const auto result = step(text))
        text = result->trimmed();
}

} // namespace

const QString& ImprovePrompt::instruction()
{
    // Not passed through translate(), unlike the messages below. request() and aiRequest() both
    // use this wording, so a change here reaches both.
    static const QString text = QStringLiteral(
        "Rewrite the prompt below so an AI assistant follows it better. Keep its purpose, and "
        "keep every {{placeholder}} exactly as written. Make it clear, specific and well "
        "organized: the goal, the context it needs, the steps or rules, and the form the answer "
        "should take. Write it as one prompt in plain sentences that somebody could paste "
        "straight into a chat, not an outline, a numbered plan or a description of a prompt, and "
        "use no markdown. Do not answer the prompt. Reply with only the improved prompt, with no "
        "introduction or notes.");
    return text;
}

QString ImprovePrompt::ownKeyExplainer()
{
    // The context name and the English text together are the key of a translation, so rewording
    // either one loses the translations already made.
    return QCoreApplication::translate(
        "ImprovePrompt",
        "Improve uses your own AI key, so the better prompt comes from the model you chose.");
}

QString ImprovePrompt::builtInExplainer()
{
    return QCoreApplication::translate(
        "ImprovePrompt",
        "Improve uses the AI built into this device. Your prompt stays on the device.");
}

QString ImprovePrompt::noBuiltInExplainer()
{
    return QCoreApplication::translate("ImprovePrompt",
                                       "Copy the request, paste it into ChatGPT or Gemini, "
                                       "then paste the better prompt back here.");
}

QString ImprovePrompt::copiedMessage()
{
    return QCoreApplication::translate("ImprovePrompt",
                                       "Copied. Paste it into ChatGPT or Gemini.");
}

QString ImprovePrompt::copyHint()
{
    return QCoreApplication::translate("ImprovePrompt", "Or copy the request and paste it into ChatGPT or Gemini.");
}

QString ImprovePrompt::request(const QString& templateText)
{
    // Only the end is trimmed; leading space and indentation stay as the user wrote them.
    return instruction() + QStringLiteral("\n\nPrompt:\n")
        + TextRules::trimmedEnd(templateText, TextRules::isAnySpace);
}

HttpRequest ImprovePrompt::aiRequest(AIProvider provider, const QString& model, const QString& key,
                                     const QString& templateText)
{
    return AIRequest::make(provider, model, key,
                           TextRules::trimmedEnd(templateText, TextRules::isAnySpace),
                           instruction());
}

std::optional<QString> ImprovePrompt::clean(const QString& answer, const QString& original)
{
    QString text = answer.trimmed();
    // A label can stand before a fence or quotes and would hide them from the next steps, which
    // look at the very first character.
    applyStep(text, stripLabelLine);
    // Quotes are tried only when there was no fence, so a quoted text inside a fence keeps its
    // quotes.
    if (const auto unfenced = stripCodeFence(text))
        text = unfenced->trimmed();
    else
        applyStep(text, stripQuotes);
    // A second label can appear once the wrapping is gone: "```\nPrompt:\nSort it\n```" is first
    // unfenced to "Prompt:\nSort it" and here becomes "Sort it".
    applyStep(text, stripLabelLine);
    // Tested before placeholders are added back; otherwise an empty answer would come out as a
    // bare list of placeholders.
    if (text.isEmpty())
        return std::nullopt;

    QStringList missing;
    for (const QString& placeholder : placeholders(original)) {
        // The match is exact, case and inner spaces included. With {{name}} and {{topic}} in the
        // original and only {{name}} in the answer, {{topic}} is appended on a line of its own.
        if (!text.contains(placeholder))
            missing.append(placeholder);
    }
    if (missing.isEmpty())
        return text;
    return text + u'\n' + missing.join(u'\n');
}

QStringList ImprovePrompt::placeholders(const QString& text)
{
    QStringList found;
    auto matches = placeholderPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QString placeholder = matches.next().captured();
        if (!found.contains(placeholder))
            found.append(placeholder);
    }
    return found;
}

std::optional<QString> ImprovePrompt::stripLabelLine(const QString& text)
{
    const auto lineBreak = firstLineBreak(text);
    // A text of one line is never a label, so an answer such as "Summarize this:" survives.
    if (!lineBreak)
        return std::nullopt;
    const QString label =
        TextRules::trimmed(QStringView(text).left(lineBreak->at), TextRules::isSpaceOrTab);
    // A line holding "{{" is kept, because dropping it could remove a placeholder together with
    // the wording around it.
    if (label.isEmpty() || UnicodeText::characterCount(label) > longestLabel
        || !label.endsWith(u':') || label.contains(QStringLiteral("{{")))
        return std::nullopt;
    return text.mid(lineBreak->at + lineBreak->length);
}

std::optional<QString> ImprovePrompt::stripCodeFence(const QString& text)
{
    const QString fence = QStringLiteral("```");
    // Seven characters are two fences and at least one character between them. With fewer, the
    // same marks could count as both the opening and the closing fence.
    if (!text.startsWith(fence) || !text.endsWith(fence) || UnicodeText::characterCount(text) < 7)
        return std::nullopt;
    const QString inner = text.mid(3, text.size() - 6);
    const auto lineBreak = firstLineBreak(inner);
    if (!lineBreak) {
        // "```text```" holds just the language tag and gives an empty text, while "```Sort it```"
        // gives "Sort it".
        if (TextRules::trimmed(inner, TextRules::isSpaceOrTab).toLower() == u"text")
            return QString();
        return inner;
    }
    const QString firstLine =
        TextRules::trimmed(QStringView(inner).left(lineBreak->at), TextRules::isSpaceOrTab);
    // Only an empty line or the tag "text" is dropped; another first line stays as part of the
    // prompt.
    if (firstLine.isEmpty() || firstLine.toLower() == u"text")
        return inner.mid(lineBreak->at + lineBreak->length);
    return inner;
}

std::optional<QString> ImprovePrompt::stripQuotes(const QString& text)
{
    // A lone quote mark would otherwise match as its own opening and closing mark.
    if (UnicodeText::characterCount(text) < 2)
        return std::nullopt;
    for (const auto& [opening, closing] : quotePairs) {
        // One pair is removed at most, so a text in nested quotes keeps the inner ones.
        if (isWrappedIn(text, QChar(opening), QChar(closing)))
            return text.mid(1, text.size() - 2);
    }
    return std::nullopt;
}
