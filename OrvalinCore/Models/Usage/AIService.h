#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

// An outside AI service whose plan usage or public status the app shows.
enum class AIService { claude, chatgpt, gemini, copilot, siri };

template <>
struct EnumTraits<AIService> {
    static constexpr std::array cases{
        std::pair{AIService::claude, "claude"},
        std::pair{AIService::chatgpt, "chatgpt"},
        std::pair{AIService::gemini, "gemini"},
        std::pair{AIService::copilot, "copilot"},
        std::pair{AIService::siri, "siri"},
    };
};

// The service's fixed display name.
QString title(AIService service);
// Only these services' plan usage can be read; the others have a status only.
bool reportsUsage(AIService service);
// The machine-readable status document, when the service has one.
std::optional<QUrl> statusURL(AIService service);
// The status page a person reads.
std::optional<QUrl> statusPage(AIService service);
// The services reached on the web, in menu order.
std::vector<AIService> webServices();
