#include "OrvalinCore/Models/Reports/HowHeard.h"

#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"

#include <QCoreApplication>

namespace {

HowHeard::Choice answer(const char* id, const char* title)
{
    return {QString::fromLatin1(id), QCoreApplication::translate("HowHeard", title, "How did you hear: answer")};
}

HowHeard::Choice storeAnswer(HowHeard::Store store)
{
    switch (store) {
    case HowHeard::Store::appStore:
        return {rawValue(store), QCoreApplication::translate("HowHeard", "The store", "How did you hear: answer")};
    case HowHeard::Store::googlePlay: return {rawValue(store), QStringLiteral("Google Play")};
    case HowHeard::Store::microsoftStore: return {rawValue(store), QStringLiteral("Microsoft Store")};
    }
    return {};
}

} // namespace

std::vector<HowHeard::Choice> HowHeard::choices(std::optional<Store> store)
{
    std::vector<Choice> result{answer("search", "Google or another search engine")};
    if (store)
        result.push_back(storeAnswer(*store));
    result.push_back(answer("friend", "A friend or coworker"));
    result.push_back({QStringLiteral("youtube"), QStringLiteral("YouTube")});
    result.push_back(answer("social", "Reddit, X or another social site"));
    result.push_back(answer("aichat", "An AI chat like ChatGPT or Claude"));
    result.push_back(answer("directory", "Product Hunt or an app directory"));
    result.push_back(answer("other", "Somewhere else"));
    return result;
}

HttpRequest HowHeard::request(const QString& choice, Platform platform)
{
    const JsonValue body(JsonObject{{QStringLiteral("choice"), choice},
                                    {QStringLiteral("platform"), rawValue(platform)}});
    HttpRequest request;
    request.method = "POST";
    request.url = QUrl(SiteLink::base() + QStringLiteral("/api/heard"));
    request.setHeader("Content-Type", "application/json");
    request.body = JsonWriter::write(body, JsonWriter::compact());
    request.timeoutSeconds = 60;
    return request;
}
