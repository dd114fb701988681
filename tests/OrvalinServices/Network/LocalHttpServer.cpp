/*
 * Answers HTTP requests from the event loop of the thread it lives on, so nothing moves while that
 * thread is blocked. serve gathers a connection's bytes until a whole request is there and records
 * it, answer picks the reply and writes its head, and sendBody writes the body at once, as an
 * endless stream or byte by byte. Body bytes pass through writeBody, which keeps the count that
 * decides when an endless stream falls silent. A route must be set before its request arrives, as
 * the reply is looked up at that moment.
 */
#include "tests/OrvalinServices/Network/LocalHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// The length of the blank line that ends a head, from the position where it is found to the first
// byte of the body.
constexpr qsizetype headEnd = 4;
// An endless body is written while the socket holds less than this unsent.
constexpr qint64 fillerBlock = 64 * 1024;

// Gives nothing when the first line lacks a method and a path. The path is kept as sent, query
// included, so a route has to match all of it.
std::optional<LocalHttpServer::Request> parseHead(const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() < 2)
        return std::nullopt;
    LocalHttpServer::Request request;
    request.method = requestLine[0];
    request.path = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.emplace_back(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return request;
}

QByteArray reasonPhrase(int status)
{
    return status < 400 ? QByteArray("OK") : QByteArray("Error");
}

} // namespace

QByteArray LocalHttpServer::Request::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Tells a header that was sent empty from one that was not sent, for both of which header() gives
// an empty value.
bool LocalHttpServer::Request::hasHeader(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

LocalHttpServer::LocalHttpServer()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so all of them are taken.
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

QUrl LocalHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void LocalHttpServer::serve(QTcpSocket* socket)
{
    // Shared by every run of the handler below, since a request may arrive in several pieces; it
    // goes when the connection does.
    auto received = std::make_shared<QByteArray>();
    // The socket deletes itself once disconnected, and the timers that sendBody made as its
    // children go with it.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
        received->append(socket->readAll());
        const qsizetype end = received->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        auto request = parseHead(received->left(end));
        if (!request) {
            socket->disconnectFromHost();
            return;
        }
        const qsizetype length = request->header("Content-Length").toLongLong();
        // With the blank line at 96 and a length of 50, the request is complete at 96 + 4 + 50 =
        // 150 bytes. Without the header the length reads as 0.
        if (received->size() < end + headEnd + length)
            return;
        request->body = received->mid(end + headEnd, length);
        received->remove(0, end + headEnd + length);
        // Recorded before the reply is chosen, so requests that are met with silence or a hang-up
        // are kept too.
        requests.push_back(*request);
        answer(socket, *request);
    });
}

void LocalHttpServer::answer(QTcpSocket* socket, const Request& request)
{
    const auto handler = m_handlers.find(request.path);
    const auto found = m_replies.find(request.path);
    // A handler wins over a set reply and is run afresh for each request.
    const Reply reply = handler != m_handlers.end() ? handler->second(request)
        : found == m_replies.end()                  ? m_otherwise
                                                    : found->second;
    if (reply.silent)
        return;
    if (reply.hangUp) {
        socket->abort();
        return;
    }
    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status)
        + "\r\nConnection: close\r\n";
    // The other kinds have no length to give: their body ends with the connection or the last
    // chunk, or does not end.
    const bool announced = !reply.unannounced && !reply.chunked && !reply.endless;
    if (announced)
        response += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (reply.chunked)
        response += "Transfer-Encoding: chunked\r\n";
    for (const auto& [name, value] : reply.headers)
        response += name + ": " + value + "\r\n";
    socket->write(response + "\r\n");
    sendBody(socket, reply);
}

// The count leaves out the framing: a chunked "x" goes out as six bytes and counts as one. Empty
// bytes must not be passed with chunked set, because the result would be the chunk that ends the
// body; sendBody checks for that.
void LocalHttpServer::writeBody(QTcpSocket* socket, const QByteArray& bytes, bool chunked)
{
    bodyBytesSent += bytes.size();
    socket->write(chunked ? QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n" : bytes);
}

// Each kind of body ends the same way: the last chunk, then the connection.
void LocalHttpServer::sendBody(QTcpSocket* socket, const Reply& reply)
{
    // Copies what it needs, because a dripping reply calls it from a timer long after this method
    // has returned. disconnectFromHost still sends what is waiting in the socket before it closes.
    const auto end = [socket, chunked = reply.chunked] {
        if (chunked)
            socket->write("0\r\n\r\n");
        socket->disconnectFromHost();
    };
    if (reply.drip.count() == 0) {
        if (!reply.body.isEmpty())
            writeBody(socket, reply.body, reply.chunked);
        if (!reply.endless)
            return end();
        const QByteArray filler(fillerBlock, 'x');
        auto* pace = new QTimer(socket);
        connect(pace, &QTimer::timeout, socket, [this, socket, filler, chunked = reply.chunked,
                                                 silentAfter = reply.silentAfter] {
            // Returns without closing, so the client is left with an open connection that brings
            // nothing more. The count covers all connections, not just this one.
            if (silentAfter > 0 && bodyBytesSent >= silentAfter)
                return;
            // Adds a block only when less than one is waiting, so a slow client leaves no more
            // than about two blocks, 128 KiB, in the socket's own buffer.
            if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < fillerBlock)
                writeBody(socket, filler, chunked);
        });
        pace->start(1);
        return;
    }
    auto* timer = new QTimer(socket);
    // The lambda keeps its own copy of the reply and its own position, which is why it is mutable;
    // both have to last from one tick to the next.
    connect(timer, &QTimer::timeout, socket, [this, socket, timer, reply, end, sent = qsizetype(0)]() mutable {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return timer->stop();
        if (sent < reply.body.size()) {
            writeBody(socket, reply.body.mid(sent++, 1), reply.chunked);
        } else if (reply.endless) {
            writeBody(socket, "x", reply.chunked);
        } else {
            // Reached one tick after the last byte; stopping first makes sure that the end is
            // written once.
            timer->stop();
            end();
        }
    });
    // The first byte follows the head by one full interval.
    timer->start(reply.drip);
}
