/*
 * Each reload fetches a timeline, shows its first entry in a new view and sets a one-shot timer
 * for the next. A click comes back through the event loop to `copy`, which runs the intent and
 * reloads.
 */
#include "OrvalinWidget/WidgetWindow.h"

#include "OrvalinWidget/VanelWidgetView.h"

#include <QVBoxLayout>

WidgetWindow::WidgetWindow(WidgetFamily::Kind family, WidgetTimelineProvider provider, CopyVanelIntent::Desktop desktop,
                           QWidget* parent)
    : QWidget(parent)
    , m_family(family)
    , m_provider(std::move(provider))
    , m_desktop(std::move(desktop))
{
    setFixedSize(WidgetFamily::size(family));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_next.setSingleShot(true);
    connect(&m_next, &QTimer::timeout, this, &WidgetWindow::reload);
    // Sets `m_view` before anyone can call `view`, which dereferences it.
    reload();
}

void WidgetWindow::reload()
{
    m_timeline = m_provider.timeline();
    present(m_timeline.entries.front());
    // Drops the previous timeline's deadline, which may still be pending after a reload from
    // outside.
    m_next.stop();
    if (m_timeline.reloadAt) {
        const qint64 wait = m_desktop.store.clock.now().msecsTo(*m_timeline.reloadAt);
        // A time already past gives 0 and fires on the next event loop turn; the cap of one day,
        // 86,400,000 ms, fits an int.
        m_next.start(static_cast<int>(std::clamp<qint64>(wait, 0, 24 * 3600 * 1000)));
    }
}

void WidgetWindow::copy(const QString& vanelID)
{
    CopyVanelIntent(vanelID).perform(m_desktop);
    reload();
}

void WidgetWindow::present(const WidgetEntry& entry)
{
    auto* view = new VanelWidgetView(m_family, entry, [this](const QString& id) {
        // Not while the clicked button is still in its own signal.
        QMetaObject::invokeMethod(this, [this, id] { copy(id); }, Qt::QueuedConnection);
    }, this);
    if (m_view) {
        layout()->replaceWidget(m_view, view);
        // Leaving the layout neither hides nor deletes the old view.
        m_view->hide();
        m_view->deleteLater();
    } else {
        layout()->addWidget(view);
    }
    m_view = view;
}
