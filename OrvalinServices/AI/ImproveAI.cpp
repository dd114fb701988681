/*
 * Sends the rewrite request built by ImprovePrompt with the user's key and passes on either the
 * client's error unchanged or the cleaned text.
 */
#include "OrvalinServices/AI/ImproveAI.h"

#include "OrvalinServices/AI/AIClient.h"

#include "OrvalinCore/AI/ImprovePrompt.h"

void ImproveAI::ownKey(QNetworkAccessManager& network, AIProvider provider, const QString& model,
                       const QString& key, const QString& templateText, QObject* context, Done done)
{
    const HttpRequest request = ImprovePrompt::aiRequest(provider, model, key, templateText);
    // The callback keeps its own copy of templateText, because the reference may be dead by the
    // time the answer arrives.
    AIClient::send(network, request, provider, context,
                   [provider, templateText, done = std::move(done)](AIAnswer answer) {
                       if (std::holds_alternative<AIError>(answer)) {
                           done(std::move(answer));
                           return;
                       }
                       const auto cleaned = ImprovePrompt::clean(std::get<QString>(answer), templateText);
                       // Text that cleaning rejects is reported as an error, so a successful
                       // answer has passed through clean.
                       if (!cleaned) {
                           done(AIError::nothingToPutIn(provider));
                           return;
                       }
                       done(*cleaned);
                   });
}
