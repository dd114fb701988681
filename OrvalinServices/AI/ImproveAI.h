#pragma once

#include "OrvalinCore/AI/AIProvider.h"
#include "OrvalinCore/AI/AIRequest.h"

#include <QString>

#include <functional>

class QNetworkAccessManager;
class QObject;

// Improve through the user's own key: the rewrite request goes out through
// AIClient and what comes back is cleaned for the editor.
class ImproveAI {
public:
    using Done = std::function<void(AIAnswer)>;

    ImproveAI() = delete;

    // `done` runs once, unless `context` is destroyed first.
    static void ownKey(QNetworkAccessManager& network, AIProvider provider, const QString& model,
                       const QString& key, const QString& templateText, QObject* context, Done done);
};
