#pragma once

#include "Platform/KeySender.h"
#include "Platform/Portal/PortalRequest.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class PortalSession;
class QSettings;

// Key presses through the desktop portal's remote desktop session, on a
// desktop that lets no program type otherwise (GNOME, KDE Plasma). The desktop
// asks the user once; its restore token, kept in the app's state, lets later
// starts go without asking until the user revokes it. The token is no secret:
// the desktop honours it only for this app, and only to skip the question.
class RemoteDesktopKeyboard final : public QObject, public KeySender {
    Q_OBJECT

public:
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
    static inline const QString clipboardInterface = QStringLiteral("org.freedesktop.portal.Clipboard");
    // Keys in the app's state.
    static inline const QString restoreTokenKey = QStringLiteral("remoteDesktopRestoreToken");
    static inline const QString refusedKey = QStringLiteral("remoteDesktopRefused");

    enum class State {
        // The desktop offers no remote desktop portal.
        missing,
        // Not asked yet in this run.
        idle,
        asking,
        started,
        // The user said no, or the desktop gave no keyboard.
        refused,
        // The user or the desktop ended the session.
        ended,
    };

    // Asks the bus, waiting at most `probeBound` milliseconds, whether the
    // portal is there; a portal that says nothing in that time is asked
    // again without waiting, and the keyboard turns idle if it answers.
    // A start the desktop fails (not the user's refusal) is tried again
    // `errorRetries` times, the n-th after n times `retryPause`.
    RemoteDesktopKeyboard(QDBusConnection bus, QSettings& state, int probeBound = 1000,
                          std::chrono::milliseconds retryPause = std::chrono::seconds(1));
    static constexpr int errorRetries = 5;
    ~RemoteDesktopKeyboard() override;

    State state() const { return m_state; }
    // Missing so far only because the portal has not answered yet.
    bool awaitsPortal() const { return m_versionAwaited; }
    // Whether the desktop can keep the user's answer for later starts (a
    // restore token); a portal that cannot asks at every start. True while
    // there is no portal to ask.
    bool remembersAnswer() const;
    // Starts a session: the desktop asks the user unless an earlier
    // agreement's token still stands. Does nothing while asking or started,
    // nor without the portal; asked for while the portal has not answered
    // yet, it starts once the portal does.
    void start();
    // At the app's start: only where the user did not refuse last time, so
    // that a refusal is not asked again at every start.
    void startUnlessRefused();

    // The session's handle while it is started.
    QString sessionHandle() const;
    // Whether the session also gives the clipboard (the Clipboard portal,
    // asked for with the keyboard so that the desktop asks one question).
    bool clipboardEnabled() const { return m_state == State::started && m_clipboardEnabled; }

    void pressKey(quint32 keysym, Modifier modifier) override;
    void typeCharacter(const QString& character) override;
    void whenDelivered(std::function<void(bool delivered)> then) override;

    std::function<void()> onStateChanged;

private:
    void takeVersion(const PortalRequest::VersionAnswer& answer);
    void selectDevices();
    void requestClipboard();
    void startSession();
    void finish(uint response, const QVariantMap& results);
    void retryAfterError();
    void setState(State state);
    struct KeyEvent {
        quint32 keysym = 0;
        bool down = false;
    };
    void queue(KeyEvent event);
    void sendNext();
    void send(const KeyEvent& event);
    void giveUp(const QString& why);
    void settle();

    QDBusConnection m_bus;
    QSettings& m_saved;
    uint m_version = 0;
    uint m_clipboardVersion = 0;
    bool m_clipboardEnabled = false;
    State m_state = State::missing;
    bool m_versionAwaited = false;
    bool m_startAwaited = false;
    std::chrono::milliseconds m_retryPause;
    int m_retriesAfterError = 0;
    std::unique_ptr<PortalSession> m_session;
    // Keys waiting for the answer to the one before them.
    std::deque<KeyEvent> m_queued;
    bool m_sending = false;
    // Pressed, their release not sent yet.
    std::vector<quint32> m_held;
    // Whether a key sent since the keyboard was last idle
    // failed to reach the desktop.
    bool m_failed = false;
    std::vector<std::function<void(bool)>> m_deliveryWaiters;
};
