/*
 * Checks what makes TimelineReloads ask for a reload: the app's signal, another widget's
 * announcement, or a write in the store folder once it is quiet. A test builds the object, puts a
 * spy on reloadRequested, causes a change and waits in the event loop for the request. The bus
 * tests use two connections to a private bus, so that sender and listener are separate. The spy's
 * count adds up over the steps of a test.
 */
#include "OrvalinWidget/TimelineReloads.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct TimelineReloadsTest : ::testing::Test {
    PrivateSessionBus bus;
    TemporaryFolder store;
    // Connection names are global to the process, so each test needs a pair of its own; otherwise
    // connectToBus would return a connection to a bus that has ended.
    static inline int connections = 0;
    QString widgetName = QStringLiteral("widget-%1").arg(++connections);
    QString appName = QStringLiteral("app-%1").arg(connections);

    void SetUp() override { ASSERT_FALSE(bus.address().isEmpty()) << bus.failure().toStdString(); }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(widgetName);
        QDBusConnection::disconnectFromBus(appName);
    }
    QDBusConnection widgetBus() { return QDBusConnection::connectToBus(bus.address(), widgetName); }
    QDBusConnection appBus() { return QDBusConnection::connectToBus(bus.address(), appName); }
};

TEST_F(TimelineReloadsTest, TheAppsStoreChangedSignalAndAnotherWidgetsCopyBothAskForAReload)
{
    TimelineReloads reloads(widgetBus(), store.path());
    // The signal is not repeated, so listening has to be in place before it is sent.
    ASSERT_TRUE(reloads.listensOnBus());
    QSignalSpy spy(&reloads, &TimelineReloads::reloadRequested);

    // As the app sends it after each write of its store.
    ASSERT_TRUE(appBus().send(QDBusMessage::createSignal(
        QStringLiteral("/Glance"), QStringLiteral("com.orvalin.Glance"), QStringLiteral("StoreChanged"))));
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.count(), 1);

    ASSERT_TRUE(TimelineReloads::announce(appBus()));
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.count(), 2);

    // A signal of the same name on another interface is someone else's.
    appBus().send(QDBusMessage::createSignal(QStringLiteral("/Glance"), QStringLiteral("org.example.Other"),
                                             QStringLiteral("StoreChanged")));
    // That nothing comes can only be shown by waiting a while; a request within 300 ms would fail
    // the test.
    EXPECT_FALSE(spy.wait(300));
}

TEST_F(TimelineReloadsTest, AWriteInTheStoreFolderAsksForOneReloadOnceItIsQuiet)
{
    // Without a bus, the requests counted below can only come from watching the folder.
    TimelineReloads reloads(QDBusConnection(QStringLiteral("not-connected")), store.path());
    EXPECT_FALSE(reloads.listensOnBus());
    QSignalSpy spy(&reloads, &TimelineReloads::reloadRequested);
    // Taken from the watcher itself, so the limits below move along if its period is changed.
    const int quiet = int(StoreWatcher::quietPeriod.count());

    QElapsedTimer elapsed;
    elapsed.start();
    // Writing the temporary file and renaming it are two changes in the folder, which must be
    // merged into one request.
    store.write(QStringLiteral("vanels.json.tmp"), "[]");
    ASSERT_TRUE(QFile::rename(store.filePath(QStringLiteral("vanels.json.tmp")),
                              store.filePath(QStringLiteral("vanels.json"))));
    ASSERT_TRUE(spy.wait(5000));
    // The 50 ms allow for a timer that fires slightly early.
    EXPECT_GE(elapsed.elapsed(), quiet - 50);
    // Two further quiet periods pass, enough for a second request to show itself.
    EXPECT_FALSE(spy.wait(quiet * 2));
    EXPECT_EQ(spy.count(), 1);

    // Written in place, as an editor or a sync tool may: the widget hears it as the app does.
    QFile file(store.filePath(QStringLiteral("vanels.json")));
    // No rename this time: the file's content changes while the folder's list of entries stays the
    // same.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[ ]");
    file.close();
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.count(), 2);
}

// The widget may start before any program made the store folder.
TEST_F(TimelineReloadsTest, AFolderMadeAfterTheStartIsWatchedOnceTheAppSpeaks)
{
    // The path does not exist yet when the reloads are built; it is made two lines later.
    const QString later = store.filePath(QStringLiteral("later"));
    TimelineReloads reloads(widgetBus(), later);
    QSignalSpy spy(&reloads, &TimelineReloads::reloadRequested);
    ASSERT_TRUE(QDir().mkpath(later));
    // Brings the first request and is also the moment when the new folder starts to be watched.
    ASSERT_TRUE(TimelineReloads::announce(appBus()));
    ASSERT_TRUE(spy.wait(5000));

    // Nothing is sent on the bus for this write, so the second request proves that the folder is
    // now watched.
    store.write(QStringLiteral("later/vanels.json"), "[]");
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.count(), 2);
}

TEST(TimelineReloadsAnnounceTest, SaysSoWhenThereIsNoBus)
{
    EXPECT_FALSE(TimelineReloads::announce(QDBusConnection(QStringLiteral("never-connected"))));
}

} // namespace
