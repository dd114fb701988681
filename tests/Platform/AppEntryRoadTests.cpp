/*
 * Drives the app from outside, through a second start of its program, a D-Bus call, the README's
 * key binding or the widget. The checks look at exit codes, printed text, the content of a focused
 * window and the clipboard. AppRoadTest supplies the home folder, the tray and the app process;
 * the fixture here adds a private session bus and orvalin(), which runs the second start to its
 * end. The bus address has to be in the environment before a program starts, and
 * startAppOnTheBus() must have returned before a command can expect an answer.
 */
#include "OrvalinCommand/AppBusCall.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Storage/InsertSecret.h"
#include "OrvalinServices/Execution/OrvalinService.h"
#include "tests/Platform/AppRoadTest.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/ProgramOutput.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/Xdotool.h"
#include "tests/OrvalinUI/Ring/StoredVanel.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

#include <memory>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QString shortenID = QStringLiteral("017F29EB-6EF0-4094-8FD1-03B91B916F82");
// Expectations append the selection directly to this, so the blank line at its end counts.
const QString shortenTemplate = QStringLiteral(
    "Make the following significantly more concise without removing important information.\n\n");

// The key binding the README offers for the text service, as it stands there.
QString readmeKeyBinding()
{
    QFile readme(QStringLiteral(ORVALIN_README));
    // An empty result stands for an unreadable README as well as for one without a binding; the
    // caller asserts that it is not empty.
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    for (const QString& line : QString::fromUtf8(readme.readAll()).split(u'\n')) {
        // The four spaces mark an indented code block, so a mention in running text does not
        // match. The first matching line wins.
        if (line.startsWith(QStringLiteral("    sh -c ")) && line.contains(QStringLiteral("orvalin --service-text")))
            return line.trimmed();
    }
    return {};
}

QString selectionText(const QString& selection)
{
    return programOutput(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), selection});
}

// Holds one X selection with a text for as long as it lives, as another
// program would.
std::unique_ptr<QProcess> holdSelection(const QString& selection, const QString& text)
{
    // With -quiet, xclip stays in the foreground, so this process itself owns the selection.
    // Dropping the returned pointer ends xclip and with it the ownership; another program can take
    // the selection over earlier.
    auto owner = std::make_unique<QProcess>();
    owner->start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"), selection});
    owner->write(text.toUtf8());
    // xclip reads its input to the end before it offers the text, so the channel has to be closed.
    owner->closeWriteChannel();
    // Starting xclip does not mean it owns the selection yet, so the text is read back first. The
    // owner is returned after a timeout as well, without a report.
    waitUntil([&] { return selectionText(selection) == text; }, std::chrono::seconds(5));
    return owner;
}

// The -1 stays when the program did not start or had to be killed, so it cannot pass for one of
// the exit codes 0, 1 and 2 that the tests expect.
struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

// The running app on a session bus of the test's own, reached from outside
// the way a script, a voice tool, a desktop key or the widget reaches it: by
// starting `orvalin` again with words for it.
class AppEntryRoadTest : public AppRoadTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
        AppRoadTest::SetUp();
        // Has to follow the base SetUp(), which assigns the whole environment anew and would drop
        // an earlier entry.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    }

    // A started process is not enough: until the service name is on the bus, a second start would
    // report that no app is running.
    void startAppOnTheBus()
    {
        startApp();
        QDBusConnection connection = testBus();
        ASSERT_TRUE(waitUntil(
            [&] { return connection.interface()->isServiceRegistered(OrvalinService::serviceName).value(); }, 20s))
            << qPrintable(appLog());
    }

    // Named after its bus: Qt keeps a named connection for the process, and
    // each test has a bus of its own.
    QDBusConnection testBus()
    {
        return QDBusConnection::connectToBus(bus.address(), QStringLiteral("entry-road ") + bus.address());
    }

    Finished orvalin(const QStringList& arguments, const QByteArray& input = {})
    {
        QProcess later;
        later.setProcessEnvironment(environment);
        later.start(QStringLiteral(ORVALIN_APP_PROGRAM), arguments);
        if (!later.waitForStarted())
            return {};
        // This is the standard input that --service-text reads when no text follows it; closing
        // the channel marks its end.
        later.write(input);
        later.closeWriteChannel();
        // The app keeps answering the bus meanwhile: wait without blocking it.
        waitUntil([&] { return later.state() == QProcess::NotRunning; }, 70s);
        // A program still running after the 70 s is killed and reported with the default result,
        // exit code -1 and no output.
        if (later.state() != QProcess::NotRunning) {
            later.kill();
            later.waitForFinished();
            return {};
        }
        return {later.exitCode(), QString::fromUtf8(later.readAllStandardOutput()),
                QString::fromUtf8(later.readAllStandardError())};
    }

    // Two folders in here differ only in case: "orvalin" belongs to the single instance, "Orvalin"
    // holds the insert secret.
    QString runtimeFolder() { return home.filePath(QStringLiteral("runtime")); }

    // Destroyed with the fixture, so after TearDown() has stopped the app that uses it.
    PrivateSessionBus bus;
};

