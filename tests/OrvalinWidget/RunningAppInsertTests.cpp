/*
 * Joins the widget's sender to the app's own classes, so that a hand-over is tested from end to
 * end. The sender puts the vanel's id in an insert link and passes it over the socket to
 * SingleInstance; onArguments records the arguments and opens their links, and the runner notes
 * the vanel's name. startApp has to come before a send that should succeed, since it makes the
 * secret and claims the socket.
 */
#include "OrvalinAppKit/Entry/SingleInstance.h"
#include "OrvalinAppKit/Entry/UrlEntryPoints.h"
#include "OrvalinCore/Storage/InsertSecret.h"
#include "OrvalinWidget/RunningAppInsert.h"
#include "tests/OrvalinAppKit/Lock/GatedStore.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The app's side as it runs: its hand-over socket and its link handling, over
// a store of its own.
struct RunningAppInsertTest : ::testing::Test, GatedStore {
    TemporaryFolder runtime;
    QString secretFolder = runtime.filePath(QStringLiteral("Orvalin"));
    SingleInstance app{runtime.filePath(QStringLiteral("orvalin"))};
    QStringList ran;
    std::vector<QStringList> handedOver;
    // Empty until startApp, because the link handling is built with the secret made there.
    std::optional<UrlEntryPoints> links;
    Vanel shorten = storeVanel(repository, {QStringLiteral("Shorten")});

    void startApp()
    {
        const auto secret = InsertSecret::make(secretFolder);
        ASSERT_TRUE(secret);
        // The runner only notes the name, so the test sees which vanel was reached without
        // carrying out its action.
        links.emplace(repository, gate,
                      VanelRunner{{}, [this](const Vanel& vanel, auto) { ran.append(vanel.name); }}, *secret);
        ASSERT_EQ(app.claim({}), SingleInstance::Role::first) << app.problem().toStdString();
        app.onArguments = [this](const QStringList& arguments) {
            handedOver.push_back(arguments);
            links->open(UrlEntryPoints::linksIn(arguments));
        };
    }
    // Sends from the widget's side and waits for its outcome.
    std::optional<bool> send(const QUuid& id)
    {
        RunningAppInsert widget(secretFolder, app.socketPath());
        // Stays empty if five seconds pass without an answer, so silence is told apart from a
        // reported false.
        std::optional<bool> outcome;
        // Sender and app share this thread, so the one loop serves both ends of the socket.
        QEventLoop loop;
        QObject::connect(&widget, &RunningAppInsert::finished, &loop, [&](bool delivered) {
            outcome = delivered;
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        widget.send(id);
        // A quit before exec has no effect. If finished came from inside send, the outcome would
        // still be kept, but the loop would run until the timer ends it.
        loop.exec();
        return outcome;
    }
};

TEST_F(RunningAppInsertTest, TheRunningAppTakesTheInsertLinkAndRunsTheVanel)
{
    startApp();
    EXPECT_EQ(send(shorten.id), true);
    ASSERT_EQ(handedOver.size(), 1u);
    ASSERT_EQ(handedOver[0].size(), 1);
    const QUrl link(handedOver[0][0]);
    EXPECT_EQ(link.scheme(), QStringLiteral("orvalin"));
    EXPECT_EQ(link.host(), QStringLiteral("insert"));
    EXPECT_EQ(link.fragment(), shorten.id.toString(QUuid::WithoutBraces).toUpper());
    // 32 hexadecimal digits and 4 hyphens: the id without braces, whole.
    EXPECT_EQ(link.fragment().size(), 36);
    EXPECT_EQ(ran, QStringList{QStringLiteral("Shorten")});
}

TEST_F(RunningAppInsertTest, NothingIsSentWhenTheAppDoesNotRunOrLeftNoSecret)
{
    // No secret yet: the app never started.
    EXPECT_EQ(send(shorten.id), false);

    // A secret left behind by an app that has ended, and nobody on the socket.
    ASSERT_TRUE(InsertSecret::make(secretFolder));
    EXPECT_EQ(send(shorten.id), false);

    // startApp was not called here, so both lists can only stay empty if nothing was sent or run.
    EXPECT_TRUE(handedOver.empty());
    EXPECT_TRUE(ran.isEmpty());
}

TEST(RunningAppInsertMessageTest, IsTheMessageTheAppReadsBack)
{
    // No arguments, a link, and a list with an empty argument in the middle and letters beyond
    // ASCII: the empty one must not be dropped, nor the others cut short.
    const QStringList cases[] = {
        {},
        {QStringLiteral("orvalin://insert?key=00ff#0F9E1D2C-0000-4000-8000-00000000ABCD")},
        {QStringLiteral("one"), QString(), QStringLiteral("Grüße ✓")},
    };
    for (const QStringList& arguments : cases) {
        // The message must both decode to the same list and equal the app's own encoding byte for
        // byte, so the format cannot change on one side alone.
        EXPECT_EQ(SingleInstance::decode(RunningAppInsert::handOverMessage(arguments)), arguments);
        EXPECT_EQ(RunningAppInsert::handOverMessage(arguments), SingleInstance::encode(arguments));
    }
}

} // namespace
