/*
 * Builds the one sentence a user sees when an AI request fails, always led or completed by title()
 * so that a provider is named the same way in each. AIRequest::answer chooses among most of them
 * from the HTTP status and the reply body.
 */
#include "OrvalinCore/AI/AIError.h"

AIError AIError::refusedKey(AIProvider provider)
{
    return AIError(title(provider) + QStringLiteral(" refused the key. Check it in Orvalin Settings, AI."));
}

AIError AIError::unknownModel(AIProvider provider)
{
    return AIError(title(provider)
                   + QStringLiteral(" does not know that model. Check the model name in Settings, AI."));
}

// Shared by used-up credit and too many requests, because both arrive as status 429 and
// statusError does not tell them apart.
AIError AIError::outOfCredit(AIProvider provider)
{
    return AIError(title(provider)
                   + QStringLiteral(" says the key is out of credit or asking too often. Try again shortly."));
}

// The provider's own words are appended as they came, so their language, length and line breaks
// reach the user.
AIError AIError::providerSaid(AIProvider provider, const QString& providerMessage)
{
    return AIError(title(provider) + QStringLiteral(" said: ") + providerMessage);
}

AIError AIError::noAnswer(AIProvider provider)
{
    return AIError(title(provider) + QStringLiteral(" did not answer. Try again shortly."));
}

AIError AIError::nothingToPutIn(AIProvider provider)
{
    return AIError(title(provider) + QStringLiteral(" sent back nothing to put in."));
}

AIError AIError::unreachable(AIProvider provider)
{
    return AIError(QStringLiteral("Could not reach ") + title(provider)
                   + QStringLiteral(". Check the internet connection."));
}