TEST_F(AppEntryRoadTest, WithoutARunningAppTheCommandsSaySoAndStartNothing)
{
    for (const QStringList& arguments : {QStringList{QStringLiteral("--list-prompts")},
                                         QStringList{QStringLiteral("--insert"), QStringLiteral("Shorten")},
                                         QStringList{QStringLiteral("--service-text"), QStringLiteral("Alpha")},
                                         // Mixed with other options: read and called by the app's program.
                                         QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                                     QStringLiteral("--insert"), QStringLiteral("Shorten")}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const Finished done = orvalin(arguments);
        // Exit code 1 means that no app answered; a running app that does not know the prompt
        // gives 2.
        EXPECT_EQ(done.exitCode, 1);
        EXPECT_TRUE(done.out.isEmpty());
        EXPECT_TRUE(done.err.contains(QStringLiteral("Orvalin is not running"))) << qPrintable(done.err);
    }
    // No copy of the app ran: its single-instance folder was never made.
    EXPECT_FALSE(QFile::exists(runtimeFolder() + QStringLiteral("/orvalin")));
}

TEST_F(AppEntryRoadTest, ListPromptsPrintsTheVoiceListOfTheRunningApp)
{
    startAppOnTheBus();
    const Finished listed = orvalin({QStringLiteral("--list-prompts")});
    ASSERT_EQ(listed.exitCode, 0) << qPrintable(listed.err);
    // One line for each starter in the order of starters(): name, tab, id. The whole output is
    // compared, so an extra or moved line fails as well.
    QString expected;
    for (const DefaultVanels::Starter& starter : DefaultVanels::starters())
        expected += QString::fromUtf8(starter.name) + u'\t' + QString::fromLatin1(starter.id) + u'\n';
    EXPECT_EQ(listed.out, expected);
    EXPECT_EQ(app.state(), QProcess::Running);
    // The question went over the bus, not through the single-instance socket.
    EXPECT_FALSE(appLog().contains(QStringLiteral("arguments_received")));

    const Finished unknown = orvalin({QStringLiteral("--insert"), QStringLiteral("No such prompt")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("No prompt is called \"No such prompt\""))) << qPrintable(unknown.err);
}

TEST_F(AppEntryRoadTest, InsertPutsTheRenderedPromptIntoTheFocusedWindow)
{
    startAppOnTheBus();
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    // The inserted text replaces this selection and contains it once, after the template. Text
    // added beside the selection would leave the words in the field twice.
    window.select(QStringLiteral("Alpha beta gamma"));

    const Finished inserted = orvalin({QStringLiteral("--insert"), QStringLiteral("Shorten")});
    ASSERT_EQ(inserted.exitCode, 0) << qPrintable(inserted.err);
    const QString expected = shortenTemplate + QStringLiteral("Alpha beta gamma");
    EXPECT_EQ(window.settledText(expected), expected) << qPrintable(appLog());
}

// A script written in English goes on working after the user switched the
// app to German, where the starter shows as "Recherchieren".
TEST_F(AppEntryRoadTest, AStarterAnswersToItsEnglishNameAfterAChangeOfLanguage)
{
    // Stored before the start, so that the app comes up in German.
    storeSettings([](Settings& s) { s.language = QStringLiteral("de"); });
    startAppOnTheBus();
    const Finished listed = orvalin({QStringLiteral("--list-prompts")});
    ASSERT_EQ(listed.exitCode, 0) << qPrintable(listed.err);
    // Guards the premise: if the app still listed the English name, finding "Research" below would
    // prove nothing. The tab ends the name column, so only a whole name matches.
    ASSERT_FALSE(listed.out.contains(QStringLiteral("Research\t"))) << "not shown in German: " << qPrintable(listed.out);
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    window.select(QStringLiteral("Alpha"));

    const Finished inserted = orvalin({QStringLiteral("--insert"), QStringLiteral("Research")});
    ASSERT_EQ(inserted.exitCode, 0) << qPrintable(inserted.err);
    // The German instruction, then the selection.
    EXPECT_TRUE(waitUntil([&] { return window.text().endsWith(QStringLiteral("Alpha")) && window.text() != QStringLiteral("Alpha"); }, 10s))
        << qPrintable(window.text()) << qPrintable(appLog());
    // The wait above only shows that something was put before "Alpha". This rules out the English
    // instruction, so the English name has led to the German text.
    EXPECT_FALSE(window.text().startsWith(QStringLiteral("Research the following")));
}

