#pragma once

#include "OrvalinCore/AI/AIModelInfo.h"
#include "OrvalinCore/AI/AIProvider.h"
#include "OrvalinCore/AI/HttpRequest.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The list of models an API key may use: the request, the reading of the reply
// into chat models newest first, and a suggestion from that list.
class AIModels {
public:
    AIModels() = delete;

    static HttpRequest request(AIProvider provider, const QString& key);
    // Never fails: an unreadable or unexpected body gives fewer rows or none.
    static std::vector<AIModelInfo> parse(AIProvider provider, const QByteArray& data);
    // The newest small model of the provider's main family that is no preview,
    // experiment or lite variant; else the first row.
    static std::optional<AIModelInfo> defaultModel(AIProvider provider,
                                                   const std::vector<AIModelInfo>& models);
    // The number in the identifier's first run of digits and dots; 0 when there
    // is none or it is no number.
    static double version(const QString& id);
};
