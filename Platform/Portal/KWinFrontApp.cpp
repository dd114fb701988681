#include "Platform/Portal/KWinFrontApp.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>
#include <QTimer>

namespace {

const QString kwinScripting = QStringLiteral("org.kde.kwin.Scripting");
const QString activationPlugin = QStringLiteral("orvalin-activate");

QString quotedForScript(const QString& text)
{
    // A JSON string is a JavaScript string literal.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

bool kwinCall(QDBusConnection& bus, const QString& method, const QList<QVariant>& arguments, QVariant* answer = nullptr)
{
    QDBusMessage call = QDBusMessage::createMethodCall(KWinFrontApp::kwinService, QStringLiteral("/Scripting"),
                                                       kwinScripting, method);
    call.setArguments(arguments);
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::BlockWithGui, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return false;
    if (answer && !reply.arguments().isEmpty())
        *answer = reply.arguments().constFirst();
    return true;
}

} // namespace

KWinFrontApp::KWinFrontApp(QDBusConnection bus, const QString& scriptFolder, FrontApp& own)
    : m_bus(std::move(bus)), m_scriptFolder(scriptFolder), m_own(own)
{
    if (!m_bus.isConnected() || !m_bus.interface()->isServiceRegistered(kwinService).value())
        return;
    if (!m_bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots))
        return;
    m_loaded = load(scriptFolder);
}

KWinFrontApp::~KWinFrontApp()
{
    if (m_loaded) {
        kwinCall(m_bus, QStringLiteral("unloadScript"), {pluginName});
        kwinCall(m_bus, QStringLiteral("unloadScript"), {activationPlugin});
    }
    m_bus.unregisterObject(objectPath);
}

QString KWinFrontApp::script(const QString& busName)
{
    // KWin 6 names windows "window", KWin 5 "client". Every value goes as a
    // string: a script's numbers reach the bus as doubles. A window's
    // internal id stays the same for its life, so that a window activated
    // again is known as the same one.
    return QStringLiteral(R"(// Tells Orvalin which window is active.
function orvalinTell(window) {
    if (!window) {
        callDBus(%1, %2, %3, "windowActivated", "", "", "", "");
        return;
    }
    callDBus(%1, %2, %3, "windowActivated", String(window.desktopFileName || ""),
             String(window.resourceClass || ""), String(window.pid || ""), String(window.internalId || ""));
}
(workspace.windowActivated || workspace.clientActivated).connect(orvalinTell);
orvalinTell(workspace.activeWindow || workspace.activeClient);
)")
        .arg(quotedForScript(busName), quotedForScript(objectPath), quotedForScript(interface));
}

QString KWinFrontApp::activationScript(const QString& internalID)
{
    return QStringLiteral(R"(// Brings back the window Orvalin's flower had the keyboard from.
(function () {
    var windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
    for (var i = 0; i < windows.length; ++i) {
        if (String(windows[i].internalId) !== %1)
            continue;
        if (workspace.windowList)
            workspace.activeWindow = windows[i];
        else
            workspace.activeClient = windows[i];
        return;
    }
})();
)")
        .arg(quotedForScript(internalID));
}

