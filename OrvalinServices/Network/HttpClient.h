#pragma once

#include "OrvalinCore/AI/HttpRequest.h"
#include "OrvalinServices/Network/HttpResult.h"

#include <functional>

class QNetworkAccessManager;
class QObject;

// Sends one request exactly as it was built and hands back the reply or the
// transport failure on the thread of the network manager. The request's
// time-out bounds each wait for the server and its deadline the whole
// exchange; the reply body is cut off at the request's bound, whether the
// server announced its length, sent it in chunks or just kept sending.
// Cookies come only from the request's own headers: nothing is kept between
// requests, and a redirect is followed only within the request's own origin,
// so its headers (a key, a session's cookies) never reach another site.
class HttpClient {
public:
    using Done = std::function<void(HttpResult)>;

    static constexpr int mostRedirects = 5;

    HttpClient() = delete;

    // `done` runs once, unless `context` is destroyed first: then the transfer
    // is abandoned and `done` never runs.
    static void send(QNetworkAccessManager& network, const HttpRequest& request, QObject* context,
                     Done done);

    static bool isSameOrigin(const QUrl& a, const QUrl& b);
};
