/*
 * Turns a stored web session into requests to the service it belongs to. The static methods give
 * each service's cookie name, site and sign-in page, and `request()` uses the site to decide
 * whether the cookies go along.
 */
#include "OrvalinServices/AI/AISession.h"

#include "OrvalinServices/Network/HttpClient.h"

#include <QStringList>

QString AISession::signInCookie(AIService service)
{
    switch (service) {
    case AIService::claude: return QStringLiteral("sessionKey");
    case AIService::chatgpt: return QStringLiteral("__Secure-next-auth.session-token");
    default: return {};
    }
}

QUrl AISession::site(AIService service)
{
    switch (service) {
    case AIService::claude: return QUrl(QStringLiteral("https://claude.ai"));
    case AIService::chatgpt: return QUrl(QStringLiteral("https://chatgpt.com"));
    default: return {};
    }
}

QUrl AISession::signInPage(AIService service)
{
    QUrl page = site(service);
    // For other services the page stays the empty URL that `site()` gives.
    if (service == AIService::claude)
        page.setPath(QStringLiteral("/login"));
    else if (service == AIService::chatgpt)
        page.setPath(QStringLiteral("/auth/login"));
    return page;
}

HttpRequest AISession::request(AIService service, const QUrl& url) const
{
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    // The cookies carry the sign-in, so a URL of another origin gets the request without them.
    if (HttpClient::isSameOrigin(url, site(service)))
        request.setHeader("Cookie", cookieHeader());
    request.setHeader("User-Agent", userAgent.toUtf8());
    request.setHeader("Accept", "application/json");
    return request;
}

QByteArray AISession::cookieHeader() const
{
    QStringList pieces;
    for (const auto& [name, value] : cookies)
        pieces << name + u'=' + value;
    // Makes the header independent of the order the cookies are held in: b=2 and a=1 give "a=1;
    // b=2".
    pieces.sort();
    return pieces.join(QStringLiteral("; ")).toUtf8();
}

const JsonRecord<AISession>& AISession::jsonRecord()
{
    // These names are the keys of the JSON form, so renaming one loses touch with sessions written
    // before.
    static const JsonRecord<AISession> record = JsonRecord<AISession>()
        .field("cookies", &AISession::cookies)
        .field("userAgent", &AISession::userAgent)
        .field("organization", &AISession::organization);
    return record;
}
