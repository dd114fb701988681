/*
 * Sends a report as a single JSON POST and reduces the outcome to sent, no answer or refused.
 * `endpoint` settles the address from the settings, the constructor takes it, `request` builds the
 * message and `send` maps the result. Nothing is kept between sends, so a retry is just another
 * `send`.
 */
#include "OrvalinServices/Reports/CrashReportService.h"

#include "OrvalinCore/Models/Reports/SiteLink.h"
#include "OrvalinServices/Network/HttpClient.h"

#include <QCoreApplication>
#include <QSettings>

const QString CrashReportService::endpointKey = QStringLiteral("crashReportEndpoint");

QString CrashReportService::genericFailureMessage()
{
    return QCoreApplication::translate("CrashReportService", "That did not send. Check your connection and try again.",
                                       "Crash report window, after sending failed");
}

// Both failures read the same to the user; the difference is there for callers of `send`.
QString CrashReportService::message(Failure)
{
    return genericFailureMessage();
}

QUrl CrashReportService::defaultEndpoint()
{
    return QUrl(SiteLink::base() + QStringLiteral("/api/crash-report"));
}

QUrl CrashReportService::endpoint(const QSettings& defaults)
{
    // An address without a scheme, such as "example.org/report", parses as a bare path with no
    // host and so gives the default.
    const QUrl chosen(defaults.value(endpointKey).toString());
    // Only a complete web address replaces the maker's own.
    if (chosen.isValid() && !chosen.host().isEmpty()
        && (chosen.scheme() == u"https" || chosen.scheme() == u"http"))
        return chosen;
    return defaultEndpoint();
}

CrashReportService::CrashReportService(QUrl endpoint, QNetworkAccessManager& network)
    : m_endpoint(std::move(endpoint))
    , m_network(network)
{
}

HttpRequest CrashReportService::request(const CrashReport& report) const
{
    HttpRequest request;
    request.method = "POST";
    request.url = m_endpoint;
    request.setHeader("content-type", "application/json");
    request.body = CrashReport::encodeBody(report);
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

void CrashReportService::send(const CrashReport& report, QObject* context,
                              std::function<void(std::optional<Failure>)> done) const
{
    HttpClient::send(m_network, request(report), context, [done = std::move(done)](const HttpResult& result) {
        // Must come before the `std::get` below, which throws when the result holds no reply.
        if (std::holds_alternative<HttpFailure>(result)) {
            done(Failure::offline);
            return;
        }
        const int status = std::get<HttpReply>(result).status;
        // Even another 2xx status, such as 204, counts as `server`.
        done(status == 200 ? std::nullopt : std::optional(Failure::server));
    });
}
