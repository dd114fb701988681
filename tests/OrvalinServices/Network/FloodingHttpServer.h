#pragma once

#include <QUrl>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// An HTTP/1.1 server on 127.0.0.1, on threads of its own, that answers every
// request with a 200 reply of `total` bytes in chunks and no length, sent as
// fast as the client's side takes them: what a hostile server can do, where
// the event-loop server of the other tests shares the client's thread and
// sends at a set pace.
class FloodingHttpServer {
public:
    static constexpr qint64 defaultTotal = qint64(512) * 1024 * 1024;

    explicit FloodingHttpServer(qint64 total = defaultTotal);
    ~FloodingHttpServer();
    FloodingHttpServer(const FloodingHttpServer&) = delete;
    FloodingHttpServer& operator=(const FloodingHttpServer&) = delete;

    bool isListening() const { return m_listener >= 0; }
    QUrl url(const QString& path) const;
    // Body bytes the kernel took, over every connection so far.
    qint64 bytesSent() const { return m_sent; }
    int requests() const { return m_requests; }

private:
    void acceptAll();
    void serve(int connection);

    const qint64 m_total;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::atomic<qint64> m_sent = 0;
    std::atomic<int> m_requests = 0;
    std::mutex m_servingMutex;
    std::vector<std::thread> m_serving;
    std::thread m_accepting;
};
