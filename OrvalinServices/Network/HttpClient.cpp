#include "OrvalinServices/Network/HttpClient.h"

#include "OrvalinServices/Network/NetworkThreadReadAhead.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// Qt's network thread reads no further ahead of us than this, so a reply is
// taken in step with the bound and never piles up unread, however the server
// sends it: the thread leaves the rest in the socket, and TCP holds the server.
constexpr qint64 readAhead = 256 * 1024;

struct Transfer {
    QNetworkAccessManager* network = nullptr;
    HttpRequest request;
    bool isGuarded = false;
    QPointer<QObject> context;
    HttpClient::Done done;
    int redirects = 0;
    // Runs from the first request to the last answer, across redirects.
    QDeadlineTimer deadline;
    bool deadlinePassed = false;
    // Of the reply in flight.
    QByteArray body;
    bool overBound = false;

    qsizetype bound() const { return std::min(request.replyBound, HttpRequest::maximumReplyBytes); }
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
    // Qt's HTTP/2 grants the server more to send as data arrives, not as the
    // reply is read, so no read-ahead bound would hold there.
    built.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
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

HttpFailure httpFailureOf(const Transfer& transfer, const QNetworkReply& reply)
{
    const bool timedOut = transfer.deadlinePassed || reply.error() == QNetworkReply::TimeoutError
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

// Takes what the reply holds so far into the transfer's own buffer; past the
// bound the reply is cut off, however the server sends it.
void takeBody(const std::shared_ptr<Transfer>& transfer, QNetworkReply* reply)
{
    if (transfer->overBound)
        return;
    const qsizetype room = transfer->bound() - transfer->body.size();
    transfer->body += reply->read(std::max<qint64>(0, room) + 1);
    if (transfer->body.size() > transfer->bound()) {
        transfer->overBound = true;
        transfer->body.clear();
        reply->abort();
    }
}

void finish(const std::shared_ptr<Transfer>& transfer, QNetworkReply& reply)
{
    if (transfer->isGuarded && !transfer->context)
        return;
    if (transfer->deadlinePassed) {
        deliver(transfer, httpFailureOf(*transfer, reply));
        return;
    }
    takeBody(transfer, &reply);
    const int status = statusOf(reply);
    if (transfer->overBound) {
        deliver(transfer, HttpReply{status, {}, true});
        return;
    }
    if (isTransportFailure(reply)) {
        deliver(transfer, httpFailureOf(*transfer, reply));
        return;
    }
    if (isRedirect(status) && followRedirect(transfer, reply, status))
        return;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    for (const auto& [name, value] : reply.rawHeaderPairs())
        headers.emplace_back(name, value);
    deliver(transfer, HttpReply{status, std::move(transfer->body), false, std::move(headers)});
}

void ended(const std::shared_ptr<Transfer>& transfer, QNetworkReply* reply)
{
    reply->deleteLater();
    finish(transfer, *reply);
}

void cutOffWhenAnnouncedOverBound(const std::shared_ptr<Transfer>& transfer, QNetworkReply* reply)
{
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced > transfer->bound()) {
        transfer->overBound = true;
        reply->abort();
    }
}

void start(const std::shared_ptr<Transfer>& transfer)
{
    if (transfer->deadline.hasExpired()) {
        transfer->deadlinePassed = true;
        deliver(transfer, HttpFailure{HttpFailure::Kind::timedOut, QStringLiteral("deadline passed")});
        return;
    }
    transfer->overBound = false;
    transfer->body.clear();
    const HttpRequest& request = transfer->request;
    QNetworkReply* reply =
        transfer->network->sendCustomRequest(networkRequest(request), request.method, request.body);
    // A request starts from the event loop, and a read-ahead set before that
    // start never reaches the network thread, which then reads the whole
    // reply as fast as it comes. Started now, the bound applies from the
    // reply's first byte.
    {
        const NetworkThreadReadAhead fromTheStart(readAhead);
        QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
    }
    // This side's own count of what is buffered, which lets the network
    // thread read on as the reply is taken.
    reply->setReadBufferSize(readAhead);
    // Qt ends a request it cannot send (a scheme it has no way to fetch) in
    // that start, so its signals have come and gone: it is answered on the
    // next turn, as any other answer comes.
    if (reply->isFinished()) {
        QMetaObject::invokeMethod(reply, [transfer, reply] { ended(transfer, reply); }, Qt::QueuedConnection);
        return;
    }
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply,
                     [transfer, reply] { cutOffWhenAnnouncedOverBound(transfer, reply); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [transfer, reply] { takeBody(transfer, reply); });
    // The reply is the timer's context: a reply already gone needs no ending.
    // Precise: a coarse timer may end a request up to 5 % before its deadline.
    QTimer::singleShot(std::max<qint64>(0, transfer->deadline.remainingTime()), Qt::PreciseTimer, reply,
                       [transfer, reply] {
                           transfer->deadlinePassed = true;
                           reply->abort();
                       });
    if (transfer->context)
        QObject::connect(transfer->context, &QObject::destroyed, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, reply, [transfer, reply] { ended(transfer, reply); });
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
    transfer->deadline = QDeadlineTimer(std::chrono::seconds(request.deadlineSeconds()));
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