TEST_F(AppEntryRoadTest, AnInsertLinkHandedToASecondStartRunsOnlyWithTheSecret)
{
    startAppOnTheBus();
    std::optional<QString> secret;
    // The secret may appear later than the service name, so it is polled for. The lambda stores
    // each attempt and returns whether it holds a value.
    ASSERT_TRUE(waitUntil([&] { return (secret = InsertSecret::read(runtimeFolder() + QStringLiteral("/Orvalin"))); }))
        << "the app made no secret for the widget";
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    window.select(QStringLiteral("Alpha"));

    const QUuid shorten = QUuid::fromString(shortenID);
    // One link carries no secret, the other a made-up one of the right length, so neither the bare
    // id nor the length is enough.
    const QStringList refused{QStringLiteral("orvalin://insert#") + shortenID,
                              InsertSecret::insertLink(shorten, QString(secret->size(), u'0')).toString()};
    for (const QString& link : refused) {
        SCOPED_TRACE(link.toStdString());
        // Exit code 0 only says that the link was handed over; a refused link gives it too.
        EXPECT_EQ(orvalin({link}).exitCode, 0);
    }
    // Both refused links must have arrived before the valid one is sent, or the order that the
    // next step relies on would not hold.
    ASSERT_TRUE(waitUntil([&] { return appLog().count(QStringLiteral("arguments_received")) == 2; }, 10s))
        << qPrintable(appLog());

    // The link handed over after them is handled after them: once its text is
    // in, the refused ones have had their turn and left the field alone.
    EXPECT_EQ(orvalin({InsertSecret::insertLink(shorten, *secret).toString()}).exitCode, 0);
    const QString expected = shortenTemplate + QStringLiteral("Alpha");
    EXPECT_EQ(window.settledText(expected), expected) << qPrintable(appLog());
}

TEST_F(AppEntryRoadTest, ALinkPlantedWhereTheSecretGoesIsReplacedNotWrittenThrough)
{
    TemporaryFolder elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkpath(runtimeFolder() + QStringLiteral("/Orvalin")));
    // The target does not exist, so the link dangles. Opening it for writing would create the
    // target, which is how a write through the link would show.
    ASSERT_TRUE(QFile::link(target, runtimeFolder() + QStringLiteral("/Orvalin/insert-secret")));
    startAppOnTheBus();
    std::optional<QString> secret;
    ASSERT_TRUE(waitUntil([&] { return (secret = InsertSecret::read(runtimeFolder() + QStringLiteral("/Orvalin"))); }))
        << qPrintable(appLog());
    EXPECT_FALSE(QFileInfo::exists(target)) << "the secret went through the planted link";
    // A regular file must stand here now: the link itself was replaced, not merely left unused.
    EXPECT_FALSE(QFileInfo(runtimeFolder() + QStringLiteral("/Orvalin/insert-secret")).isSymLink());
}

// Without XDG_RUNTIME_DIR, Qt would pick "runtime-<user>" in the temporary
// folder, which another user can make first.
TEST_F(AppEntryRoadTest, WithoutARuntimeFolderAnotherUsersFolderInTheTemporaryFolderStopsNothing)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "handing a folder to another user needs root";
    TemporaryFolder temporary;
    // The test runs as root from here on, so "runtime-root" is the name Qt would choose.
    const QString taken = temporary.filePath(QStringLiteral("runtime-root"));
    ASSERT_TRUE(QDir().mkpath(taken));
    ASSERT_EQ(::chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);
    // Both changes are needed: without the variable Qt falls back to the temporary folder, and
    // TMPDIR makes that the one prepared above.
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());

    startAppOnTheBus();
    // The app has to fall back to a folder below its own state folder, and both the instance file
    // and the secret belong there.
    const QString own = home.filePath(QStringLiteral("state/Orvalin/runtime"));
    EXPECT_TRUE(QFileInfo::exists(own + QStringLiteral("/orvalin/instance"))) << qPrintable(appLog());
    EXPECT_TRUE(waitUntil([&] { return InsertSecret::read(own + QStringLiteral("/Orvalin")).has_value(); }));
    // Still empty, so nothing was written to the other user's folder before the app settled on its
    // own.
    EXPECT_TRUE(QDir(taken).isEmpty());
    // A second start finds the first through the same folder.
    EXPECT_EQ(orvalin({QStringLiteral("--settings")}).exitCode, 0);
    EXPECT_TRUE(waitUntil([&] { return appLog().contains(QStringLiteral("arguments_received")); }, 10s))
        << qPrintable(appLog());
}

