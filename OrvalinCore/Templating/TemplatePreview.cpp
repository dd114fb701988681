/*
 * Shows a template without running it: literals stay as written and variables appear under their
 * preview names. plain() joins what parts() returns, so both give nullopt for a template that does
 * not parse.
 */
#include "OrvalinCore/Templating/TemplatePreview.h"

#include "OrvalinCore/Templating/TemplateEngine.h"

std::optional<std::vector<TemplatePreview::Part>> TemplatePreview::parts(const QString& templateText)
{
    const TemplateEngine::Parsed parsed = TemplateEngine::parse(templateText);
    if (parsed.error)
        return std::nullopt;
    std::vector<Part> result;
    result.reserve(parsed.tokens.size());
    for (const TemplateToken& token : parsed.tokens) {
        if (const auto* literal = token.literalText())
            result.push_back(Part::text(*literal));
        else
            result.push_back(Part::fill(token.variableCase()->previewName()));
    }
    return result;
}

std::optional<QString> TemplatePreview::plain(const QString& templateText)
{
    const auto pieces = parts(templateText);
    if (!pieces)
        return std::nullopt;
    // An empty template parses to no parts and gives an empty text, not nullopt.
    QString text;
    for (const Part& part : *pieces)
        text += part.kind == Part::Kind::text ? part.content : u'[' + part.content + u']';
    return text;
}
