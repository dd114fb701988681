#pragma once

#include <QDBusConnection>
#include <QString>

// Tells the desktop portal which app a bus connection belongs to. Newer
// portals (1.19 and later) know a program started outside its desktop entry
// only by this, and some of their pieces (GlobalShortcuts on GNOME) refuse a
// program they cannot name. It counts only before the connection's first
// portal call, and only once.
class PortalAppRegistry {
public:
    static inline const QString interface = QStringLiteral("org.freedesktop.host.portal.Registry");

    enum class Outcome {
        registered,
        // An older portal, or none: it names apps its own way.
        notOffered,
        // Too late (a portal call came first) or an app id it does not know.
        refused,
    };

    // `appID`: the desktop entry's name without ".desktop". Waits at most
    // `bound` milliseconds. A portal not running yet (the app started at
    // login) is started for it; one that answers only after the bound still
    // takes the name first, as the bus hands it the connection's calls in
    // order.
    static Outcome registerApp(const QDBusConnection& bus, const QString& appID, int bound = 1000);
};
