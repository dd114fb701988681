/*
 * Floods each client with a chunked reply over blocking POSIX sockets, using one thread to accept
 * connections and one more for each connection. The constructor binds and listens before it starts
 * acceptAll, which hands every accepted connection to serve; that reads one request, counts it and
 * sends chunks until the total is reached or sending fails. The counters are atomic because the
 * test's thread reads them while the serving threads add to them. The stopping flag ends the retry
 * loops, and the destructor sets it before it joins any thread.
 */
#include "tests/OrvalinServices/Network/FloodingHttpServer.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The reply grows by whole chunks: the default 512 MiB takes 8192 of them, and a total that is no
// multiple of this size is rounded up.
constexpr qsizetype chunkSize = 64 * 1024;
// Checked before each read is appended, so the buffer can pass it by up to one read of 8192 bytes.
constexpr qsizetype largestHead = 64 * 1024;
constexpr qint64 largestRequestBody = 4 * 1024 * 1024;

// A client that is slow to read is waited for; only the end of the test or of
// the connection stops the sending.
bool sendAll(int connection, const char* data, qsizetype size, const std::atomic<bool>& stopping)
{
    while (size > 0) {
        // The kernel may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to
        // a connection the client has closed into an error; the signal sent otherwise would by
        // default end the whole test process.
        const ssize_t sent = ::send(connection, data, size_t(size), MSG_NOSIGNAL);
        // EAGAIN here means that the send timeout set in serve ran out. That is the moment the
        // stopping flag is looked at; once it is set, the same error falls through and ends the
        // sending.
        if (sent < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) && !stopping)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= sent;
    }
    return true;
}

// The request's head and as much of its body as it announces, so that the
// client has sent all of it before the reply begins.
bool readRequest(int connection, const std::atomic<bool>& stopping)
{
    QByteArray received;
    char buffer[8192];
    qsizetype headEnd = -1;
    while (headEnd < 0) {
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) && !stopping)
            continue;
        if (count <= 0 || received.size() > largestHead)
            return false;
        received.append(buffer, count);
        // Searches everything received so far, since the blank line may be split between two
        // reads.
        headEnd = received.indexOf("\r\n\r\n");
    }
    qint64 length = 0;
    for (const QByteArray& line : received.left(headEnd).split('\n')) {
        // The name is 15 characters long with its colon, so mid(15) is the value; trimming also
        // drops the carriage return that splitting at the newline leaves. A value that is no
        // number reads as 0, and a larger one is cut to the limit above.
        if (line.toLower().startsWith("content-length:"))
            length = std::min(line.mid(15).trimmed().toLongLong(), largestRequestBody);
    }
    // Part of the body may have come with the head: with 150 bytes received and the blank line at
    // 96, 150 - 100 = 50 body bytes are already here.
    qint64 bodyReceived = received.size() - (headEnd + 4);
    while (bodyReceived < length) {
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) && !stopping)
            continue;
        if (count <= 0)
            return false;
        bodyReceived += count;
    }
    return true;
}

} // namespace

FloodingHttpServer::FloodingHttpServer(qint64 total) : m_total(total)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The address names no port, so the kernel picks a free one and getsockname reads it back for
    // url().
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 16) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (m_listener >= 0)
            ::close(m_listener);
        // The value isListening() tests for. No thread has been started, so the destructor has
        // nothing to join.
        m_listener = -1;
        return;
    }
    m_port = ntohs(address.sin_port);
    m_accepting = std::thread([this] { acceptAll(); });
}

FloodingHttpServer::~FloodingHttpServer()
{
    m_stopping = true;
    // Wakes the accepting thread, which may be blocked in accept4 where it cannot see the flag;
    // without this the join could wait for ever.
    if (m_listener >= 0)
        ::shutdown(m_listener, SHUT_RDWR);
    if (m_accepting.joinable())
        m_accepting.join();
    // By now the accepting thread has ended, so no further serving thread can be added to the
    // list.
    std::vector<std::thread> serving;
    {
        const std::lock_guard guard(m_servingMutex);
        serving.swap(m_serving);
    }
    for (std::thread& thread : serving)
        thread.join();
    // Closed last, so that the descriptor stays valid for as long as the accepting thread could
    // use it.
    if (m_listener >= 0)
        ::close(m_listener);
}

QUrl FloodingHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

void FloodingHttpServer::acceptAll()
{
    while (!m_stopping) {
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        const std::lock_guard guard(m_servingMutex);
        // From here serve owns the connection and closes it. The thread object stays in the list
        // until the destructor joins it, even if its connection ended long before.
        m_serving.emplace_back([this, connection] { serve(connection); });
    }
}

void FloodingHttpServer::serve(int connection)
{
    // Sends and receives wait this long at a time, so that the server can end
    // with the test whatever the client does.
    const timeval patience{0, 200 * 1000};
    ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (readRequest(connection, m_stopping)) {
        // Counted once the whole request has been read, so a connection that closes early is no
        // request.
        ++m_requests;
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                "Transfer-Encoding: chunked\r\n\r\n";
        // Built once and sent again and again. The size line is hexadecimal: 65536 bytes are
        // announced as 10000.
        const QByteArray chunk = QByteArray::number(chunkSize, 16) + "\r\n" + QByteArray(chunkSize, ' ') + "\r\n";
        bool going = sendAll(connection, head.constData(), head.size(), m_stopping);
        for (qint64 sent = 0; going && sent < m_total;) {
            going = sendAll(connection, chunk.constData(), chunk.size(), m_stopping);
            if (going) {
                // Counts body bytes without their framing, and only after the whole chunk was
                // taken; a chunk cut off midway adds nothing.
                sent += chunkSize;
                m_sent += chunkSize;
            }
        }
        if (going)
            sendAll(connection, "0\r\n\r\n", 5, m_stopping);
    }
    ::close(connection);
}
