#include "OrvalinServices/AI/AIClient.h"

#include "OrvalinServices/Network/HttpClient.h"

void AIClient::send(QNetworkAccessManager& network, const HttpRequest& request, AIProvider provider,
                    QObject* context, Done done)
{
    HttpClient::send(network, request, context, [provider, done = std::move(done)](HttpResult result) {
        if (std::holds_alternative<HttpFailure>(result)) {
            done(AIError::unreachable(provider));
            return;
        }
        // A body over the bound reads as no body, which the provider's rules
        // turn into their own message.
        const HttpReply& reply = std::get<HttpReply>(result);
        done(AIRequest::answer(provider, reply.status, reply.body));
    });
}
