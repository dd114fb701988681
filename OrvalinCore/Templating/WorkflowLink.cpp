/*
 * Turns a template or a shortcut name into a QUrl and returns nothing when no usable link results.
 * Values from outside are percent-encoded before they join the link text, so the scheme and query
 * separators come from the template or the literals here.
 */
#include "OrvalinCore/Templating/WorkflowLink.h"

#include <QSet>

namespace {

bool isRefusedScheme(const QString& scheme)
{
    // Lower case only, to match the lowered scheme below.
    static const QSet<QString> refused{QStringLiteral("javascript"), QStringLiteral("file"),
                                       QStringLiteral("data"), QStringLiteral("vbscript")};
    return refused.contains(scheme.toLower());
}

// Every character but A-Z, a-z, 0-9 and "-._~" as %XX of its UTF-8 bytes, so
// that a value can never end or add a query item.
QString encodedQueryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

std::optional<QString> encoded(const std::optional<QString>& value)
{
    // Absent stays absent rather than becoming empty text, so the engine can still tell the two
    // apart.
    if (!value)
        return std::nullopt;
    return encodedQueryValue(*value);
}

} // namespace

std::optional<QUrl> WorkflowLink::url(const QString& templateText,
                                      const std::optional<QString>& selection,
                                      const std::optional<QString>& clipboard, const Clock& clock,
                                      const TemplateEngine& engine)
{
    const TemplateEngine::Parsed parsed = TemplateEngine::parse(templateText);
    if (parsed.error)
        return std::nullopt;
    // {{app}} never reaches a link: the context carries no app name.
    const TemplateContext context{encoded(selection), encoded(clipboard), std::nullopt, clock.now()};
    // Encoding has to come before rendering: "a b&c" goes in as "a%20b%26c", whereas encoding the
    // finished link would also escape its own separators.
    const QString text = engine.render(parsed.tokens, context).trimmed();
    const QUrl link(text, QUrl::TolerantMode);
    if (!link.isValid() || link.scheme().isEmpty() || isRefusedScheme(link.scheme()))
        return std::nullopt;
    return link;
}

std::optional<QUrl> WorkflowLink::shortcut(const QString& name, const std::optional<QString>& input)
{
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty())
        return std::nullopt;
    // Strict parsing below suits this text, since the literals are plain ASCII and the values
    // already encoded.
    QString link = QStringLiteral("shortcuts://run-shortcut?name=") + encodedQueryValue(trimmedName);
    if (input && !input->isEmpty())
        link += QStringLiteral("&input=text&text=") + encodedQueryValue(*input);
    return QUrl(link, QUrl::StrictMode);
}