bool KWinFrontApp::activate(quint64 window)
{
    const QString internalID = m_windows.key(window);
    if (!m_loaded || internalID.isEmpty())
        return false;
    QSaveFile file(QDir(m_scriptFolder).filePath(activationPlugin + QStringLiteral(".js")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(activationScript(internalID).toUtf8());
    if (!file.commit())
        return false;
    // Started, it runs once. KWin reads a started script's file in a thread
    // of its own, and one unloaded meanwhile never runs: the last one stays
    // loaded until the next takes its name, or we end.
    kwinCall(m_bus, QStringLiteral("unloadScript"), {activationPlugin});
    QVariant id;
    return kwinCall(m_bus, QStringLiteral("loadScript"), {file.fileName(), activationPlugin}, &id)
           && id.toInt() >= 0 && kwinCall(m_bus, QStringLiteral("start"), {});
}

void KWinFrontApp::flowerTakesKeyboard()
{
    if (m_front)
        m_lent = Lent{*m_front, m_frontSince};
}

void KWinFrontApp::flowerGaveKeyboardBack()
{
    // KWin may tell us that the flower took the active state only after
    // this: the window it was lent from is brought back whatever we heard.
    if (!m_lent || !activate(m_lent->app.window))
        return;
    // KWin runs the script a while later: keys sent right after this (a copy
    // of the selection, a paste) must find the window active again, not
    // reach no window at all.
    const quint64 window = m_lent->app.window;
    QEventLoop waiting;
    m_windowBack = [&] {
        if (m_front && m_front->window == window && !m_flowerActive)
            waiting.quit();
    };
    QTimer::singleShot(keyboardBackBound, &waiting, &QEventLoop::quit);
    m_windowBack();
    if (!m_front || m_front->window != window || m_flowerActive)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    m_windowBack = nullptr;
}

bool KWinFrontApp::load(const QString& scriptFolder)
{
    if (!QDir().mkpath(scriptFolder))
        return false;
    const QString path = QDir(scriptFolder).filePath(pluginName + QStringLiteral(".js"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(script(m_bus.baseService()).toUtf8());
    if (!file.commit())
        return false;
    // A copy left by an earlier run calls a bus name that is gone.
    kwinCall(m_bus, QStringLiteral("unloadScript"), {pluginName});
    QVariant id;
    if (!kwinCall(m_bus, QStringLiteral("loadScript"), {path, pluginName}, &id) || id.toInt() < 0)
        return false;
    return kwinCall(m_bus, QStringLiteral("start"), {});
}

std::optional<RunningApp> KWinFrontApp::current()
{
    // Keys sent now would reach the flower, or no window, not the text's.
    if (flowerHasKeyboard()) {
        RunningApp own;
        own.appID = m_own.ownAppID();
        own.pid = qint32(QCoreApplication::applicationPid());
        return own;
    }
    return m_front;
}

bool KWinFrontApp::flowerHasKeyboard() const
{
    // Once the flower lets go, KWin gives the keyboard to no window until the
    // one it was lent from is active again.
    return m_flowerActive || (m_lent && !m_front);
}

std::optional<qint64> KWinFrontApp::activeSince() const
{
    if (m_front && !flowerHasKeyboard())
        return m_frontSince;
    // While the flower has the keyboard, what the window it took it from
    // selected is still that window's.
    if (m_lent)
        return m_lent->since;
    return std::nullopt;
}

void KWinFrontApp::windowActivated(const QString& desktopFileName, const QString& resourceClass,
                                   const QString& processID, const QString& internalID)
{
    const qint32 pid = processID.toInt();
    // Anyone on the bus may call: only KWin is believed.
    const QString sender = calledFromDBus() ? message().service() : QString();
    if (sender.isEmpty() || sender != m_bus.interface()->serviceOwner(kwinService).value())
        return;
    if (pid == QCoreApplication::applicationPid()) {
        // The window it took the active state from is the one the text is
        // for, and what it selected is still its own.
        if (m_front && !m_lent)
            m_lent = Lent{*m_front, m_frontSince};
        m_flowerActive = true;
        return;
    }
    m_flowerActive = false;
    if (desktopFileName.isEmpty() && resourceClass.isEmpty()) {
        if (m_front)
            m_leftForNone = Lent{*m_front, m_frontSince};
        m_front.reset();
        return;
    }
    RunningApp app;
    const QString windowClass = resourceClass.isEmpty() ? desktopFileName : resourceClass;
    app.appID = m_entries.entryFor({windowClass, desktopFileName, pid})
                    .value_or(desktopFileName.isEmpty() ? windowClass : desktopFileName);
    app.name = windowClass;
    app.windowClass = windowClass;
    app.pid = pid;
    app.window = windowNumber(internalID);
    // The flower's loan of the keyboard, or a moment with no window in
    // front, is no new start for the window.
    if (m_lent && m_lent->app.window == app.window)
        m_frontSince = m_lent->since;
    else if (m_leftForNone && m_leftForNone->app.window == app.window)
        m_frontSince = m_leftForNone->since;
    else if (!m_front || m_front->window != app.window)
        m_frontSince = m_clock ? m_clock->elapsed() : 0;
    m_lent.reset();
    m_leftForNone.reset();
    m_front = app;
    if (m_windowBack)
        m_windowBack();
}

quint64 KWinFrontApp::windowNumber(const QString& internalID)
{
    if (internalID.isEmpty())
        return ++m_windowsSeen;
    const auto known = m_windows.constFind(internalID);
    if (known != m_windows.constEnd())
        return *known;
    return m_windows[internalID] = ++m_windowsSeen;
}
