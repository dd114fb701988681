#include "Platform/Portal/KWinFrontApp.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>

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
    if (m_loaded)
        kwinCall(m_bus, QStringLiteral("unloadScript"), {pluginName});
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
    // Started, it runs once; unloaded, the next one can take its name.
    kwinCall(m_bus, QStringLiteral("unloadScript"), {activationPlugin});
    QVariant id;
    const bool ran = kwinCall(m_bus, QStringLiteral("loadScript"), {file.fileName(), activationPlugin}, &id)
                     && id.toInt() >= 0 && kwinCall(m_bus, QStringLiteral("start"), {});
    kwinCall(m_bus, QStringLiteral("unloadScript"), {activationPlugin});
    return ran;
}

void KWinFrontApp::flowerTakesKeyboard()
{
    if (m_front)
        m_lent = Lent{*m_front, m_frontSince};
}

void KWinFrontApp::flowerGaveKeyboardBack()
{
    if (m_lent && !m_front)
        activate(m_lent->app.window);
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
    return m_front;
}

std::optional<qint64> KWinFrontApp::activeSince() const
{
    if (m_front)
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
    if (pid == QCoreApplication::applicationPid())
        return;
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
