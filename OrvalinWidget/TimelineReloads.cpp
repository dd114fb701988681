/*
 * Funnels two sources, a session bus signal and a folder watcher, into `reloadRequested`. The bus
 * signal also gives a watcher that could not start, or has stopped, another chance.
 */
#include "OrvalinWidget/TimelineReloads.h"

#include <QDBusMessage>

TimelineReloads::TimelineReloads(const QDBusConnection& bus, QString storeFolder, QObject* parent)
    : QObject(parent)
    , m_storeFolder(std::move(storeFolder))
{
    if (bus.isConnected()) {
        QDBusConnection listener(bus);
        // The empty service name accepts the signal from whichever program sends it.
        m_listening = listener.connect(QString(), objectPath, interfaceName, signalName, this, SLOT(storeChanged()));
    }
    watchFolder();
}

bool TimelineReloads::announce(const QDBusConnection& bus)
{
    return bus.isConnected() && bus.send(QDBusMessage::createSignal(objectPath, interfaceName, signalName));
}

void TimelineReloads::storeChanged()
{
    watchFolder();
    emit reloadRequested();
}

// A folder made after the widget started, or made again, is watched from the
// next change on.
void TimelineReloads::watchFolder()
{
    // A working watcher is kept, so repeated signals do not rebuild it.
    if (m_watcher && m_watcher->isWatching())
        return;
    m_watcher = std::make_unique<StoreWatcher>(m_storeFolder, [this] { emit reloadRequested(); }, m_scheduler);
}
