#include "Platform/Fakes/FakeFrontApp.h"
#include "Platform/Portal/KWinFrontApp.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QFile>
#include <QJSEngine>
#include <QMap>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace {

// KWin's scripting interface as far as the app uses it: scripts loaded by
// file and plugin name, started, unloaded. As in KWin, a started script runs
// only once KWin has read its file in a thread of its own, a while later, and
// one unloaded meanwhile never runs. The scripts run in a script engine
// against a workspace of the test's own, whose calls to the bus go out from
// KWin's connection, as KWin's own callDBus does.
class StandInKWin final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Scripting")

public:
    StandInKWin(QDBusConnection bus, bool kwin5) : m_bus(std::move(bus))
    {
        m_bus.registerObject(QStringLiteral("/Scripting"), this, QDBusConnection::ExportScriptableSlots);
        m_bus.registerService(KWinFrontApp::kwinService);
        m_engine.globalObject().setProperty(QStringLiteral("kwinBus"), m_engine.newQObject(this));
        QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
        const QJSValue made = m_engine.evaluate(QStringLiteral(R"(
            var orvalinTest = { handlers: [], windows: [], active: null, activate: function(w) {
                if (w && this.windows.indexOf(w) < 0)
                    this.windows.push(w);
                this.active = w;
                this.handlers.forEach(function(h) { h(w); });
            } };
            var workspace = { %1: { connect: function(h) { orvalinTest.handlers.push(h); } },
                              %3: function() { return orvalinTest.windows; } };
            Object.defineProperty(workspace, "%2", { get: function() { return orvalinTest.active; },
                                                     set: function(w) { orvalinTest.activate(w); } });
            function callDBus() { kwinBus.call(Array.prototype.slice.call(arguments)); }
        )")
                                                    .arg(kwin5 ? QStringLiteral("clientActivated") : QStringLiteral("windowActivated"),
                                                         kwin5 ? QStringLiteral("activeClient") : QStringLiteral("activeWindow"),
                                                         kwin5 ? QStringLiteral("clientList") : QStringLiteral("windowList")));
        EXPECT_FALSE(made.isError()) << qPrintable(made.toString());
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
        if (m_scripts.contains(plugin) || !file.open(QIODevice::ReadOnly))
            return -1;
        m_scripts.insert(plugin, Script{QString::fromUtf8(file.readAll()), false});
        return m_loads++;
    }
    Q_SCRIPTABLE bool unloadScript(const QString& plugin)
    {
        unloaded.push_back(plugin);
        return m_scripts.remove(plugin) > 0;
    }
    Q_SCRIPTABLE void start()
    {
        started = true;
        QTimer::singleShot(fileRead, this, [this] {
            for (Script& script : m_scripts) {
                if (std::exchange(script.ran, true))
                    continue;
                const QJSValue result = m_engine.evaluate(script.text);
                if (result.isError())
                    ADD_FAILURE() << qPrintable(result.toString());
            }
        });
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
    struct Script {
        QString text;
        bool ran = false;
    };
    // How long KWin takes to read a started script's file.
    static constexpr std::chrono::milliseconds fileRead{100};

    QDBusConnection m_bus;
    QJSEngine m_engine;
    QMap<QString, Script> m_scripts;
    int m_loads = 0;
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

// The stand-in KWin and the app's object, on a bus of their own.
struct KWinSession {
    explicit KWinSession(bool kwin5)
        : kwin(namedConnection(bus, QStringLiteral("stand-in")), kwin5)
        , appBus(namedConnection(bus, QStringLiteral("app")))
        , front(appBus, folder.path(), own)
    {
    }

    PrivateSessionBus bus;
    StandInKWin kwin;
    TemporaryFolder folder;
    FakeFrontApp own;
    QDBusConnection appBus;
    KWinFrontApp front;
};

const QString editor = QStringLiteral(R"({desktopFileName: "org.orvalin.no-such-editor",
    resourceClass: "no-such-editor", pid: 4242, internalId: "{6d1b0c4e-0000-4000-8000-000000000001}"})");

