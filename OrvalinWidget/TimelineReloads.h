#pragma once

#include "OrvalinCore/Storage/StoreWatcher.h"
#include "OrvalinCore/Support/Scheduler.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <memory>

// When the widget reads the store again: when a program of the app says on
// the session bus that the store changed (the app after each write, a widget
// after each copy), and when the store folder's watcher hears the other
// programs write, once they are quiet.
class TimelineReloads final : public QObject {
    Q_OBJECT

public:
    static inline const QString objectPath = QStringLiteral("/Glance");
    static inline const QString interfaceName = QStringLiteral("com.orvalin.Glance");
    static inline const QString signalName = QStringLiteral("StoreChanged");

    // A bus that is not connected is not listened to.
    TimelineReloads(const QDBusConnection& bus, QString storeFolder, QObject* parent = nullptr);

    // Tells every widget on the bus to reload; false when the bus did not take it.
    static bool announce(const QDBusConnection& bus);

    bool listensOnBus() const { return m_listening; }

signals:
    void reloadRequested();

private slots:
    void storeChanged();

private:
    void watchFolder();

    QString m_storeFolder;
    TimerScheduler m_scheduler;
    std::unique_ptr<StoreWatcher> m_watcher;
    bool m_listening = false;
};
