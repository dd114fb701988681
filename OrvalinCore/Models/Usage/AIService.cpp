/*
 * Holds the fixed facts about each AI service: its display name, whether its usage can be read,
 * and its status addresses. Each function answers from the enum value alone and keeps no state.
 * The lists are separate, so a new service has to be entered in each one that applies.
 */
#include "OrvalinCore/Models/Usage/AIService.h"

QString title(AIService service)
{
    switch (service) {
    case AIService::claude: return QStringLiteral("Claude");
    case AIService::chatgpt: return QStringLiteral("ChatGPT");
    case AIService::gemini: return QStringLiteral("Gemini");
    case AIService::copilot: return QStringLiteral("Copilot");
    case AIService::siri: return QStringLiteral("Siri");
    }
    // A value outside the enum gives a null string.
    return {};
}

bool reportsUsage(AIService service)
{
    return service == AIService::claude || service == AIService::chatgpt;
}

std::optional<QUrl> statusURL(AIService service)
{
    switch (service) {
    case AIService::claude:
        return QUrl(QStringLiteral("https://status.anthropic.com/api/v2/summary.json"));
    case AIService::chatgpt:
        return QUrl(QStringLiteral("https://status.openai.com/api/v2/summary.json"));
    case AIService::gemini:
        // The path names an incident list, unlike the summary.json of the other three, so the same
        // layout can't be assumed.
        return QUrl(QStringLiteral("https://www.google.com/appsstatus/dashboard/incidents.json"));
    case AIService::copilot:
        return QUrl(QStringLiteral("https://www.githubstatus.com/api/v2/summary.json"));
    case AIService::siri:
        // Callers have to handle the empty result; statusPage() has none for this service either.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QUrl> statusPage(AIService service)
{
    switch (service) {
    case AIService::claude: return QUrl(QStringLiteral("https://status.anthropic.com/"));
    case AIService::chatgpt: return QUrl(QStringLiteral("https://status.openai.com/"));
    case AIService::gemini:
        return QUrl(QStringLiteral("https://www.google.com/appsstatus/dashboard/"));
    case AIService::copilot: return QUrl(QStringLiteral("https://www.githubstatus.com/"));
    case AIService::siri: return std::nullopt;
    }
    return std::nullopt;
}

std::vector<AIService> webServices()
{
    // Matches the services that have addresses in statusURL() and statusPage(). The order is part
    // of the result.
    return {AIService::claude, AIService::chatgpt, AIService::gemini, AIService::copilot};
}
