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
    : m_bus(std::move(bus)), m_own(own)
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
    // string: a script's numbers reach the bus as doubles.
    return QStringLiteral(R"(// Tells Orvalin which window is active.
function orvalinTell(window) {
    if (!window) {
        callDBus(%1, %2, %3, "windowActivated", "", "", "");
        return;
    }
    callDBus(%1, %2, %3, "windowActivated", String(window.desktopFileName || ""),
             String(window.resourceClass || ""), String(window.pid || ""));
}
(workspace.windowActivated || workspace.clientActivated).connect(orvalinTell);
orvalinTell(workspace.activeWindow || workspace.activeClient);
)")
        .arg(quotedForScript(busName), quotedForScript(objectPath), quotedForScript(interface));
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

void KWinFrontApp::windowActivated(const QString& desktopFileName, const QString& resourceClass,
                                   const QString& processID)
{
    const qint32 pid = processID.toInt();
    // Anyone on the bus may call: only KWin is believed.
    const QString sender = calledFromDBus() ? message().service() : QString();
    if (sender.isEmpty() || sender != m_bus.interface()->serviceOwner(kwinService).value())
        return;
    if (pid == QCoreApplication::applicationPid())
        return;
    if (desktopFileName.isEmpty() && resourceClass.isEmpty()) {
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
    app.window = ++m_activations;
    m_front = app;
}
