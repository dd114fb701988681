#pragma once

#include "OrvalinCore/AI/AIError.h"
#include "OrvalinCore/AI/AIProvider.h"
#include "OrvalinCore/AI/HttpRequest.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

// The answer text of a reply, or the error that stands for it.
using AIAnswer = std::variant<QString, AIError>;

// One single-turn chat request to a provider, and the reading of its reply.
class AIRequest {
public:
    AIRequest() = delete;

    // A system text that is given but empty is still sent.
    static HttpRequest make(AIProvider provider, const QString& model, const QString& key,
                            const QString& prompt, const std::optional<QString>& system);
    // The trimmed answer text, never empty; or the error for the status or body.
    static AIAnswer answer(AIProvider provider, int status, const QByteArray& data);
};
