#pragma once

#include <QDBusConnection>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// When the widget reads the store again: when a program of the app says on
// the session bus that the store changed (the app after each write, a widget
// after each copy), and when files in the store folder change, after a short
// quiet spell, since a save is a write and a rename.
class TimelineReloads final : public QObject {
    Q_OBJECT

public:
    static inline const QString objectPath = QStringLiteral("/Glance");
    static inline const QString interfaceName = QStringLiteral("com.orvalin.Glance");
    static inline const QString signalName = QStringLiteral("StoreChanged");
    static constexpr int quietMilliseconds = 400;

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
    void folderChanged();

    QString m_storeFolder;
    QFileSystemWatcher m_watcher;
    QTimer m_quiet;
    bool m_listening = false;
};
