#pragma once

#include "tests/OrvalinServices/Network/LocalHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>

// A network manager that sends every request for an outside host to the
// test's local server instead, keeping its path, query, method, headers and
// body, so the clients run unchanged and nothing leaves the machine.
class LoopbackNetwork : public QNetworkAccessManager {
public:
    explicit LoopbackNetwork(const LocalHttpServer& server) : LoopbackNetwork(server.url(QStringLiteral("/"))) {}
    // Any server on 127.0.0.1, given by its address.
    explicit LoopbackNetwork(QUrl server) : m_server(std::move(server)) { setProxy(QNetworkProxy::NoProxy); }

    // The addresses the clients asked for, before they were redirected here.
    QList<QUrl> askedFor;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* data) override
    {
        askedFor.append(request.url());
        QNetworkRequest local(request);
        if (request.url().host() != u"127.0.0.1") {
            QUrl url = request.url();
            url.setScheme(m_server.scheme());
            url.setHost(m_server.host());
            url.setPort(m_server.port());
            local.setUrl(url);
        }
        return QNetworkAccessManager::createRequest(operation, local, data);
    }

private:
    QUrl m_server;
};