TEST_F(AppEntryRoadTest, TheTextServiceAnswersWithTheChosenVanelsRenderedText)
{
    // The debugging aid picks the ring's third vanel, Shorten, by itself.
    environment.insert(QStringLiteral("ORVALIN_SERVICE_AUTOPICK"), QStringLiteral("2"));
    startAppOnTheBus();

    // No text follows the option here, so it is taken from standard input.
    const Finished answered = orvalin({QStringLiteral("--service-text")}, "Alpha beta");
    EXPECT_EQ(answered.exitCode, 0) << qPrintable(answered.err) << qPrintable(appLog());
    EXPECT_EQ(answered.out, shortenTemplate + QStringLiteral("Alpha beta"));
    // The next request finds the ring closed again.
    ASSERT_TRUE(waitUntil([&] { return appLog().contains(QStringLiteral("execution_ok")); }, 10s));
    // A condition that is never true makes this a plain pause of one second in which the event
    // loop keeps running.
    waitUntil([] { return false; }, 1s);

    // The same service once more, now called directly on the bus without a second start in
    // between. The answer is the reply's first argument.
    QDBusMessage call = QDBusMessage::createMethodCall(OrvalinService::serviceName, OrvalinService::objectPath,
                                                       OrvalinService::interfaceName, QStringLiteral("OpenInOrvalin"));
    call << QStringLiteral("Gamma");
    const QDBusMessage reply = AppBusCall::call(testBus(), call, 60'000);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
    EXPECT_EQ(reply.arguments().value(0).toString(), shortenTemplate + QStringLiteral("Gamma"));
}

// The binding runs `orvalin` as a desktop would, from the PATH.
TEST_F(AppEntryRoadTest, TheReadmesKeyBindingPutsTheAnswerOnTheClipboardAndNothingElse)
{
    const QString binding = readmeKeyBinding();
    ASSERT_FALSE(binding.isEmpty()) << "no key binding in the README";
    const QString bin = home.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QFile::link(QStringLiteral(ORVALIN_APP_PROGRAM), bin + QStringLiteral("/orvalin")));
    // The link named "orvalin" comes first on the PATH, so the bare command in the binding starts
    // the program under test and not an installed one.
    environment.insert(QStringLiteral("PATH"), bin + u':' + environment.value(QStringLiteral("PATH")));
    startAppOnTheBus();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("400")});

    struct Case {
        const char* name;
        // Pressed once the ring is open: the third vanel's digit, or Escape.
        const char* key;
        QString clipboardAfter;
    };
    // Closing the ring without a choice must leave the old clipboard text, not empty the
    // clipboard. A choice replaces it with the template and the primary selection's text.
    const Case cases[] = {
        {"closed without a choice", "Escape", QStringLiteral("kept")},
        {"Shorten chosen", "3", shortenTemplate + QStringLiteral("Alpha")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both selections are held anew for each case. The primary one is the text that the
        // binding sends, the clipboard one is what a closed ring must leave alone.
        const auto clipboard = holdSelection(QStringLiteral("clipboard"), QStringLiteral("kept"));
        const auto primary = holdSelection(QStringLiteral("primary"), QStringLiteral("Alpha"));
        QProcess key;
        key.setProcessEnvironment(environment);
        // The whole line goes to a shell, because the binding has quoting of its own that a shell
        // must take apart.
        key.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), binding});
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto snapshot = flowerSnapshot();
                // A radius above zero means the ring is open. A key sent earlier would not reach
                // it.
                return snapshot && snapshot->radius > 0;
            },
            20s))
            << qPrintable(appLog());
        xdotool({QStringLiteral("key"), QString::fromLatin1(c.key)});
        // The shell ends only when the command in it has been answered, so the clipboard is looked
        // at after that.
        ASSERT_TRUE(waitUntil([&] { return key.state() == QProcess::NotRunning; }, 30s)) << qPrintable(appLog());
        EXPECT_TRUE(waitUntil([&] { return selectionText(QStringLiteral("clipboard")) == c.clipboardAfter; }, 5s))
            << qPrintable(selectionText(QStringLiteral("clipboard")));
        // Waits for the closed state to be written; otherwise the next case could take this ring's
        // snapshot for its own and press its key too early.
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto snapshot = flowerSnapshot();
                return snapshot && snapshot->radius == 0;
            },
            10s));
    }
}

