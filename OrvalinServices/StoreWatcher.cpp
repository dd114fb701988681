/*
 * Each folder change cancels the pending call and schedules a new one, so changes at 0, 100 and
 * 300 ms lead to one call at about 700 ms.
 */
#include "OrvalinServices/StoreWatcher.h"

#include <QFileSystemWatcher>

StoreWatcher::StoreWatcher(const QString& directory, std::function<void()> onChange, Scheduler& scheduler)
    : m_onChange(std::move(onChange))
    , m_pending(scheduler)
    , m_watcher(std::make_unique<QFileSystemWatcher>())
{
    m_watching = m_watcher->addPath(directory);
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, m_watcher.get(),
                     [this] { changed(); });
}

// Defined here because deleting the watcher needs its complete type.
StoreWatcher::~StoreWatcher() = default;

void StoreWatcher::changed()
{
    m_pending.cancel();
    m_pending.after(quietPeriod, [this] {
        if (m_onChange)
            m_onChange();
    });
}
