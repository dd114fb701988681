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

JsonValue objectMember(const JsonValue& value, QStringView key)
{
    const JsonValue* member = value.member(key);
    return member && member->isObject() ? *member : JsonValue(JsonObject{});
}

} // namespace

PromptMCPServer::PromptMCPServer(QString version, RepositoryFactory repository, const Clock& clock)
    : m_version(std::move(version))
    , m_repository(std::move(repository))
    , m_clock(clock)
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
        return {JsonValue(JsonObject{{QStringLiteral("tools"), tools()}}), {}};
    if (method == u"tools/call")
        return {callTool(params.stringMember(u"name").value_or(QString()), objectMember(params, u"arguments")), {}};
    if (method == u"prompts/list")
        return {promptList(), {}};
    if (method == u"prompts/get")
        return prompt(params);
    return {std::nullopt,
            {-32601, QStringLiteral("Orvalin does not know ") + method + QStringLiteral(".")}};
}

JsonValue PromptMCPServer::initialize(const JsonValue& params) const
{
    const QString asked = params.stringMember(u"protocolVersion").value_or(QString());
    const QString chosen = supportedVersions.contains(asked) ? asked : supportedVersions.first();
    const JsonValue unchanging = JsonValue(JsonObject{{"listChanged", false}});
    return JsonValue(JsonObject{
        {"protocolVersion", chosen},
        {"capabilities", JsonValue(JsonObject{{"tools", unchanging}, {"prompts", unchanging}})},
        {"serverInfo", JsonValue(JsonObject{{"name", "orvalin"}, {"title", "Orvalin"}, {"version", m_version}})},
        {"instructions", instructions},
    });
}

QString PromptMCPServer::envelope(const JsonValue& id, const Answer& answer)
{
    JsonValue reply = JsonValue(JsonObject{{"jsonrpc", "2.0"}, {"id", id}});
    if (answer.result)
        reply.set(QStringLiteral("result"), *answer.result);
    else
        reply.set(QStringLiteral("error"),
                  JsonValue(JsonObject{{"code", answer.error.code}, {"message", answer.error.message}}));
    return QString::fromUtf8(JsonWriter::write(reply, JsonWriter::compact()));
}
