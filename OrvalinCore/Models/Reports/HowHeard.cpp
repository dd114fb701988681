/*
 * Builds the answers to the how-did-you-hear question and the request that reports the chosen one.
 * Each answer pairs a fixed id, which goes to the site, with a title for the reader, which may be
 * translated. The caller shows choices() and hands the picked id to request(), which builds the
 * request but does not send it.
 */
#include "OrvalinCore/Models/Reports/HowHeard.h"

#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"

#include <QCoreApplication>

namespace {

HowHeard::Choice answer(const char* id, const QString& title)
{
    return {QString::fromLatin1(id), title};
}

HowHeard::Choice storeAnswer(HowHeard::Store store)
{
    // The id comes from EnumTraits, so renaming a store's raw value there also changes what the
    // site receives. Brand names are left untranslated.
    switch (store) {
    case HowHeard::Store::appStore:
        return {rawValue(store), QCoreApplication::translate("HowHeard", "The store", "How did you hear: answer")};
    case HowHeard::Store::googlePlay: return {rawValue(store), QStringLiteral("Google Play")};
    case HowHeard::Store::microsoftStore: return {rawValue(store), QStringLiteral("Microsoft Store")};
    }
    // Reached only by a value outside the enumerators; the answer then has an empty id and title.
    return {};
}

} // namespace

std::vector<HowHeard::Choice> HowHeard::choices(std::optional<Store> store)
{
    // Titles are translated on each call, so the list follows the translator installed at that
    // time. There are seven answers without a store and eight with one.
    std::vector<Choice> result{answer("search", QCoreApplication::translate("HowHeard", "Google or another search engine", "How did you hear: answer"))};
    if (store)
        result.push_back(storeAnswer(*store));
    result.push_back(answer("friend", QCoreApplication::translate("HowHeard", "A friend or coworker", "How did you hear: answer")));
    result.push_back({QStringLiteral("youtube"), QStringLiteral("YouTube")});
    result.push_back(answer("social", QCoreApplication::translate("HowHeard", "Reddit, X or another social site", "How did you hear: answer")));
    result.push_back(answer("aichat", QCoreApplication::translate("HowHeard", "An AI chat like ChatGPT or Claude", "How did you hear: answer")));
    result.push_back(answer("directory", QCoreApplication::translate("HowHeard", "Product Hunt or an app directory", "How did you hear: answer")));
    result.push_back(answer("other", QCoreApplication::translate("HowHeard", "Somewhere else", "How did you hear: answer")));
    return result;
}

HttpRequest HowHeard::request(const QString& choice, Platform platform)
{
    // The choice is not checked against choices(). Picking a friend on Linux sends "friend" as the
    // choice and "linux" as the platform.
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
