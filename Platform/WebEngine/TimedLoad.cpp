/*
 * Page and timer both end a load through settleLater, and m_running lets only the first of them
 * through.
 */
#include "Platform/WebEngine/TimedLoad.h"

#include <QWebEnginePage>

#include <algorithm>
#include <chrono>
#include <utility>

TimedLoad::TimedLoad(QWebEnginePage& page) : m_page(&page)
{
    m_timeout.setSingleShot(true);
    QObject::connect(&m_timeout, &QTimer::timeout, &m_context, [this] { stop(); });
    QObject::connect(&page, &QWebEnginePage::loadFinished, &m_context, [this] { finished(); });
}

void TimedLoad::start(const QUrl& url, int timeoutSeconds, Settled settled)
{
    if (m_running)
        settleLater();
    m_running = true;
    m_settled = std::move(settled);
    // A negative time-out counts as zero, which stops the load once the event loop runs.
    m_timeout.start(std::chrono::seconds(std::max(timeoutSeconds, 0)));
    if (m_page)
        m_page->load(url);
}

void TimedLoad::stop()
{
    // Stopping may already report loadFinished, so m_running is read only afterwards.
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Stop);
    if (m_running)
        settleLater();
}

void TimedLoad::finished()
{
    if (m_running)
        settleLater();
}

void TimedLoad::settleLater()
{
    m_running = false;
    m_timeout.stop();
    // The callback leaves m_settled here, so a load started before the queued call runs keeps its
    // own.
    QMetaObject::invokeMethod(
        &m_context,
        [settled = std::exchange(m_settled, nullptr)] {
            if (settled)
                settled();
        },
        Qt::QueuedConnection);
}
