#pragma once

#include "OrvalinCore/Support/EnumTraits.h"

#include <QString>
#include <QUrl>

struct HttpRequest;

// A provider for the user's own API key.
enum class AIProvider { anthropic, gemini, openai };

template <>
struct EnumTraits<AIProvider> {
    static constexpr std::array cases{
        std::pair{AIProvider::anthropic, "anthropic"},
        std::pair{AIProvider::gemini, "gemini"},
        std::pair{AIProvider::openai, "openai"},
    };
};

// The fixed name shown to the user and used in every AI error message.
QString title(AIProvider provider);
// The provider's web page where the user makes an API key.
QUrl keyPage(AIProvider provider);
// The model used when the user has chosen none.
QString defaultModel(AIProvider provider);
// The https origin of the provider's API, without a trailing slash.
QString apiOrigin(AIProvider provider);
// Puts the API key into the request the way the provider reads it.
void setKeyHeaders(HttpRequest& request, AIProvider provider, const QString& key);
