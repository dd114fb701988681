#include "OrvalinCore/MCP/PromptMCPServer.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/JsonWriter.h"

PromptMCPServer::Answer PromptMCPServer::promptList() const
{
    const std::unique_ptr<VanelRepository> repository = m_repository();
    if (const std::optional<QString> why = unreadableStore(*repository))
        return {std::nullopt, {-32603, *why}};
    // Written as it is walked, keys in sorted order, with no tree of the whole list.
    static const QByteArray arguments = JsonWriter::write(JsonArray{
        JsonObject{{"name", "text"}, {"description", "The text to work on"}, {"required", false}}});
    static const JsonWriter::Key argumentsKey(u"arguments");
    static const JsonWriter::Key descriptionKey(u"description");
    static const JsonWriter::Key nameKey(u"name");
    static const JsonWriter::Key titleKey(u"title");
    JsonWriter list;
    list.beginObject();
    list.key(u"prompts");
    list.beginArray();
    PromptCatalogue::forEachOffered(*repository, PromptCatalogue::Slugs::given,
                                    [&](const Vanel& vanel, const QString& slug) {
        list.beginObject();
        list.key(argumentsKey);
        list.writtenValue(arguments);
        list.key(descriptionKey);
        list.beginString();
        PromptCatalogue::appendFirstLine(list, StarterText::templateText(vanel));
        list.endString();
        list.key(nameKey);
        list.value(slug);
        list.key(titleKey);
        list.value(StarterText::name(vanel));
        list.endObject();
        return true;
    });
    list.endArray();
    list.endObject();
    return {std::nullopt, {}, list.take()};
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
