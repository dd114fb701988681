#include "OrvalinCore/MCP/PromptMCPServer.h"

#include "OrvalinCore/Support/JsonTextMend.h"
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

// A message as the strict reader takes it, after JsonTextMend's mends: lone
// surrogates read as U+FFFD, integers beyond a signed 64-bit one as numbers
// (their nearest double), with the digits of such an id kept so that it is
// echoed exactly as sent.
struct Message {
    JsonValue value;
    std::optional<QByteArray> idDigits;
};

void settleIntegers(JsonValue& value, const JsonTextMend::Mended& mended)
{
    if (value.isString()) {
        if (const auto digits = JsonTextMend::integer(*value.toString(), mended))
            value = JsonValue(digits->toDouble());
        return;
    }
    if (value.isArray()) {
        for (JsonValue& item : value.array())
            settleIntegers(item, mended);
    } else if (value.isObject()) {
        for (auto& member : value.object())
            settleIntegers(member.second, mended);
    }
}

std::optional<Message> readMessage(const QByteArray& line)
{
    const auto mended = JsonTextMend::mend(line);
    if (!mended) {
        auto strict = JsonValue::parse(line);
        if (!strict)
            return std::nullopt;
        return Message{std::move(*strict), std::nullopt};
    }
    auto value = JsonValue::parse(mended->text);
    if (!value)
        return std::nullopt;
    Message message{std::move(*value), std::nullopt};
    if (const JsonValue* id = message.value.member(u"id"); id && id->isString())
        message.idDigits = JsonTextMend::integer(*id->toString(), *mended);
    settleIntegers(message.value, *mended);
    return message;
}

// The envelope's keys are written sorted, so its id is at a fixed place: right
// after the opening brace of a result, right before "jsonrpc" at the end of an
// error. A written result's envelope holds it in its head.
QByteArray withIdDigits(QByteArray envelope, const QByteArray& digits)
{
    static const QByteArray resultStart = QByteArrayLiteral("{\"id\":null,");
    static const QByteArray errorEnd = QByteArrayLiteral(",\"id\":null,\"jsonrpc\":\"2.0\"}");
    if (envelope.startsWith(resultStart))
        return envelope.replace(0, resultStart.size(), "{\"id\":" + digits + ',');
    if (envelope.endsWith(errorEnd))
        return envelope.replace(envelope.size() - errorEnd.size(), errorEnd.size(),
                                ",\"id\":" + digits + ",\"jsonrpc\":\"2.0\"}");
    return envelope;
}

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
    const auto answered = reply(line.toUtf8());
    if (!answered)
        return std::nullopt;
    return QString::fromUtf8(*answered);
}

std::optional<QByteArray> PromptMCPServer::reply(const QByteArray& line) const
{
    const auto written = writtenReply(line);
    if (!written)
        return std::nullopt;
    return written->joined();
}

std::optional<PromptMCPServer::WrittenReply> PromptMCPServer::writtenReply(const QByteArray& line) const
{
    const auto message = readMessage(line);
    if (!message || !message->value.isObject())
        return envelope(nullptr, {std::nullopt, {-32700, QStringLiteral("That was not JSON.")}});
    // A message without an id is a notification: nothing is done for it.
    const JsonValue* id = message->value.member(u"id");
    if (!id)
        return std::nullopt;
    // A reply could not be matched to its request by any other kind of id.
    if (!id->isString() && !id->isNumber() && !id->isNull())
        return envelope(nullptr, {std::nullopt, {-32600, QStringLiteral("Invalid Request: an id is a string, a number or null.")}});
    const QString method = message->value.stringMember(u"method").value_or(QString());
    Answer answered = answer(method, objectMember(message->value, u"params"));
    if (!message->idDigits)
        return envelope(*id, std::move(answered));
    WrittenReply written = envelope(nullptr, std::move(answered));
    written.head = withIdDigits(std::move(written.head), *message->idDigits);
    return written;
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
        return callTool(params.stringMember(u"name").value_or(QString()), objectMember(params, u"arguments"));
    if (method == u"prompts/list")
        return promptList();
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

PromptMCPServer::WrittenReply PromptMCPServer::envelope(const JsonValue& id, Answer answer)
{
    if (answer.writtenResult) {
        // The keys in the order the writer sorts them to; the result, a
        // list of megabytes, stays where it is kept.
        JsonWriter head;
        head.beginObject();
        head.key(u"id");
        head.value(id);
        head.key(u"jsonrpc");
        head.value(QStringView(u"2.0"));
        head.key(u"result");
        return {head.take(), std::move(*answer.writtenResult), QByteArrayLiteral("}")};
    }
    JsonValue message = JsonValue(JsonObject{{"jsonrpc", "2.0"}, {"id", id}});
    if (answer.result)
        message.set(QStringLiteral("result"), std::move(*answer.result));
    else
        message.set(QStringLiteral("error"),
                  JsonValue(JsonObject{{"code", answer.error.code}, {"message", answer.error.message}}));
    return {JsonWriter::write(message, JsonWriter::compact()), {}, {}};
}
