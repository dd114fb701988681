#pragma once

#include "OrvalinCore/AI/HttpRequest.h"
#include "OrvalinCore/Models/Reports/CrashReport.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QObject;
class QSettings;

// Posts one report (a crash, a bug or an idea) to the maker's crash-report
// endpoint and tells whether it arrived. Only the status counts: 200 is
// sent, anything else failed; the reply's body is never read.
class CrashReportService {
public:
    enum class Failure {
        // No answer at all: no connection, a time-out, a transport error.
        offline,
        // An answer other than 200.
        server,
    };

    static constexpr int timeoutSeconds = 20;
    // The app's setting that names the endpoint; the maker's own by default.
    static const QString endpointKey;

    static QString genericFailureMessage();
    static QString message(Failure failure);
    static QUrl defaultEndpoint();
    static QUrl endpoint(const QSettings& defaults);

    CrashReportService(QUrl endpoint, QNetworkAccessManager& network);

    const QUrl& endpointUrl() const { return m_endpoint; }
    // The request as it goes out.
    HttpRequest request(const CrashReport& report) const;
    // `done` gets nothing when the report was taken, else why not; it runs
    // on the network manager's thread, unless `context` is gone first.
    void send(const CrashReport& report, QObject* context, std::function<void(std::optional<Failure>)> done) const;

private:
    QUrl m_endpoint;
    QNetworkAccessManager& m_network;
};