QString ourFlower()
{
    return QStringLiteral(R"({desktopFileName: "orvalin", resourceClass: "orvalin", pid: %1,
        internalId: "{6d1b0c4e-0000-4000-8000-000000000002}"})")
        .arg(QCoreApplication::applicationPid());
}

TEST(KWinFrontAppTest, TheScriptTellsTheActiveWindowAndOnlyKWinIsBelieved)
{
    for (const bool kwin5 : {false, true}) {
        KWinSession session(kwin5);
        ASSERT_FALSE(session.bus.address().isEmpty()) << qPrintable(session.bus.failure());
        StandInKWin& kwin = session.kwin;
        QDBusConnection& appBus = session.appBus;
        KWinFrontApp& front = session.front;
        ASSERT_TRUE(front.isLoaded()) << kwin5;
        EXPECT_TRUE(kwin.started);
        // A copy from an earlier run is unloaded first.
        EXPECT_EQ(kwin.unloaded, std::vector<QString>{KWinFrontApp::pluginName});

        kwin.activate(editor);
        ASSERT_TRUE(waitUntil([&] { return front.current().has_value(); })) << kwin5;
        EXPECT_EQ(front.current()->appID, QStringLiteral("org.orvalin.no-such-editor"));
        EXPECT_EQ(front.current()->windowClass, QStringLiteral("no-such-editor"));
        EXPECT_EQ(front.current()->pid, 4242);
        const quint64 editorWindow = front.current()->window;
        const QString flower = ourFlower();

        // While our own flower is active the app in front is ours, which no
        // text is for; once it lets go, KWin makes no window active until
        // the one it took the active state from is back.
        kwin.activate(flower);
        roundTrip(kwin.bus(), appBus.baseService());
        EXPECT_EQ(front.current()->pid, QCoreApplication::applicationPid()) << kwin5;
        kwin.activate(QStringLiteral("null"));
        roundTrip(kwin.bus(), appBus.baseService());
        ASSERT_TRUE(front.current()) << kwin5;
        EXPECT_EQ(front.current()->pid, QCoreApplication::applicationPid()) << kwin5;
        kwin.activate(editor);
        ASSERT_TRUE(waitUntil([&] { return front.current()->pid == 4242; })) << kwin5;
        EXPECT_EQ(front.current()->window, editorWindow) << kwin5;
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
        QDBusConnection liar = namedConnection(session.bus, QStringLiteral("liar"));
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

// KWin takes the active state from the window in front while the flower has
// the keyboard, and gives it to no window when the flower lets go, whether or
// not it has told us of that yet: the window is active again by the time the
// flower has let go.
TEST(KWinFrontAppTest, TheWindowTheFlowerTookTheKeyboardFromIsActiveAgainOnceItLetsGo)
{
    for (const bool kwin5 : {false, true}) {
        for (const bool flowerToldFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "KWin 5: " << kwin5 << ", flower told first: " << flowerToldFirst);
            KWinSession session(kwin5);
            ASSERT_FALSE(session.bus.address().isEmpty()) << qPrintable(session.bus.failure());
            StandInKWin& kwin = session.kwin;
            KWinFrontApp& front = session.front;
            ASSERT_TRUE(front.isLoaded());
            kwin.activate(editor);
            ASSERT_TRUE(waitUntil([&] { return front.current().has_value(); }));
            const quint64 editorWindow = front.current()->window;

            front.flowerTakesKeyboard();
            kwin.activate(ourFlower());
            kwin.activate(QStringLiteral("null"));
            if (flowerToldFirst)
                roundTrip(kwin.bus(), session.appBus.baseService());
            // Keys sent right after it returns must reach the editor.
            front.flowerGaveKeyboardBack();
            ASSERT_TRUE(front.current());
            EXPECT_EQ(front.current()->pid, 4242);
            EXPECT_EQ(front.current()->window, editorWindow);
        }
    }
}

} // namespace

#include "KWinFrontAppTests.moc"
