// Replies of the AI providers to a request for an answer or for their model
// list, whatever the provider or a proxy in between sends: an answer is a text
// or an error that says something, and a model list sorts.
#include "OrvalinCore/AI/AIModels.h"
#include "OrvalinCore/AI/AIRequest.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::array<int, 8> statuses{200, 400, 401, 403, 404, 429, 500, 529};
    FuzzInput input(data, size);
    const AIProvider provider = EnumTraits<AIProvider>::cases[input.choose(3)].first;
    const int status = statuses[input.choose(statuses.size())];
    const QByteArray body = input.rest();

    const AIAnswer answer = AIRequest::answer(provider, status, body);
    if (const auto* error = std::get_if<AIError>(&answer))
        fuzzCheck(!error->message.isEmpty(), "an error says what went wrong", body);
    else
        fuzzCheck(status == 200, "only a success answers", body);

    const std::vector<AIModelInfo> models = AIModels::parse(provider, body);
    // A provider's empty identifier stays in the list as sent; only the sort
    // key must be a number, or the sort has no order.
    for (const AIModelInfo& model : models)
        fuzzCheck(std::isfinite(model.created), "a model's sort key is a number", body);
    AIModels::defaultModel(provider, models);
    return 0;
}
