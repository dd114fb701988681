#include "OrvalinServices/Network/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace {

struct Transfer {
    QNetworkAccessManager* network = nullptr;
    HttpRequest request;
    bool isGuarded = false;
    QPointer<QObject> context;
    HttpClient::Done done;
    int redirects = 0;
    // Of the reply in flight.
    bool overBound = false;
};

QNetworkRequest networkRequest(const HttpRequest& request)
{
    QNetworkRequest built(request.url);
    for (const auto& [name, value] : request.headers)
        built.setRawHeader(name, value);
    built.setTransferTimeout(std::max(1, request.timeoutSeconds) * 1000);
    built.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    built.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    built.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    built.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    built.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    return built;
}

// Connection, TLS, proxy and time-out errors carry no reply; errors from a
// reply's status (401, 404, 500...) come with one and are read as a reply.
bool isTransportFailure(const QNetworkReply& reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return false;
    if (error < QNetworkReply::ContentAccessDenied)
        return true;
    return !reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

HttpFailure httpFailureOf(const QNetworkReply& reply)
{
    const bool timedOut = reply.error() == QNetworkReply::TimeoutError
        || reply.error() == QNetworkReply::OperationCanceledError;
    return {timedOut ? HttpFailure::Kind::timedOut : HttpFailure::Kind::unreachable, reply.errorString()};
}

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void deliver(const std::shared_ptr<Transfer>& transfer, HttpResult result)
{
    if (transfer->isGuarded && !transfer->context)
        return;
    const HttpClient::Done done = std::move(transfer->done);
    if (done)
        done(std::move(result));
}

void start(const std::shared_ptr<Transfer>& transfer);

// Follows the redirect when it stays within the origin; false when the 3xx
// reply itself is the answer.
bool followRedirect(const std::shared_ptr<Transfer>& transfer, const QNetworkReply& reply, int status)
{
    const QByteArray location = reply.rawHeader("Location");
    if (location.isEmpty() || transfer->redirects >= HttpClient::mostRedirects)
        return false;
    const QUrl target = transfer->request.url.resolved(QUrl::fromEncoded(location));
    if (!target.isValid() || !HttpClient::isSameOrigin(target, transfer->request.url))
        return false;
    HttpRequest& request = transfer->request;
    if (status == 303 || ((status == 301 || status == 302) && request.method == "POST")) {
        request.method = "GET";
        request.body.clear();
        std::erase_if(request.headers, [](const auto& header) {
            return header.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
        });
    }
    request.url = target;
    ++transfer->redirects;
    start(transfer);
    return true;
}

void finish(const std::shared_ptr<Transfer>& transfer, QNetworkReply& reply)
{
    if (transfer->isGuarded && !transfer->context)
        return;
    const int status = statusOf(reply);
    if (transfer->overBound) {
        deliver(transfer, HttpReply{status, {}, true});
        return;
    }
    if (isTransportFailure(reply)) {
        deliver(transfer, httpFailureOf(reply));
        return;
    }
    if (isRedirect(status) && followRedirect(transfer, reply, status))
        return;
    QByteArray body = reply.readAll();
    if (body.size() > HttpRequest::maximumReplyBytes) {
        deliver(transfer, HttpReply{status, {}, true});
        return;
    }
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    for (const auto& [name, value] : reply.rawHeaderPairs())
        headers.emplace_back(name, value);
    deliver(transfer, HttpReply{status, std::move(body), false, std::move(headers)});
}

void cutOffWhenOverBound(const std::shared_ptr<Transfer>& transfer, QNetworkReply* reply)
{
    const qint64 announced =
        reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced > HttpRequest::maximumReplyBytes
        || reply->bytesAvailable() > HttpRequest::maximumReplyBytes) {
        transfer->overBound = true;
        reply->abort();
    }
}

void start(const std::shared_ptr<Transfer>& transfer)
{
    transfer->overBound = false;
    const HttpRequest& request = transfer->request;
    QNetworkReply* reply =
        transfer->network->sendCustomRequest(networkRequest(request), request.method, request.body);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     [transfer, reply] { cutOffWhenOverBound(transfer, reply); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [transfer, reply] { cutOffWhenOverBound(transfer, reply); });
    if (transfer->context)
        QObject::connect(transfer->context, &QObject::destroyed, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, reply, [transfer, reply] {
        reply->deleteLater();
        finish(transfer, *reply);
    });
}

} // namespace

void HttpClient::send(QNetworkAccessManager& network, const HttpRequest& request, QObject* context,
                      Done done)
{
    auto transfer = std::make_shared<Transfer>();
    transfer->network = &network;
    transfer->request = request;
    transfer->isGuarded = context != nullptr;
    transfer->context = context;
    transfer->done = std::move(done);
    start(transfer);
}

bool HttpClient::isSameOrigin(const QUrl& a, const QUrl& b)
{
    const QString scheme = a.scheme().toLower();
    const int defaultPort = scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1;
    return scheme == b.scheme().toLower() && !a.host().isEmpty()
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(defaultPort) == b.port(defaultPort);
}