// The desktop widget beside the running app: a click hands the vanel to the
// app, which runs it as the ring would.
TEST_F(AppEntryRoadTest, AWidgetClickInsertsAsTheRingWouldAndLeavesTheUsersClipboard)
{
    Board board;
    board.id = QUuid::createUuid();
    board.name = QStringLiteral("Home");
    // The default board is the one whose vanels the widget lists, so the single vanel becomes its
    // first row.
    board.isDefault = true;
    board.createdAt = board.updatedAt = QDateTime::currentDateTimeUtc();
    // The template uses both sources, so the result shows that the clipboard and the selection
    // were each read when the row was clicked.
    Vanel vanel = storedVanel(QStringLiteral("Both"), QStringLiteral("Clip: {{clipboard}} Sel: {{selection}}"));
    vanel.boardID = board.id;
    ASSERT_EQ(store.save(std::vector<Board>{board}, QStringLiteral("boards")), std::nullopt);
    ASSERT_EQ(store.save(std::vector<Vanel>{vanel}, QStringLiteral("vanels")), std::nullopt);
    // The small size has to match the position clicked further down.
    home.write(QStringLiteral("config/Orvalin/orvalin-widget.conf"), "size=small\n");
    startAppOnTheBus();
    // The widget starts only after the secret exists, as its clicks need it to be accepted by the
    // app.
    ASSERT_TRUE(waitUntil([&] { return InsertSecret::read(runtimeFolder() + QStringLiteral("/Orvalin")).has_value(); }))
        << qPrintable(appLog());

    QProcess widget;
    widget.setProcessEnvironment(environment);
    widget.start(QStringLiteral(ORVALIN_WIDGET_PROGRAM), {});
    ASSERT_TRUE(widget.waitForStarted());
    // A guard and not a last step, because a failed ASSERT returns from the test early and the
    // widget must end then as well.
    const auto stopWidget = qScopeGuard([&] {
        widget.terminate();
        if (!widget.waitForFinished(5000))
            widget.kill();
        widget.waitForFinished(5000);
    });
    QString widgetWindow;
    ASSERT_TRUE(waitUntil(
        [&] {
            // xdotool prints one window id per line and the first is taken. No output gives an
            // empty string, and the wait goes on.
            widgetWindow = programOutput(QStringLiteral("xdotool"),
                                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--pid"), QString::number(widget.processId())})
                               .split(u'\n', Qt::SkipEmptyParts)
                               .value(0);
            return !widgetWindow.isEmpty();
        },
        15s))
        << widget.readAllStandardError().toStdString();

    // Opened after the widget, so that this field has the focus when the row is clicked.
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    window.select(QStringLiteral("Alpha"));
    const auto clipboard = holdSelection(QStringLiteral("clipboard"), QStringLiteral("CLIP2"));
    // holdSelection() does not report a timeout, so the starting state is confirmed before the
    // click.
    ASSERT_EQ(selectionText(QStringLiteral("clipboard")), QStringLiteral("CLIP2"));

    // The first row of the small size, under the padding.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), widgetWindow, QStringLiteral("40"),
             QStringLiteral("22"), QStringLiteral("click"), QStringLiteral("1")});
    const QString expected = QStringLiteral("Clip: CLIP2 Sel: Alpha");
    EXPECT_EQ(window.settledText(expected), expected) << qPrintable(appLog());
    // Once the paste's clipboard is given back, the user's stays.
    waitUntil([] { return false; }, 2s);
    // The owner started above is still alive, but the text has to be right even if the app has
    // taken the selection over in the meantime.
    EXPECT_EQ(selectionText(QStringLiteral("clipboard")), QStringLiteral("CLIP2"));
}

} // namespace
