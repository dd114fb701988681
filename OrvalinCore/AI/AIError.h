#pragma once

#include "OrvalinCore/AI/AIProvider.h"

#include <QString>

// What went wrong with an AI request, as one fixed sentence for the user that
// names the provider. Callers show the message unchanged.
struct AIError {
    QString message;

    explicit AIError(QString text) : message(std::move(text)) {}

    static AIError refusedKey(AIProvider provider);
    static AIError unknownModel(AIProvider provider);
    static AIError outOfCredit(AIProvider provider);
    static AIError providerSaid(AIProvider provider, const QString& providerMessage);
    static AIError noAnswer(AIProvider provider);
    static AIError nothingToPutIn(AIProvider provider);
    // The request never reached the provider or no reply came back.
    static AIError unreachable(AIProvider provider);

    bool operator==(const AIError&) const = default;
};
