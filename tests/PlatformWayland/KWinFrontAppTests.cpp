#include "Platform/Fakes/FakeFrontApp.h"
#include "Platform/Portal/KWinFrontApp.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QFile>
#include <QJSEngine>

#include <gtest/gtest.h>

namespace {

// KWin's scripting interface as far as the app uses it: scripts loaded by
// file and plugin name, started, unloaded. The scripts it is given run in a
// script engine against a workspace of the test's own, whose calls to the
// bus go out from KWin's connection, as KWin's own callDBus does.
class StandInKWin final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Scripting")

public:
    StandInKWin(QDBusConnection bus, bool kwin5) : m_bus(std::move(bus)), m_kwin5(kwin5)
    {
        m_bus.registerObject(QStringLiteral("/Scripting"), this, QDBusConnection::ExportScriptableSlots);
        m_bus.registerService(KWinFrontApp::kwinService);
        m_engine.globalObject().setProperty(QStringLiteral("kwinBus"), m_engine.newQObject(this));
        QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    }
    ~StandInKWin() override { m_bus.unregisterObject(QStringLiteral("/Scripting")); }

    std::vector<QString> unloaded;
    bool started = false;

    QDBusConnection& bus() { return m_bus; }

    // Activates a window as KWin would: a JavaScript object with the
    // properties KWin gives it, or none.
    void activate(const QString& windowLiteral)
    {
        const QJSValue result =
            m_engine.evaluate(QStringLiteral("orvalinTest.activate(%1)").arg(windowLiteral));
        ASSERT_FALSE(result.isError()) << qPrintable(result.toString());
    }

public slots:
    Q_SCRIPTABLE int loadScript(const QString& path, const QString& plugin)
    {
        QFile file(path);
        if (plugin != KWinFrontApp::pluginName || !file.open(QIODevice::ReadOnly))
            return -1;
        const QString workspace = m_kwin5 ? QStringLiteral("clientActivated") : QStringLiteral("windowActivated");
        const QString active = m_kwin5 ? QStringLiteral("activeClient") : QStringLiteral("activeWindow");
        m_engine.evaluate(QStringLiteral(R"(
            var orvalinTest = { handlers: [], activate: function(w) {
                workspace.%2 = w; this.handlers.forEach(function(h) { h(w); }); } };
            var workspace = { %1: { connect: function(h) { orvalinTest.handlers.push(h); } }, %2: null };
            function callDBus() { kwinBus.call(Array.prototype.slice.call(arguments)); }
        )")
                              .arg(workspace, active));
        m_script = QString::fromUtf8(file.readAll());
        return 0;
    }
    Q_SCRIPTABLE bool unloadScript(const QString& plugin)
    {
        unloaded.push_back(plugin);
        return true;
    }
    Q_SCRIPTABLE void start()
    {
        started = true;
        const QJSValue result = m_engine.evaluate(m_script);
        if (result.isError())
            ADD_FAILURE() << qPrintable(result.toString());
    }

public:
    Q_INVOKABLE void call(const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(arguments.value(0).toString(), arguments.value(1).toString(),
                                                              arguments.value(2).toString(), arguments.value(3).toString());
        message.setArguments(arguments.mid(4));
        m_bus.send(message);
    }

private:
    QDBusConnection m_bus;
    bool m_kwin5;
    QJSEngine m_engine;
    QString m_script;
};

// Calls from one connection arrive in order, and those to one object are
// handled in its thread in that order: once a call to the app's object from
// `from` is answered, whatever it sent there before was handled. (A ping is
// answered by the bus thread alone, before the object saw anything.)
void roundTrip(QDBusConnection& from, const QString& to)
{
    const QDBusMessage reply = from.call(
        QDBusMessage::createMethodCall(to, KWinFrontApp::objectPath, QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                       QStringLiteral("Introspect")),
        QDBus::BlockWithGui);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
}

QDBusConnection namedConnection(const PrivateSessionBus& bus, const QString& role)
{
    // Named connections outlive the test's bus: each name is new.
    static int made = 0;
    return QDBusConnection::connectToBus(bus.address(), QStringLiteral("kwin %1 %2").arg(role).arg(++made));
}

TEST(KWinFrontAppTest, TheScriptTellsTheActiveWindowAndOnlyKWinIsBelieved)
{
    for (const bool kwin5 : {false, true}) {
        PrivateSessionBus bus;
        ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
        StandInKWin kwin(namedConnection(bus, QStringLiteral("stand-in")), kwin5);
        TemporaryFolder folder;
        FakeFrontApp own;
        QDBusConnection appBus = namedConnection(bus, QStringLiteral("app"));
        KWinFrontApp front(appBus, folder.path(), own);
        ASSERT_TRUE(front.isLoaded()) << kwin5;
        EXPECT_TRUE(kwin.started);
        // A copy from an earlier run is unloaded first.
        EXPECT_EQ(kwin.unloaded, std::vector<QString>{KWinFrontApp::pluginName});

        const QString editor = QStringLiteral(R"({desktopFileName: "org.orvalin.no-such-editor",
            resourceClass: "no-such-editor", pid: 4242, internalId: "{6d1b0c4e-0000-4000-8000-000000000001}"})");
        kwin.activate(editor);
        ASSERT_TRUE(waitUntil([&] { return front.current().has_value(); })) << kwin5;
        EXPECT_EQ(front.current()->appID, QStringLiteral("org.orvalin.no-such-editor"));
        EXPECT_EQ(front.current()->windowClass, QStringLiteral("no-such-editor"));
        EXPECT_EQ(front.current()->pid, 4242);
        const quint64 editorWindow = front.current()->window;

        // Our own flower is not the app the text is for.
        kwin.activate(QStringLiteral(R"({desktopFileName: "orvalin", resourceClass: "orvalin", pid: %1,
            internalId: "{6d1b0c4e-0000-4000-8000-000000000002}"})")
                          .arg(QCoreApplication::applicationPid()));
        roundTrip(kwin.bus(), appBus.baseService());
        EXPECT_EQ(front.current()->pid, 4242) << kwin5;
        // Another of the editor's windows is another window; the first one
        // activated again (once the flower lets go) is the same one, so the
        // text still goes there.
        kwin.activate(QString(editor).replace(QStringLiteral("0001}"), QStringLiteral("0003}")));
        ASSERT_TRUE(waitUntil([&] { return front.current()->window != editorWindow; })) << kwin5;
        const quint64 otherWindow = front.current()->window;
        kwin.activate(editor);
        ASSERT_TRUE(waitUntil([&] { return front.current()->window != otherWindow; })) << kwin5;
        EXPECT_EQ(front.current()->window, editorWindow) << kwin5;
        // Another program on the bus claiming an activation is not believed.
        QDBusConnection liar = namedConnection(bus, QStringLiteral("liar"));
        QDBusMessage lie = QDBusMessage::createMethodCall(appBus.baseService(), KWinFrontApp::objectPath,
                                                          KWinFrontApp::interface, QStringLiteral("windowActivated"));
        lie << QStringLiteral("evil") << QStringLiteral("evil") << QStringLiteral("7") << QStringLiteral("{evil}");
        liar.call(lie, QDBus::BlockWithGui);
        EXPECT_EQ(front.current()->pid, 4242) << kwin5;
        // No window active: the desktop itself.
        kwin.activate(QStringLiteral("null"));
        ASSERT_TRUE(waitUntil([&] { return !front.current().has_value(); })) << kwin5;
    }
}

} // namespace

#include "KWinFrontAppTests.moc"
