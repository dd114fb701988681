#pragma once

#include "Platform/FrontApp.h"
#include "Platform/Linux/DesktopEntryMatcher.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include <chrono>
#include <functional>

// The app in front on KDE Plasma, whose KWin tells no other program which
// window is active: a small KWin script of ours, loaded over the session bus,
// calls us at each activation. Only calls from KWin itself are taken. While
// our own window (the flower) is active, the app in front is ours, which no
// text is for; the window it took the active state from is kept.
//
// KWin takes the active state from the window in front while the flower has
// the keyboard, and gives it to no window when the flower lets go: that
// window is lent to the flower, and a one-off script brings it back.
class KWinFrontApp final : public QObject, public FrontApp, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.orvalin.KWinWindows")

public:
    static inline const QString kwinService = QStringLiteral("org.kde.KWin");
    static inline const QString objectPath = QStringLiteral("/com/orvalin/KWinWindows");
    static inline const QString interface = QStringLiteral("com.orvalin.KWinWindows");
    static inline const QString pluginName = QStringLiteral("orvalin-front-app");
    // How long the flower, letting go of the keyboard, waits for KWin to make
    // the window it took it from active again.
    static constexpr std::chrono::milliseconds keyboardBackBound{1500};

    // Writes the script into `scriptFolder` and loads it where KWin runs on
    // the bus; `own` names our own app.
    KWinFrontApp(QDBusConnection bus, const QString& scriptFolder, FrontApp& own);
    ~KWinFrontApp() override;

    bool isLoaded() const { return m_loaded; }

    std::optional<RunningApp> current() override;
    std::optional<QString> ownAppID() const override { return m_own.ownAppID(); }
    // Milliseconds on `clock` when the window in front came to the front: our
    // own flower taking the keyboard for a while is no new start for it.
    std::optional<qint64> activeSince() const;
    void setClock(const QElapsedTimer* clock) { m_clock = clock; }

    // Our flower is about to take the keyboard, or has given it back; then
    // the window it took it from is made active again, and this returns once
    // it is, or after keyboardBackBound.
    void flowerTakesKeyboard();
    void flowerGaveKeyboardBack();
    // Asks KWin to activate one of the windows we were told of.
    bool activate(quint64 window);

    // The script's text, calling `busName` back on our object.
    static QString script(const QString& busName);
    // The one-off script that activates the window of KWin's `internalID`.
    static QString activationScript(const QString& internalID);

public slots:
    // From the script: the window KWin activated; all empty when none is.
    Q_SCRIPTABLE void windowActivated(const QString& desktopFileName, const QString& resourceClass,
                                      const QString& processID, const QString& internalID);

private:
    bool load(const QString& scriptFolder);
    // Ours for KWin's id of a window, the same each time it is activated;
    // a new one each time where KWin gives no id.
    quint64 windowNumber(const QString& internalID);
    // The flower has the active state, or has just given it back and KWin
    // has not yet made the window it took it from active again.
    bool flowerHasKeyboard() const;

    struct Lent {
        RunningApp app;
        qint64 since = 0;
    };

    QDBusConnection m_bus;
    QString m_scriptFolder;
    FrontApp& m_own;
    DesktopEntryMatcher m_entries;
    bool m_loaded = false;
    std::optional<RunningApp> m_front;
    const QElapsedTimer* m_clock = nullptr;
    qint64 m_frontSince = 0;
    std::optional<Lent> m_lent;
    // KWin says one of our windows is active: the flower has the keyboard.
    bool m_flowerActive = false;
    // Told of each window KWin makes active while the flower waits for one.
    std::function<void()> m_windowBack;
    // The window in front before KWin said none is.
    std::optional<Lent> m_leftForNone;
    QHash<QString, quint64> m_windows;
    quint64 m_windowsSeen = 0;
};
