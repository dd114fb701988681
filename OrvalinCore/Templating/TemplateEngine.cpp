/*
 * Splits a template into literal and variable tokens and joins them back with the values of one
 * run. Everything that takes template text goes through parse(), so validating, listing variables
 * and rendering agree on what is a fault. A fault ends the parse at once and drops the tokens
 * gathered before it.
 */
#include "OrvalinCore/Templating/TemplateEngine.h"

#include "OrvalinCore/Support/UnicodeText.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <utility>
#include <variant>

namespace {

std::optional<TemplateVariable> variableNamed(const QString& trimmedName)
{
    // Lowering the case lets "{{Date}}" and "{{date}}" name the same variable, while errors keep
    // the user's spelling.
    return TemplateVariable::fromRawValue(trimmedName.toLower());
}

// The fault of a name between braces, or the variable it names.
std::variant<TemplateVariable, TemplateError> readName(const QString& rawName)
{
    const QString name = UnicodeText::trimmedBlanks(rawName);
    // The bar is tested before the lookup, so "date|upper" is reported as a modifier and not as an
    // unknown variable.
    if (name.contains(u'|')) {
        // Empty pieces are skipped, so "|upper" reports "upper"; a name made of bars alone has no
        // pieces and is reported whole.
        const QStringList pieces = name.split(u'|', Qt::SkipEmptyParts);
        return TemplateError::modifiersNotSupported(pieces.isEmpty() ? name : pieces.first());
    }
    if (const auto variable = variableNamed(name))
        return *variable;
    return TemplateError::unknownVariable(name);
}

} // namespace

TemplateEngine::TemplateEngine(QLocale locale, QTimeZone timeZone)
    : m_locale(std::move(locale))
    , m_timeZone(std::move(timeZone))
    , m_dates(LocaleDates::of(m_locale))
{
}

TemplateEngine::Parsed TemplateEngine::parse(const QString& templateText)
{
    Parsed result;
    QString pending;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, templateText);
    const qsizetype size = templateText.size();
    const auto clusterEnd = [&](qsizetype at) {
        // Gives the end of the grapheme cluster starting at `at`; the finder's -1 for no further
        // boundary becomes the end of the text.
        finder.setPosition(at);
        const qsizetype end = finder.toNextBoundary();
        return end < 0 ? size : end;
    };
    // A brace that is a character of its own, not the base of a combined one.
    const auto isLoneBrace = [&](qsizetype at) {
        // A "{" followed by a combining accent is a cluster of two units, so it fails this test
        // and stays literal text.
        return at < size && templateText.at(at) == u'{' && clusterEnd(at) == at + 1;
    };

    qsizetype position = 0;
    while (position < size) {
        if (isLoneBrace(position) && isLoneBrace(position + 1)) {
            const qsizetype nameStart = position + 2;
            // The first "}}" closes the name whatever lies between: "{{{date}}" reads the name
            // "{date".
            const qsizetype close = templateText.indexOf(u"}}", nameStart);
            if (close < 0)
                return {{}, TemplateError::unterminatedBrace()};
            const auto read = readName(templateText.sliced(nameStart, close - nameStart));
            if (const auto* error = std::get_if<TemplateError>(&read))
                return {{}, *error};
            // The text before the variable is flushed first to keep reading order, and the
            // exchange leaves pending empty for the next literal. Adjacent variables get no empty
            // literal between them.
            if (!pending.isEmpty())
                result.tokens.push_back(TemplateToken::literal(std::exchange(pending, {})));
            result.tokens.push_back(TemplateToken::variable(std::get<TemplateVariable>(read)));
            // In "Hi {{date}}!" the name starts at 5 and the close is at 9, so reading resumes at
            // 11 with "!".
            position = close + 2;
            continue;
        }
        // Whole clusters are copied, so the next brace test starts on a character boundary. A
        // single "{" or a stray "}}" ends up here as plain text.
        const qsizetype end = clusterEnd(position);
        pending += templateText.sliced(position, end - position);
        position = end;
    }
    if (!pending.isEmpty())
        result.tokens.push_back(TemplateToken::literal(pending));
    return result;
}

std::optional<TemplateError> TemplateEngine::validate(const QString& templateText)
{
    return parse(templateText).error;
}

QSet<TemplateVariable> TemplateEngine::variables(const QString& templateText)
{
    QSet<TemplateVariable> used;
    const Parsed parsed = parse(templateText);
    if (parsed.error)
        return used;
    for (const TemplateToken& token : parsed.tokens) {
        if (const auto* variable = token.variableCase())
            used.insert(*variable);
    }
    return used;
}

bool TemplateEngine::requiresSelection(const QString& templateText)
{
    // A template that does not parse counts as needing no selection, because its variable set is
    // empty.
    return variables(templateText).contains(TemplateVariable::selection);
}

TemplateEngine::Rendered TemplateEngine::render(const QString& templateText,
                                                const TemplateContext& context) const
{
    const Parsed parsed = parse(templateText);
    if (parsed.error)
        return {{}, parsed.error};
    return {render(parsed.tokens, context), std::nullopt};
}

QString TemplateEngine::render(const std::vector<TemplateToken>& tokens,
                               const TemplateContext& context) const
{
    QString text;
    for (const TemplateToken& token : tokens) {
        if (const auto* literal = token.literalText()) {
            text += *literal;
            continue;
        }
        // A token that is no literal must hold a variable, since the result is used without a
        // check.
        switch (token.variableCase()->value()) {
        case TemplateVariable::selection:
            // An absent value adds nothing: "Fix: {{selection}}" becomes "Fix: ".
            text += context.selection.value_or(QString());
            break;
        case TemplateVariable::clipboard:
            text += context.clipboard.value_or(QString());
            break;
        case TemplateVariable::app:
            text += context.appName.value_or(QString());
            break;
        case TemplateVariable::date:
            text += formatDate(context.date);
            break;
        case TemplateVariable::time:
            text += formatTime(context.date);
            break;
        }
    }
    return text;
}

QString TemplateEngine::formatDate(const QDateTime& moment) const
{
    // The zone is applied before the day is taken, because it can change the day: 23:30 UTC is
    // already the next date at UTC+1.
    return m_dates->longDate(moment.toTimeZone(m_timeZone).date());
}

QString TemplateEngine::formatTime(const QDateTime& moment) const
{
    return m_dates->shortTime(moment.toTimeZone(m_timeZone).time());
}
