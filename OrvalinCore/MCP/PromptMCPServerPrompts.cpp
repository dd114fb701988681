#include "OrvalinCore/MCP/PromptMCPServer.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Repository/VanelRepository.h"

PromptMCPServer::Answer PromptMCPServer::promptList() const
{
    const std::unique_ptr<VanelRepository> repository = m_repository();
    if (const std::optional<QString> why = unreadableStore(*repository))
        return {std::nullopt, {-32603, *why}};
    const JsonValue arguments = JsonArray{
        JsonObject{{"name", "text"}, {"description", "The text to work on"}, {"required", false}}};
    JsonArray prompts;
    PromptCatalogue::forEachOffered(*repository, PromptCatalogue::Slugs::given,
                                    [&](const Vanel& vanel, const QString& slug) {
        JsonObject prompt;
        prompt.reserve(4);
        prompt.emplace_back(QStringLiteral("name"), slug);
        prompt.emplace_back(QStringLiteral("title"), StarterText::name(vanel));
        prompt.emplace_back(QStringLiteral("description"),
                            PromptCatalogue::firstLine(StarterText::templateText(vanel)));
        prompt.emplace_back(QStringLiteral("arguments"), arguments);
        prompts.emplace_back(std::move(prompt));
        return true;
    });
    // Not through an initializer list: that would copy every prompt.
    JsonObject result;
    result.emplace_back(QStringLiteral("prompts"), std::move(prompts));
    return {JsonValue(std::move(result)), {}};
}

PromptMCPServer::Answer PromptMCPServer::prompt(const JsonValue& params) const
{
    const std::unique_ptr<VanelRepository> repository = m_repository();
    if (const std::optional<QString> why = unreadableStore(*repository))
        return {std::nullopt, {-32603, *why}};
    const QString name = params.stringMember(u"name").value_or(QString());
    const JsonValue* arguments = params.member(u"arguments");
    const QString input = arguments && arguments->isObject()
        ? arguments->stringMember(u"text").value_or(QString())
        : QString();

    const auto item = PromptCatalogue::find(name, *repository);
    if (!item)
        return {std::nullopt, {-32602, QStringLiteral("No prompt called ") + name + QStringLiteral(".")}};
    const auto filled = PromptCatalogue::fill(*item, input, m_clock.now());
    if (!filled)
        return {std::nullopt,
                {-32603, wordingMistake(*item)}};
    return {JsonValue(JsonObject{
                {"description", StarterText::name(*item)},
                {"messages", JsonArray{JsonObject{
                                 {"role", "user"},
                                 {"content", JsonObject{{"type", "text"}, {"text", *filled}}}}}},
            }),
            {}};
}
