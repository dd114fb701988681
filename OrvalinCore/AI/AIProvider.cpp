/*
 * Holds what differs between the providers apart from paths and JSON shapes: names, key pages,
 * default models, origins and key headers. AIModels and AIRequest append a path to apiOrigin() and
 * then call setKeyHeaders() on the same request. The switches have no default branch, so a
 * compiler can warn when a new provider lacks a case; the empty returns behind them serve only
 * values outside the enum.
 */
#include "OrvalinCore/AI/AIProvider.h"

#include "OrvalinCore/AI/HttpRequest.h"

QString title(AIProvider provider)
{
    switch (provider) {
    case AIProvider::anthropic: return QStringLiteral("Claude");
    case AIProvider::gemini: return QStringLiteral("Gemini");
    case AIProvider::openai: return QStringLiteral("OpenAI");
    }
    return {};
}

QUrl keyPage(AIProvider provider)
{
    switch (provider) {
    case AIProvider::anthropic: return QUrl(QStringLiteral("https://console.anthropic.com/settings/keys"));
    case AIProvider::gemini: return QUrl(QStringLiteral("https://aistudio.google.com/apikey"));
    case AIProvider::openai: return QUrl(QStringLiteral("https://platform.openai.com/api-keys"));
    }
    return {};
}

// A fixed choice that needs no network, unlike AIModels::defaultModel, which picks from a fetched
// list.
QString defaultModel(AIProvider provider)
{
    switch (provider) {
    case AIProvider::anthropic: return QStringLiteral("claude-sonnet-5");
    case AIProvider::gemini: return QStringLiteral("gemini-2.5-flash");
    case AIProvider::openai: return QStringLiteral("gpt-5-mini");
    }
    return {};
}

QString apiOrigin(AIProvider provider)
{
    switch (provider) {
    case AIProvider::anthropic: return QStringLiteral("https://api.anthropic.com");
    case AIProvider::gemini: return QStringLiteral("https://generativelanguage.googleapis.com");
    case AIProvider::openai: return QStringLiteral("https://api.openai.com");
    }
    return {};
}

// Adds to the request it is given and leaves URL, method and body alone. The key goes in
// untrimmed, as UTF-8 bytes.
void setKeyHeaders(HttpRequest& request, AIProvider provider, const QString& key)
{
    const QByteArray keyBytes = key.toUtf8();
    switch (provider) {
    case AIProvider::anthropic:
        request.setHeader("x-api-key", keyBytes);
        // Anthropic's API requires a version header beside the key.
        request.setHeader("anthropic-version", "2023-06-01");
        break;
    case AIProvider::openai:
        request.setHeader("Authorization", "Bearer " + keyBytes);
        break;
    case AIProvider::gemini:
        request.setHeader("x-goog-api-key", keyBytes);
        break;
    }
}
