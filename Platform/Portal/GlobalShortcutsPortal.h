#pragma once

#include "Platform/Portal/PortalRequest.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class PortalSession;

// The desktop portal's global shortcuts, where the desktop offers them
// (Hyprland's portal, KDE Plasma 5.27 and later, GNOME 48 and later): the app
// binds a shortcut in a session of its own, the desktop may ask the user to
// confirm or change the trigger, and its presses come back as signals. The
// desktop remembers what the user agreed to, so a shortcut it already lists
// is not bound again: the user is asked once, not at every start.
class GlobalShortcutsPortal final : public QObject {
    Q_OBJECT

public:
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

    // Asks the bus, waiting at most `probeBound` milliseconds, whether the
    // portal offers global shortcuts; a portal that says nothing in that time
    // is asked again without waiting, and tells `onOffered` if it does.
    explicit GlobalShortcutsPortal(QDBusConnection bus, int probeBound = 1000);
    ~GlobalShortcutsPortal() override;

    bool isOffered() const { return m_offered; }
    // The portal answered late that it offers global shortcuts.
    std::function<void()> onOffered;

    // Binds one shortcut; `preferredTrigger` in the portal's words
    // ("ALT+space"). The session is made on the first bind.
    void bind(const QString& id, const QString& description, const QString& preferredTrigger);

    // How the user triggers a bound shortcut, in the desktop's words: empty
    // when no key triggers it; absent while it is not bound.
    std::optional<QString> triggerDescription(const QString& id) const;

    // The shortcut was pressed, or released.
    std::function<void(const QString& id, bool pressed)> onEvent;
    // Whether the shortcut is bound: after a bind, and again when the user
    // changes the desktop's shortcuts or the desktop ends the session.
    std::function<void(const QString& id, bool bound)> onBound;

    // The portal's trigger words for a key with modifiers (HotKeys' bits).
    static QString trigger(quint32 keysym, quint32 modifiers);

private slots:
    void activated(const QDBusMessage& signal);
    void deactivated(const QDBusMessage& signal);
    void shortcutsChanged(const QDBusMessage& signal);

private:
    struct Shortcut {
        QString id;
        QString description;
        QString trigger;
    };
    void takeVersion(const PortalRequest::VersionAnswer& answer);
    void listThenBind();
    void bindPending(std::vector<Shortcut> shortcuts);
    void listThenTake(const std::vector<QString>& asked);
    void takeListed(const QVariant& listed, const std::vector<QString>& asked);
    void tellBound(const std::vector<QString>& ids, bool bound);
    void forward(const QDBusMessage& signal, bool pressed);
    void sessionEnded();
    bool isOurSession(const QDBusMessage& signal) const;

    QDBusConnection m_bus;
    bool m_offered = false;
    bool m_creatingSession = false;
    std::unique_ptr<PortalSession> m_session;
    std::vector<Shortcut> m_pending;
    // Bound shortcuts with their trigger descriptions.
    std::map<QString, QString> m_bound;
};
