#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// An HTTP/1.1 server on 127.0.0.1 that the test starts: it answers each path
// with a set reply and keeps every request it received.
class LocalHttpServer : public QObject {
public:
    struct Reply {
        int status = 200;
        std::vector<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Sends nothing at all, to let the client's time-out run out.
        bool silent = false;
        // Closes the connection without a reply.
        bool hangUp = false;
        // Sends no Content-Length: the body ends when the connection closes.
        bool unannounced = false;
        // Sends the body in chunks (Transfer-Encoding: chunked), without a length.
        bool chunked = false;
        // Sends the body one byte at a time, this far apart; zero sends it at once.
        std::chrono::milliseconds drip{0};
        // After the body, goes on sending filler until the client goes away:
        // a block each millisecond (at most 64 MB/s, far more than a network
        // brings), or one byte at a time when dripping.
        bool endless = false;
        // With `endless`, falls silent (the reply neither goes on nor ends)
        // once the bodies sent reach this many bytes; zero never does.
        qint64 silentAfter = 0;
    };

    struct Request {
        QByteArray method;
        QByteArray path;
        std::vector<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;

        // The first header of that name (any case); empty when there is none.
        QByteArray header(const QByteArray& name) const;
        bool hasHeader(const QByteArray& name) const;
    };

    using Handler = std::function<Reply(const Request&)>;

    LocalHttpServer();

    QUrl url(const QString& path) const;
    void route(const QByteArray& path, Reply reply) { m_replies[path] = std::move(reply); }
    // Answers the path with what the handler makes of each request, ahead of a set reply.
    void handle(const QByteArray& path, Handler handler) { m_handlers[path] = std::move(handler); }
    // The reply of every path nothing else answers; 404 with "{}" unless set.
    void otherwise(Reply reply) { m_otherwise = std::move(reply); }

    std::vector<Request> requests;
    // Bytes of bodies handed to the sockets, chunk framing left out.
    qint64 bodyBytesSent = 0;

private:
    void serve(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);
    void sendBody(QTcpSocket* socket, const Reply& reply);
    void writeBody(QTcpSocket* socket, const QByteArray& bytes, bool chunked);

    QTcpServer m_server;
    std::map<QByteArray, Reply> m_replies;
    std::map<QByteArray, Handler> m_handlers;
    Reply m_otherwise{404, {}, "{}"};
};
