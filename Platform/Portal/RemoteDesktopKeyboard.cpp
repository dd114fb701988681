#include "Platform/Portal/RemoteDesktopKeyboard.h"

#include "OrvalinCore/Support/Log.h"
#include "Platform/Portal/PortalRequest.h"
#include "Platform/Portal/PortalSession.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusObjectPath>
#include <QSettings>
#include <QTimer>

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <utility>

namespace {

constexpr uint keyboardDevice = 1;
// Kept until the user revokes it in the desktop's settings.
constexpr uint persistUntilRevoked = 2;
// Restore tokens and persistence came with the interface's second version.
constexpr uint restorableVersion = 2;

} // namespace

RemoteDesktopKeyboard::RemoteDesktopKeyboard(QDBusConnection bus, QSettings& state, int probeBound,
                                             std::chrono::milliseconds retryPause)
    : m_bus(std::move(bus)), m_saved(state), m_retryPause(retryPause)
{
    takeVersion(PortalRequest::interfaceVersion(
        m_bus, interface, probeBound, this, [this](const PortalRequest::VersionAnswer& later) { takeVersion(later); }));
}

RemoteDesktopKeyboard::~RemoteDesktopKeyboard() = default;

// A start asked for while the portal had not answered follows its answer.
void RemoteDesktopKeyboard::takeVersion(const PortalRequest::VersionAnswer& answer)
{
    m_versionAwaited = !answer.answered;
    if (!answer.version)
        return;
    m_version = *answer.version;
    // Asked once the remote desktop answered, so the answer comes at once.
    const auto takeClipboard = [this](const PortalRequest::VersionAnswer& clipboard) {
        m_clipboardVersion = clipboard.version.value_or(0);
    };
    takeClipboard(PortalRequest::interfaceVersion(m_bus, clipboardInterface, 1000, this, takeClipboard));
    setState(State::idle);
    if (std::exchange(m_startAwaited, false))
        start();
}

bool RemoteDesktopKeyboard::remembersAnswer() const
{
    return m_state == State::missing || m_version >= restorableVersion;
}

void RemoteDesktopKeyboard::startUnlessRefused()
{
    if (!m_saved.value(refusedKey, false).toBool())
        start();
}

void RemoteDesktopKeyboard::start()
{
    if (m_state == State::missing)
        m_startAwaited = m_versionAwaited;
    if (m_state == State::missing || m_state == State::asking || m_state == State::started)
        return;
    setState(State::asking);
    PortalRequest::call(m_bus, PortalRequest::service, PortalRequest::path, interface, QStringLiteral("CreateSession"),
                        {}, {{QStringLiteral("session_handle_token"), PortalRequest::nextToken()}},
                        [this](uint response, const QVariantMap& results) {
                            const QString handle = results.value(QStringLiteral("session_handle")).toString();
                            if (response != 0 || handle.isEmpty())
                                return finish(response, {});
                            m_session = std::make_unique<PortalSession>(m_bus, handle);
                            m_session->onClosed = [this] {
                                m_session.release()->deleteLater();
                                setState(State::ended);
                            };
                            selectDevices();
                        },
                        this);
}

void RemoteDesktopKeyboard::selectDevices()
{
    QVariantMap options{{QStringLiteral("types"), keyboardDevice}};
    if (m_version >= restorableVersion) {
        options.insert(QStringLiteral("persist_mode"), persistUntilRevoked);
        const QString token = m_saved.value(restoreTokenKey).toString();
        if (!token.isEmpty())
            options.insert(QStringLiteral("restore_token"), token);
    }
    PortalRequest::call(m_bus, PortalRequest::service, PortalRequest::path, interface, QStringLiteral("SelectDevices"),
                        {QVariant::fromValue(QDBusObjectPath(m_session->handle()))}, options,
                        [this](uint response, const QVariantMap&) {
                            if (response != 0 || !m_session)
                                return finish(response, {});
                            requestClipboard();
                        },
                        this);
}

// The clipboard is asked for before the start, within the same question; a
// desktop that refuses it still gives the keyboard.
void RemoteDesktopKeyboard::requestClipboard()
{
    if (m_clipboardVersion == 0)
        return startSession();
    QDBusMessage message = QDBusMessage::createMethodCall(PortalRequest::service, PortalRequest::path,
                                                          clipboardInterface, QStringLiteral("RequestClipboard"));
    message << QVariant::fromValue(QDBusObjectPath(m_session->handle())) << QVariantMap();
    auto* asked = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(asked, &QDBusPendingCallWatcher::finished, this, [this, asked] {
        asked->deleteLater();
        if (!m_session)
            return finish(2, {});
        startSession();
    });
}

QString RemoteDesktopKeyboard::sessionHandle() const
{
    return m_state == State::started && m_session ? m_session->handle() : QString();
}

void RemoteDesktopKeyboard::startSession()
{
    PortalRequest::call(m_bus, PortalRequest::service, PortalRequest::path, interface, QStringLiteral("Start"),
                        {QVariant::fromValue(QDBusObjectPath(m_session->handle())), QString()}, {},
                        [this](uint response, const QVariantMap& results) { finish(response, results); }, this);
}

