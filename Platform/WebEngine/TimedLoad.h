#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>

class QWebEnginePage;

// Loads addresses into a page with a time-out, which the engine lacks: when
// the time runs out the load is stopped and counts as failed. Each load
// settles exactly once, on the main thread after `start` returns, and never
// once this object is gone.
class TimedLoad {
public:
    using Settled = std::function<void()>;

    explicit TimedLoad(QWebEnginePage& page);

    // A load still running is settled first: the new one replaces it.
    void start(const QUrl& url, int timeoutSeconds, Settled settled);
    void stop();

private:
    void finished();
    void settleLater();

    // A view that holds the page may delete it first.
    QPointer<QWebEnginePage> m_page;
    Settled m_settled;
    bool m_running = false;
    QTimer m_timeout;
    // Declared last, so gone first: no answer reaches a half-destroyed owner.
    QObject m_context;
};
