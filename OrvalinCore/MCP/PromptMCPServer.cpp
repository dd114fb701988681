#include "OrvalinCore/MCP/PromptMCPServer.h"

#include "OrvalinCore/Support/JsonWriter.h"

const QStringList PromptMCPServer::supportedVersions{
    QStringLiteral("2025-06-18"),
    QStringLiteral("2025-03-26"),
    QStringLiteral("2024-11-05"),
};

const QString PromptMCPServer::instructions = QStringLiteral(
    "These are the person's own saved prompts from Orvalin. Call list_prompts to see them, then "
    "use_prompt with a prompt's name and the text to work on, and follow the prompt you get back. "
    "Call improve_prompt with a prompt's name to get a rewritten version to show the person, and "
    "save it only if they ask.");

namespace {

JsonValue object(std::initializer_list<std::pair<const char*, JsonValue>> members)
{
    JsonObject result;
    for (const auto& [key, value] : members)
        result.emplace_back(QString::fromUtf8(key), value);
    return result;
}

JsonValue stringArgument(const char* description)
{
    return object({{"type", "string"}, {"description", description}});
}

JsonValue tool(const char* name, const char* title, const char* description, JsonValue properties,
               std::optional<JsonArray> required)
{
    JsonValue schema = object({{"type", "object"}, {"properties", std::move(properties)}});
    if (required)
        schema.set(QStringLiteral("required"), std::move(*required));
    return object({{"name", name}, {"title", title}, {"description", description},
                   {"inputSchema", std::move(schema)}});
}

JsonValue objectMember(const JsonValue& value, QStringView key)
{
    const JsonValue* member = value.member(key);
    return member && member->isObject() ? *member : JsonValue(JsonObject{});
}

} // namespace

const JsonArray& PromptMCPServer::tools()
{
    static const JsonArray table{
        tool("list_prompts", "List prompts",
             "Lists the person's saved Orvalin prompts by name, with the first line of each.",
             JsonObject{}, std::nullopt),
        tool("add_prompt", "Save a new prompt",
             "Saves a new prompt in Orvalin, with the person's vanels. Only when the person asks to "
             "save one. {{selection}} in the wording is replaced by the text it works on.",
             object({{"name", stringArgument("A short name for the vanel, like Tighten")},
                     {"prompt", stringArgument("The prompt's wording")}}),
             JsonArray{"name", "prompt"}),
        tool("edit_prompt", "Change a prompt",
             "Renames one of the person's prompts or changes its wording. Only when the person asks.",
             object({{"name", stringArgument("The prompt's current name, as list_prompts gives it")},
                     {"new_name", stringArgument("A new name, if it is being renamed")},
                     {"prompt", stringArgument("New wording, if it is changing")}}),
             JsonArray{"name"}),
        tool("use_prompt", "Use a prompt",
             "Fills one of the person's saved prompts with the text to work on and returns the "
             "finished prompt to follow.",
             object({{"name", stringArgument("The prompt's name, as list_prompts gives it")},
                     {"text", stringArgument("The text the prompt works on")}}),
             JsonArray{"name"}),
        tool("improve_prompt", "Improve a prompt",
             "Gets one of the person's saved prompts and instructions for rewriting it more clearly. "
             "Show the improved prompt to the person, then only if they say so, save it with "
             "edit_prompt to replace it or add_prompt to keep both.",
             object({{"name", stringArgument("The prompt's name, as list_prompts gives it")}}),
             JsonArray{"name"}),
    };
    return table;
}

PromptMCPServer::PromptMCPServer(QString version)
    : m_version(std::move(version))
{
}

std::optional<QString> PromptMCPServer::handle(const QString& line) const
{
    const auto message = JsonValue::parse(line.toUtf8());
    if (!message || !message->isObject())
        return envelope(nullptr, {std::nullopt, {-32700, QStringLiteral("That was not JSON.")}});
    // A message without an id is a notification: nothing is done for it.
    const JsonValue* id = message->member(u"id");
    if (!id)
        return std::nullopt;
    const QString method = message->stringMember(u"method").value_or(QString());
    return envelope(*id, answer(method, objectMember(*message, u"params")));
}

PromptMCPServer::Answer PromptMCPServer::answer(const QString& method, const JsonValue& params) const
{
    if (method == u"initialize")
        return {initialize(params), {}};
    if (method == u"ping")
        return {JsonValue(JsonObject{}), {}};
    if (method == u"tools/list")
        return {object({{"tools", tools()}}), {}};
    return {std::nullopt,
            {-32601, QStringLiteral("Orvalin does not know ") + method + QStringLiteral(".")}};
}

JsonValue PromptMCPServer::initialize(const JsonValue& params) const
{
    const QString asked = params.stringMember(u"protocolVersion").value_or(QString());
    const QString chosen = supportedVersions.contains(asked) ? asked : supportedVersions.first();
    const JsonValue unchanging = object({{"listChanged", false}});
    return object({
        {"protocolVersion", chosen},
        {"capabilities", object({{"tools", unchanging}, {"prompts", unchanging}})},
        {"serverInfo", object({{"name", "orvalin"}, {"title", "Orvalin"}, {"version", m_version}})},
        {"instructions", instructions},
    });
}

QString PromptMCPServer::envelope(const JsonValue& id, const Answer& answer)
{
    JsonValue reply = object({{"jsonrpc", "2.0"}, {"id", id}});
    if (answer.result)
        reply.set(QStringLiteral("result"), *answer.result);
    else
        reply.set(QStringLiteral("error"),
                  object({{"code", answer.error.code}, {"message", answer.error.message}}));
    return QString::fromUtf8(JsonWriter::write(reply, JsonWriter::compact()));
}
