/*
 * Writes a single-turn chat request in the provider's own JSON form and reads the reply back as
 * plain text or an AIError. make() lets the provider decide URL, key headers and body. answer()
 * must get the same provider, because each reply shape is searched by its own member names. It
 * judges the HTTP status before it looks for text, and nothing is kept between the two calls.
 */
#include "OrvalinCore/AI/AIRequest.h"

#include "OrvalinCore/AI/ReplyBody.h"
#include "OrvalinCore/Support/JsonWriter.h"

namespace {

// Gemini's wrapping for a text, {"parts":[{"text":...}]}, used for the prompt and the system text
// alike.
JsonValue textParts(const QString& text)
{
    return JsonObject{{QStringLiteral("parts"), JsonArray{JsonObject{{QStringLiteral("text"), text}}}}};
}

JsonValue message(const char* role, const QString& content)
{
    return JsonObject{{QStringLiteral("role"), role}, {QStringLiteral("content"), content}};
}

// The system text has a different place in each body: a top-level member for Anthropic, the first
// message for OpenAI, "systemInstruction" for Gemini. Gemini's body names no model because
// requestURL() puts it in the path.
JsonValue requestBody(AIProvider provider, const QString& model, const QString& prompt,
                      const std::optional<QString>& system)
{
    JsonValue body{JsonObject{}};
    switch (provider) {
    case AIProvider::anthropic:
        body.set(QStringLiteral("model"), model);
        // Anthropic's API demands this member; it caps the length of the answer, counted in
        // tokens.
        body.set(QStringLiteral("max_tokens"), 4096);
        body.set(QStringLiteral("messages"), JsonArray{message("user", prompt)});
        if (system)
            body.set(QStringLiteral("system"), *system);
        break;
    case AIProvider::openai: {
        JsonArray messages;
        // Has to be pushed before the user's message so that the instructions open the
        // conversation.
        if (system)
            messages.push_back(message("system", *system));
        messages.push_back(message("user", prompt));
        body.set(QStringLiteral("model"), model);
        body.set(QStringLiteral("messages"), std::move(messages));
        break;
    }
    case AIProvider::gemini:
        body.set(QStringLiteral("contents"), JsonArray{textParts(prompt)});
        if (system)
            body.set(QStringLiteral("systemInstruction"), textParts(*system));
        break;
    }
    return body;
}

// Everything but the unreserved characters is encoded, so a model name can
// never add a path segment, a query or a fragment of its own.
QString pathSegment(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QUrl requestURL(AIProvider provider, const QString& model)
{
    switch (provider) {
    case AIProvider::anthropic: return QUrl(apiOrigin(provider) + QStringLiteral("/v1/messages"));
    case AIProvider::openai: return QUrl(apiOrigin(provider) + QStringLiteral("/v1/chat/completions"));
    case AIProvider::gemini:
        // A model "a/b?c" becomes "a%2Fb%3Fc" and stays one segment. The ":generateContent" suffix
        // is added after the encoding, which would otherwise turn its colon into "%3A".
        return QUrl(apiOrigin(provider) + QStringLiteral("/v1beta/models/") + pathSegment(model)
                        + QStringLiteral(":generateContent"),
                    QUrl::StrictMode);
    }
    return {};
}

// Joins the text blocks without a separator and skips blocks of other types. With no text block
// the result is an empty string, which answer() treats like a missing one.
std::optional<QString> anthropicText(const JsonElement& root)
{
    const auto content = ReplyBody::objects(root.member("content"));
    if (!content)
        return std::nullopt;
    QString text;
    for (const JsonElement& block : *content) {
        if (ReplyBody::text(block, "type") == u"text") {
            if (const auto part = ReplyBody::text(block, "text"))
                text += *part;
        }
    }
    return text;
}

// Only the first choice is read; the request does not ask for several.
std::optional<QString> openAIText(const JsonElement& root)
{
    const auto choices = ReplyBody::objects(root.member("choices"));
    if (!choices || choices->empty())
        return std::nullopt;
    const auto messageObject = ReplyBody::object(choices->front(), "message");
    if (!messageObject)
        return std::nullopt;
    return ReplyBody::text(*messageObject, "content");
}

// Reads the first candidate and joins its parts directly, so "Hel" and "lo" give "Hello"; a part
// without text is skipped.
std::optional<QString> geminiText(const JsonElement& root)
{
    const auto candidates = ReplyBody::objects(root.member("candidates"));
    if (!candidates || candidates->empty())
        return std::nullopt;
    const auto content = ReplyBody::object(candidates->front(), "content");
    if (!content)
        return std::nullopt;
    const auto parts = ReplyBody::objects(content->member("parts"));
    if (!parts)
        return std::nullopt;
    QString text;
    for (const JsonElement& part : *parts) {
        if (const auto piece = ReplyBody::text(part, "text"))
            text += *piece;
    }
    return text;
}

std::optional<QString> answerText(AIProvider provider, const JsonElement& root)
{
    switch (provider) {
    case AIProvider::anthropic: return anthropicText(root);
    case AIProvider::openai: return openAIText(root);
    case AIProvider::gemini: return geminiText(root);
    }
    return std::nullopt;
}

// One lookup, error.message, serves all the providers.
std::optional<QString> providerErrorMessage(const JsonElement& root)
{
    const auto error = ReplyBody::object(root, "error");
    if (!error)
        return std::nullopt;
    return ReplyBody::text(*error, "message");
}

// For the listed statuses the fixed sentence wins even when the provider sent a message. A 500
// shows that message if there is one, else says that no answer came.
AIError statusError(AIProvider provider, int status, const std::optional<QString>& providerMessage)
{
    switch (status) {
    case 401:
    case 403: return AIError::refusedKey(provider);
    case 404: return AIError::unknownModel(provider);
    case 429: return AIError::outOfCredit(provider);
    default:
        return providerMessage ? AIError::providerSaid(provider, *providerMessage)
                               : AIError::noAnswer(provider);
    }
}

} // namespace

HttpRequest AIRequest::make(AIProvider provider, const QString& model, const QString& key,
                            const QString& prompt, const std::optional<QString>& system)
{
    HttpRequest request;
    request.method = "POST";
    request.timeoutSeconds = 90;
    request.url = requestURL(provider, model);
    request.setHeader("Content-Type", "application/json");
    setKeyHeaders(request, provider, key);
    request.body = JsonWriter::write(requestBody(provider, model, prompt, system));
    return request;
}

AIAnswer AIRequest::answer(AIProvider provider, int status, const QByteArray& data)
{
    const auto document = ReplyBody::parse(data);
    // Stays empty for an unreadable body or a root that is no object. That is not yet an error,
    // since the status may explain more.
    std::optional<JsonElement> root;
    if (document && document->root().isObject())
        root = document->root();

    // Checked before the text, so a 401 with an HTML body is still reported as a refused key.
    if (status < 200 || status > 299)
        return statusError(provider, status, root ? providerErrorMessage(*root) : std::nullopt);

    const auto text = root ? answerText(provider, *root) : std::nullopt;
    // Trimming comes before the emptiness test, so a reply of blanks and line breaks counts as
    // nothing to put in.
    const QString trimmed = text ? text->trimmed() : QString();
    if (trimmed.isEmpty())
        return AIError::nothingToPutIn(provider);
    return trimmed;
}