void RemoteDesktopKeyboard::finish(uint response, const QVariantMap& results)
{
    const bool keyboard = response == 0 && m_session
                          && (results.value(QStringLiteral("devices")).toUInt() & keyboardDevice) != 0;
    // A token is good for one start: the next start needs the new one.
    const QString token = results.value(QStringLiteral("restore_token")).toString();
    if (keyboard && !token.isEmpty())
        m_saved.setValue(restoreTokenKey, token);
    else if (!keyboard)
        m_saved.remove(restoreTokenKey);
    // Only the user's own answer counts as a refusal to remember; an error
    // (2) is asked about again at the next start.
    if (keyboard)
        m_saved.remove(refusedKey);
    else if (response == 1)
        m_saved.setValue(refusedKey, true);
    m_saved.sync();
    m_clipboardEnabled = keyboard && results.value(QStringLiteral("clipboard_enabled")).toBool();
    if (!keyboard)
        m_session.reset();
    if (keyboard)
        m_retriesAfterError = 0;
    // A session the desktop ended while it was being set up is no failure.
    const bool endedMeanwhile = m_state == State::ended;
    setState(keyboard ? State::started : State::refused);
    if (response == 2 && !endedMeanwhile)
        retryAfterError();
}

// A desktop fails a start it cannot serve yet: KDE's portal has no screen to
// offer just after the session began, when the app starts with it. Left at
// that, nothing would type until the app's next start.
void RemoteDesktopKeyboard::retryAfterError()
{
    if (m_retriesAfterError >= errorRetries)
        return;
    ++m_retriesAfterError;
    Log::event(QStringLiteral("remoteDesktop.retry"), {{QStringLiteral("attempt"), double(m_retriesAfterError)}});
    QTimer::singleShot(m_retryPause * m_retriesAfterError, this, [this] {
        if (m_state == State::refused)
            start();
    });
}

void RemoteDesktopKeyboard::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (onStateChanged)
        onStateChanged();
}

// Modifiers go down one by one, each once the desktop took the one before,
// so that the key never arrives ahead of them.
void RemoteDesktopKeyboard::pressKey(quint32 keysym, Modifier modifier)
{
    std::vector<quint32> held;
    if (modifier == Modifier::control || modifier == Modifier::controlShift)
        held.push_back(XKB_KEY_Control_L);
    if (modifier == Modifier::shift || modifier == Modifier::controlShift)
        held.push_back(XKB_KEY_Shift_L);
    for (const quint32 key : held)
        queue({key, true});
    queue({keysym, true});
    queue({keysym, false});
    for (auto key = held.rbegin(); key != held.rend(); ++key)
        queue({*key, false});
}

void RemoteDesktopKeyboard::typeCharacter(const QString& character)
{
    // A keysym holds one code point: a character made of several goes as one
    // key for each. The desktop finds the key and its level in the user's
    // own layout.
    for (const char32_t codePoint : character.toUcs4()) {
        const quint32 keysym = xkb_utf32_to_keysym(codePoint);
        queue({keysym, true});
        queue({keysym, false});
    }
}

void RemoteDesktopKeyboard::whenDelivered(std::function<void(bool)> then)
{
    if (!m_sending && m_queued.empty())
        return then(!m_failed);
    m_deliveryWaiters.push_back(std::move(then));
}

// Each key goes once the portal answered the one before: xdg-desktop-portal
// runs calls on threads of its own and can take a later key first. GNOME 43
// then took a capital's release ahead of its press and held Shift down for
// the rest of the session. A slow portal holds a key down meanwhile, which a
// client may repeat; a key taken out of order is worse.
void RemoteDesktopKeyboard::queue(KeyEvent event)
{
    const bool idle = !m_sending && m_queued.empty();
    if (idle)
        m_failed = false;
    else if (m_failed)
        return;
    if (m_state != State::started || !m_session)
        return giveUp(QStringLiteral("no remote desktop session"));
    if (event.keysym == 0)
        return;
    m_queued.push_back(event);
    if (!m_sending)
        sendNext();
}

void RemoteDesktopKeyboard::sendNext()
{
    if (m_queued.empty())
        return settle();
    if (m_state != State::started || !m_session)
        return giveUp(QStringLiteral("no remote desktop session"));
    const KeyEvent event = m_queued.front();
    m_queued.pop_front();
    send(event);
}

void RemoteDesktopKeyboard::send(const KeyEvent& event)
{
    if (event.down)
        m_held.push_back(event.keysym);
    else
        std::erase(m_held, event.keysym);
    QDBusMessage message = QDBusMessage::createMethodCall(PortalRequest::service, PortalRequest::path, interface,
                                                          QStringLiteral("NotifyKeyboardKeysym"));
    message << QVariant::fromValue(QDBusObjectPath(m_session->handle())) << QVariantMap() << int(event.keysym)
            << uint(event.down ? 1 : 0);
    m_sending = true;
    auto* sent = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(sent, &QDBusPendingCallWatcher::finished, this, [this, sent] {
        sent->deleteLater();
        m_sending = false;
        if (sent->isError() && !m_failed)
            giveUp(sent->error().name() + QStringLiteral(": ") + sent->error().message());
        if (!m_sending)
            sendNext();
    });
}

// The rest of the keys would leave a hole in the text: they are dropped, and
// what is down is let go, so that no key stays held.
void RemoteDesktopKeyboard::giveUp(const QString& why)
{
    m_failed = true;
    m_queued.clear();
    Log::warning(QStringLiteral("The desktop did not take a typed key (%1), so typing stopped.").arg(why));
    if (m_session && m_state == State::started) {
        for (const quint32 key : std::vector<quint32>(m_held.rbegin(), m_held.rend()))
            m_queued.push_back({key, false});
    }
    m_held.clear();
    if (!m_sending)
        sendNext();
}

void RemoteDesktopKeyboard::settle()
{
    for (auto& waiter : std::exchange(m_deliveryWaiters, {}))
        waiter(!m_failed);
}
