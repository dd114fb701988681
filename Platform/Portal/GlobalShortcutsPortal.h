#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

// The desktop portal's global shortcuts, where the desktop offers them
// (Hyprland's portal, KDE Plasma 5.27 and later, GNOME 48 and later): the app
// binds a shortcut in a session of its own, the desktop may ask the user to
// confirm or change the trigger, and its presses come back as signals.
class GlobalShortcutsPortal final : public QObject {
    Q_OBJECT

public:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

    // Asks the bus once, waiting at most `probeBound` milliseconds, whether
    // the portal offers global shortcuts.
    explicit GlobalShortcutsPortal(QDBusConnection bus, int probeBound = 1000);

    bool isOffered() const { return m_offered; }

    // Binds one shortcut; `preferredTrigger` in the portal's words
    // ("ALT+space"). The session is made on the first bind.
    void bind(const QString& id, const QString& description, const QString& preferredTrigger);

    // The shortcut was pressed, or released.
    std::function<void(const QString& id, bool pressed)> onEvent;
    // The desktop answered a bind: whether the shortcut is bound.
    std::function<void(const QString& id, bool bound)> onBound;

    // The portal's trigger words for a key with modifiers (HotKeys' bits).
    static QString trigger(quint32 keysym, quint32 modifiers);

private slots:
    void activated(const QDBusMessage& signal);
    void deactivated(const QDBusMessage& signal);

private:
    struct Shortcut {
        QString id;
        QString description;
        QString trigger;
    };
    void bindPending();
    void tellBound(const std::vector<QString>& ids, bool bound);
    void forward(const QDBusMessage& signal, bool pressed);

    QDBusConnection m_bus;
    bool m_offered = false;
    bool m_creatingSession = false;
    QString m_session;
    std::vector<Shortcut> m_pending;
};
