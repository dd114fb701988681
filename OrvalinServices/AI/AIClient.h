#pragma once

#include "OrvalinCore/AI/AIProvider.h"
#include "OrvalinCore/AI/AIRequest.h"
#include "OrvalinCore/AI/HttpRequest.h"

#include <functional>

class QNetworkAccessManager;
class QObject;

// Sends a request that AIRequest or ImprovePrompt built to the provider of the
// user's own key and reads the reply into the answer text. The network
// manager's thread (the main thread) gets the answer; the transfer never
// holds it. A transfer that fails or times out is told apart from a reply
// the provider sent, whose status and body AIRequest::answer reads.
class AIClient {
public:
    using Done = std::function<void(AIAnswer)>;

    AIClient() = delete;

    // `done` runs once, unless `context` is destroyed first.
    static void send(QNetworkAccessManager& network, const HttpRequest& request, AIProvider provider,
                     QObject* context, Done done);
};
