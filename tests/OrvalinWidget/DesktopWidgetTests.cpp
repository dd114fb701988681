/*
 * Runs whole widgets over a private session bus and a temporary store, and checks that what they
 * show follows the store and each other's copies. A widget reads the store when it is built and
 * again when a bus signal or a change to the files asks for it. A copy made in one widget reaches
 * another over the bus and appears there as a flash. These reloads arrive through the event loop,
 * so the tests wait for a condition, up to five seconds, before they compare.
 */
#include "OrvalinWidget/DesktopWidget.h"
#include "OrvalinWidget/VanelWidgetView.h"
#include "tests/OrvalinWidget/WidgetDesk.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The program's parts over a private bus and a temporary store; no app runs.
struct DesktopWidgetTest : ::testing::Test, WidgetDesk {
    PrivateSessionBus bus;
    TemporaryFolder runtime;
    // Qt keeps bus connections by name for the whole process. A name used twice would give back
    // the earlier connection, which belongs to another test's bus, so the counter makes new names
    // for each test.
    static inline int connections = 0;
    QString widgetName = QStringLiteral("desktop-widget-%1").arg(++connections);
    // Uses the number widgetName has just raised, so it must stay declared after it.
    QString appName = QStringLiteral("desktop-app-%1").arg(connections);
    QStringList copied;
    Board home = board({QStringLiteral("Home"), true});
    Vanel shorten = vanel(home, {QStringLiteral("Shorten"), ActionType::insertTemplate, 1});

    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << bus.failure().toStdString();
        write({home}, {shorten});
    }
    void TearDown() override
    {
        // The widgets are locals of the test body and are gone by now, while the bus, a member,
        // still runs.
        QDBusConnection::disconnectFromBus(widgetName);
        QDBusConnection::disconnectFromBus(appName);
    }
    DesktopWidget::Desktop desktop(const QDBusConnection& connection)
    {
        // Nothing in these tests fills the runtime folder, so no app is found through the last two
        // paths and the widget copies the text itself.
        return {store(), connection, [this](const QString& text) { copied << text; },
                runtime.filePath(QStringLiteral("Orvalin")), runtime.filePath(QStringLiteral("orvalin/instance"))};
    }
    static QStringList shown(DesktopWidget& widget) { return namesOf(widget.window().view().entry().state.list); }
};

TEST_F(DesktopWidgetTest, ReadsTheStoreAgainWhenTheAppSaysItChanged)
{
    DesktopWidget widget(WidgetFamily::systemSmall, desktop(QDBusConnection::connectToBus(bus.address(), widgetName)));
    // A signal sent before the widget listens would be lost, and the wait below would run out.
    ASSERT_TRUE(widget.reloads().listensOnBus());
    EXPECT_EQ(shown(widget), QStringList{QStringLiteral("Shorten")});

    // Explain is stored last but has slot 0, Shorten has slot 1: the expected order below comes
    // from the slots, not from the file.
    write({home}, {shorten, vanel(home, {QStringLiteral("Explain"), ActionType::insertTemplate, 0})});
    QDBusConnection::connectToBus(bus.address(), appName)
        .send(QDBusMessage::createSignal(QStringLiteral("/Glance"), QStringLiteral("com.orvalin.Glance"),
                                         QStringLiteral("StoreChanged")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(widget).size() == 2; }, 5000));
    EXPECT_EQ(shown(widget), (QStringList{QStringLiteral("Explain"), QStringLiteral("Shorten")}));
}

TEST_F(DesktopWidgetTest, ReadsTheStoreAgainWhenItsFilesChangeWithoutABus)
{
    // This name was never connected, so the files are the one way left to learn of the change.
    DesktopWidget widget(WidgetFamily::systemSmall, desktop(QDBusConnection(QStringLiteral("no-bus"))));
    write({home}, {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(widget).isEmpty(); }, 5000));
}

TEST_F(DesktopWidgetTest, ACopyTellsEveryWidgetOnTheBus)
{
    DesktopWidget widget(WidgetFamily::systemMedium, desktop(QDBusConnection::connectToBus(bus.address(), widgetName)));
    // Takes the app's connection name merely to be a second party on the bus; it is a widget like
    // the first.
    DesktopWidget other(WidgetFamily::systemLarge, desktop(QDBusConnection::connectToBus(bus.address(), appName)));
    // Without this check, a flash that was there from the start would pass for the effect of the
    // copy.
    ASSERT_FALSE(other.window().view().entry().flash);

    widget.window().copy(shorten.id.toString(QUuid::WithoutBraces).toUpper());
    // No app runs to take the vanel: once that is known, its text is copied.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !copied.isEmpty(); }, 5000));
    EXPECT_EQ(copied, QStringList{QStringLiteral("Text of Shorten")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.window().view().entry().flash.has_value(); }, 5000));
    EXPECT_EQ(other.window().view().entry().flash, QStringLiteral("Copied Shorten."));
}

} // namespace
