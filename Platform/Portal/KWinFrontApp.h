#pragma once

#include "Platform/FrontApp.h"
#include "Platform/Linux/DesktopEntryMatcher.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

// The app in front on KDE Plasma, whose KWin tells no other program which
// window is active: a small KWin script of ours, loaded over the session bus,
// calls us at each activation. Only calls from KWin itself are taken, and
// our own windows (the flower) are not the app the text is for.
class KWinFrontApp final : public QObject, public FrontApp, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.orvalin.KWinWindows")

public:
    static inline const QString kwinService = QStringLiteral("org.kde.KWin");
    static inline const QString objectPath = QStringLiteral("/com/orvalin/KWinWindows");
    static inline const QString interface = QStringLiteral("com.orvalin.KWinWindows");
    static inline const QString pluginName = QStringLiteral("orvalin-front-app");

    // Writes the script into `scriptFolder` and loads it where KWin runs on
    // the bus; `own` names our own app.
    KWinFrontApp(QDBusConnection bus, const QString& scriptFolder, FrontApp& own);
    ~KWinFrontApp() override;

    bool isLoaded() const { return m_loaded; }

    std::optional<RunningApp> current() override;
    std::optional<QString> ownAppID() const override { return m_own.ownAppID(); }

    // The script's text, calling `busName` back on our object.
    static QString script(const QString& busName);

public slots:
    // From the script: the window KWin activated; all empty when none is.
    Q_SCRIPTABLE void windowActivated(const QString& desktopFileName, const QString& resourceClass,
                                      const QString& processID);

private:
    bool load(const QString& scriptFolder);

    QDBusConnection m_bus;
    FrontApp& m_own;
    DesktopEntryMatcher m_entries;
    bool m_loaded = false;
    std::optional<RunningApp> m_front;
    quint64 m_activations = 0;
};
