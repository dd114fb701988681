#include "OrvalinWidget/TimelineReloads.h"

#include <QDBusMessage>
#include <QDir>

TimelineReloads::TimelineReloads(const QDBusConnection& bus, QString storeFolder, QObject* parent)
    : QObject(parent)
    , m_storeFolder(std::move(storeFolder))
{
    if (bus.isConnected()) {
        QDBusConnection listener(bus);
        m_listening = listener.connect(QString(), objectPath, interfaceName, signalName, this, SLOT(storeChanged()));
    }
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quietMilliseconds);
    connect(&m_quiet, &QTimer::timeout, this, &TimelineReloads::reloadRequested);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &TimelineReloads::folderChanged);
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
    if (!m_watcher.directories().contains(m_storeFolder) && QDir(m_storeFolder).exists())
        m_watcher.addPath(m_storeFolder);
}

void TimelineReloads::folderChanged()
{
    watchFolder();
    m_quiet.start();
}
