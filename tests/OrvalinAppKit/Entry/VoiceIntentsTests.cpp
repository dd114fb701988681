/*
 * Tests the voice interface through its D-Bus methods and through the command line that calls
 * them. VoiceIntents publishes VoiceRequests on a private bus; the tests reach it with raw method
 * calls through ask() or with --list-prompts and --insert through commandLine(). Server, timers
 * and the waiting caller share one thread, so waiting is done in an event loop while a timer moves
 * the manual clock and another may answer the owner check. Runs end up in calls, where a refused
 * use must leave no trace.
 */
#include "OrvalinCommand/VoiceCommandLine.h"
#include "OrvalinAppKit/Entry/VoiceIntents.h"
#include "OrvalinAppKit/Entry/VoiceRequests.h"
#include "OrvalinAppKit/Lock/LockGate.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "tests/OrvalinAppKit/Lock/GatedStore.h"
#include "tests/Support/BusCommandRun.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QString voiceBusName = QStringLiteral("com.orvalin.Orvalin");

// The app's side on a private bus, and the command line as a second client.
struct VoiceIntentsTest : ::testing::Test, GatedStore {
    PrivateSessionBus bus;
    // Connection names are process-wide in Qt, so a fresh number per test keeps one test from
    // getting another's connection. The client name reuses the number, which holds because members
    // are initialised in this order.
    QString serverName = QStringLiteral("voice-server-%1").arg(++connections);
    QString clientName = QStringLiteral("voice-client-%1").arg(connections);
    ManualScheduler scheduler;
    QStringList calls;
    // The run finishes within the call, and done() carries runMessage: empty for text that went
    // in, or the message to pass on. That member is declared further down, but it is read only
    // when a run happens, after the fixture is built.
    VoiceRequests requests{repository, gate, scheduler, VanelRunner{{}, [this](const Vanel& vanel, auto done) {
                                                            calls.append(vanel.name);
                                                            done(runMessage);
                                                        }}};
    // What the runs end with.
    std::optional<QString> runMessage;
    VoiceIntents intents{requests};

    static inline int connections = 0;

    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << bus.failure().toStdString();
        QDBusConnection server = QDBusConnection::connectToBus(bus.address(), serverName);
        ASSERT_TRUE(intents.publish(server, voiceBusName));
    }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(clientName);
        QDBusConnection::disconnectFromBus(serverName);
    }
    // The next owner check is answered while the caller waits on the bus.
    void answerTheCheckWith(OwnerCheck::Outcome outcome)
    {
        // finish() returns false while no check is pending, so the timer retries every 10 ms and
        // removes itself after the first success: one call here answers one check. As a child of
        // intents it goes away with the fixture if no check ever comes.
        auto* poll = new QTimer(&intents);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, outcome] {
            if (check.finish(outcome))
                poll->deleteLater();
        });
        poll->start(10);
    }
    // While a caller waits, the app's time goes on: a use is answered once
    // its run, after the pause, is over.
    std::unique_ptr<QTimer> timePassing()
    {
        // Every 2 ms of real time move the manual clock on by 50 ms, so a pause of one second
        // would take about 40 ms. The caller has to hold the timer for as long as it waits, since
        // destroying it stops the clock.
        auto timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this] { scheduler.advance(50ms); });
        timer->start(2);
        return timer;
    }
    // Waits in an event loop, so that the server on this thread can answer.
    QDBusMessage ask(const QString& method, const QVariant& argument = {})
    {
        const auto passing = timePassing();
        QDBusMessage message =
            QDBusMessage::createMethodCall(voiceBusName, VoiceIntents::objectPath, VoiceIntents::interfaceName, method);
        if (argument.isValid())
            message << argument;
        // A blocking call would stop this thread and with it the server that has to reply. Later
        // calls in a test get the same client connection back by its name.
        QDBusPendingCallWatcher watcher(QDBusConnection::connectToBus(bus.address(), clientName).asyncCall(message));
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        if (!watcher.isFinished())
            loop.exec();
        return watcher.reply();
    }
    BusCommandOutcome commandLine(const QStringList& arguments, const QString& name = voiceBusName)
    {
        // --insert is answered after the pause on the manual clock, so without this the command
        // would wait for a time that never comes.
        const auto passing = timePassing();
        return runBusCommand(bus.address(), name, arguments);
    }
};

TEST_F(VoiceIntentsTest, ListPromptsPrintsTheVoiceListOfTheRunningApp)
{
    const BusCommandOutcome listed = commandLine({QStringLiteral("--list-prompts")});
    EXPECT_EQ(listed.status, 0) << listed.err.toStdString();
    QStringList expected;
    // The expected lines come from the app's own list, so order is checked as well as content:
    // name, tab, id, one prompt per line with a newline after the last.
    for (const PromptEntity& prompt : requests.voicePrompts())
        expected.append(prompt.name + u'\t' + prompt.id);
    ASSERT_EQ(expected.size(), 5) << "the starters";
    EXPECT_EQ(listed.out, expected.join(u'\n') + u'\n');
    EXPECT_TRUE(expected.first().startsWith(QStringLiteral("Research\t")));
}

// The command ends once the prompt ran, and says so when its text did not go
// into the app (left on the clipboard, with the run's message).
TEST_F(VoiceIntentsTest, InsertByNameRunsThatPromptAfterThePauseAndEndsWithItsOutcome)
{
    const QString leftOnTheClipboard = QStringLiteral("Copied. Press Ctrl V to paste.");
    // Name in either case and id lead to the same prompt. Status 1 with a message means the prompt
    // ran but its text did not go in; status 2 means nothing matched and nothing ran.
    const struct {
        QString name;
        std::optional<QString> message;
        int status;
        QString ran;
        QString err;
    } rows[] = {
        {QStringLiteral("Shorten"), std::nullopt, 0, QStringLiteral("Shorten"), {}},
        {QStringLiteral("shorten"), std::nullopt, 0, QStringLiteral("Shorten"), {}},
        {QStringLiteral("017f29eb-6ef0-4094-8fd1-03b91b916f82"), std::nullopt, 0, QStringLiteral("Shorten"), {}},
        {QStringLiteral("Shorten"), leftOnTheClipboard, 1, QStringLiteral("Shorten"), leftOnTheClipboard + u'\n'},
        {QStringLiteral("Lengthen"), std::nullopt, 2, {}, {}},
        {QString(), std::nullopt, 2, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        calls.clear();
        runMessage = row.message;
        // Time is read from the manual clock, so the difference below measures the pause itself
        // and not how fast the machine is.
        const qint64 before = scheduler.now().count();
        const BusCommandOutcome used = commandLine({QStringLiteral("--insert"), row.name});
        EXPECT_EQ(used.status, row.status) << used.err.toStdString();
        EXPECT_EQ(calls, row.ran.isEmpty() ? QStringList() : QStringList{row.ran});
        if (!row.ran.isEmpty()) {
            EXPECT_GE(scheduler.now().count() - before, VoiceRequests::pause.count()) << "answered before the pause";
            EXPECT_EQ(used.err, row.err);
        }
    }
}

TEST_F(VoiceIntentsTest, UsingAPromptTheListDoesNotOfferIsRefusedWithTheDialog)
{
    const Vanel hidden = storeVanel(repository, {QStringLiteral("Hidden"), ActionType::insertTemplate, 50, false});
    // Shorten's id in capitals; letters in an id match in either case.
    const QString shortenID = QStringLiteral("017F29EB-6EF0-4094-8FD1-03B91B916F82");
    const std::pair<QString, QString> rows[] = {
        {hidden.id.toString(QUuid::WithoutBraces).toUpper(), VoiceIntents::missingError},
        {QStringLiteral("not an id"), VoiceIntents::missingError},
        {shortenID, QString()},
    };
    for (const auto& [id, error] : rows) {
        const QDBusMessage reply = ask(QStringLiteral("UsePrompt"), id);
        EXPECT_EQ(reply.errorName(), error) << id.toStdString();
        if (!error.isEmpty()) {
            EXPECT_EQ(reply.errorMessage(), QStringLiteral("Open Orvalin and pick a prompt."));
        }
    }
    // A run that a refused call had left scheduled would come out here, so the single entry proves
    // that the refusals scheduled nothing.
    scheduler.runAll();
    EXPECT_EQ(calls, QStringList{QStringLiteral("Shorten")});

    const BusCommandOutcome used = commandLine({QStringLiteral("--insert"), hidden.id.toString(QUuid::WithoutBraces)});
    EXPECT_EQ(used.status, 2) << "not in the list, so found by neither name nor id";
}

TEST_F(VoiceIntentsTest, QueriesAnswerOnTheBus)
{
    const auto names = [this](const QString& method, const QVariant& argument) {
        // QDBusReply turns the reply into prompts; an error reply gives an empty list, which the
        // comparisons below would catch.
        const QDBusReply<PromptEntities> reply = ask(method, argument);
        QStringList found;
        for (const PromptEntity& prompt : reply.value())
            found.append(prompt.name);
        return found;
    };
    EXPECT_EQ(names(QStringLiteral("FindPrompts"), QStringLiteral("SUM")), QStringList{QStringLiteral("Summarize")});
    EXPECT_EQ(names(QStringLiteral("PromptsWithIds"),
                    QStringList{QStringLiteral("3018CEEB-C2A0-4AC7-8793-A028FB419C5E"),
                                QStringLiteral("42977694-ED98-45E5-8751-F31F0FF99D90")}),
              (QStringList{QStringLiteral("Research"), QStringLiteral("Summarize")}));
}

// While the lock guards the ring, every route that names or runs a prompt
// asks the owner first and answers with the outcome.
TEST_F(VoiceIntentsTest, WithTheLockOnEveryMethodAnswersOnlyAfterTheOwnerCheck)
{
    lockEverything(repository);
    Settings settings = repository.settings();
    // Without a grace period a passed check does not cover the call that follows, so the next case
    // has to ask again.
    settings.lockAfter = LockDelay::immediately;
    repository.update(settings);
    const QString shortenID = QStringLiteral("017F29EB-6EF0-4094-8FD1-03B91B916F82");
    struct Case {
        QString method;
        QVariant argument;
    };
    const Case cases[] = {
        {QStringLiteral("ListPrompts"), {}},
        {QStringLiteral("FindPrompts"), QStringLiteral("sum")},
        {QStringLiteral("PromptsWithIds"), QStringList{shortenID}},
        {QStringLiteral("UsePrompt"), shortenID},
        {QStringLiteral("UsePrompt"), QStringLiteral("No such prompt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method.toStdString() + " " + c.argument.toString().toStdString());
        for (const auto outcome : {OwnerCheck::Outcome::failed, OwnerCheck::Outcome::cancelled}) {
            const std::size_t asked = check.reasons.size();
            // Set up before the call, because ask() does not return until the reply is there.
            answerTheCheckWith(outcome);
            const QDBusMessage reply = c.argument.isValid() ? ask(c.method, c.argument) : ask(c.method);
            EXPECT_EQ(check.reasons.size(), asked + 1) << "the owner was asked once";
            EXPECT_EQ(reply.errorName(), VoiceIntents::lockedError);
            EXPECT_EQ(reply.arguments(), QVariantList{VoiceRequests::lockedDialog()})
                << "nothing of the prompts was told";
        }
        answerTheCheckWith(OwnerCheck::Outcome::passed);
        const QDBusMessage reply = c.argument.isValid() ? ask(c.method, c.argument) : ask(c.method);
        // After a passed check the unknown prompt is reported as missing; before it the answer was
        // lockedError.
        const bool missing = c.argument == QStringLiteral("No such prompt");
        EXPECT_EQ(reply.errorName(), missing ? VoiceIntents::missingError : QString());
    }
    // Three uses of Shorten were tried, with the check failed, cancelled and passed, and one run
    // is left to show for it.
    scheduler.runAll();
    EXPECT_EQ(calls, QStringList{QStringLiteral("Shorten")}) << "only the use that passed ran";

    answerTheCheckWith(OwnerCheck::Outcome::failed);
    const BusCommandOutcome listed = commandLine({QStringLiteral("--list-prompts")});
    EXPECT_EQ(listed.status, 1);
    EXPECT_TRUE(listed.out.isEmpty());
    EXPECT_EQ(listed.err, QStringLiteral("Orvalin is locked: your password was not given.\n"));
    answerTheCheckWith(OwnerCheck::Outcome::failed);
    const BusCommandOutcome inserted = commandLine({QStringLiteral("--insert"), QStringLiteral("Shorten")});
    EXPECT_EQ(inserted.status, 1) << "a refused check is no success";
    EXPECT_EQ(inserted.err, QStringLiteral("Orvalin is locked: your password was not given.\n"));
    answerTheCheckWith(OwnerCheck::Outcome::cancelled);
    // Status 2 here would tell that the name does not exist, so a cancelled check has to give 1
    // first.
    EXPECT_EQ(commandLine({QStringLiteral("--insert"), QStringLiteral("No such prompt")}).status, 1)
        << "no name is confirmed or denied before the check";
    scheduler.runAll();
    EXPECT_EQ(calls, QStringList{QStringLiteral("Shorten")});
}

TEST_F(VoiceIntentsTest, AStoreWhoseVanelsDoNotReadIsSaidSoNotListedAsEmpty)
{
    QFile vanels(t.store.filePath(QStringLiteral("vanels")));
    ASSERT_TRUE(vanels.open(QIODevice::WriteOnly));
    vanels.write("[{ broken");
    vanels.close();
    // A second repository on the same folder, made after the damage, gets its own requests and
    // intents beside the fixture's working ones.
    VanelRepository damaged{t.store};
    VoiceRequests damagedRequests{damaged, gate, scheduler, VanelRunner{}};
    VoiceIntents damagedIntents{damagedRequests};
    // The second service needs a connection and a bus name of its own, because both stay published
    // at once.
    const QString damagedServer = serverName + QStringLiteral("-damaged");
    ASSERT_TRUE(damagedIntents.publish(QDBusConnection::connectToBus(bus.address(), damagedServer),
                                       QStringLiteral("com.orvalin.Damaged")));
    // Both options must report the unreadable store with status 1: an empty list with status 0, or
    // a 2 for an unknown prompt, would hide the damage.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--list-prompts")}, QStringList{QStringLiteral("--insert"), QStringLiteral("Shorten")}}) {
        const BusCommandOutcome outcome = commandLine(arguments, QStringLiteral("com.orvalin.Damaged"));
        EXPECT_EQ(outcome.status, 1);
        EXPECT_TRUE(outcome.out.isEmpty());
        EXPECT_TRUE(outcome.err.startsWith(QStringLiteral("Orvalin could not read vanels.json in ") + t.folder.path()))
            << outcome.err.toStdString();
    }
    // TearDown closes the fixture's two connections and does not know this one.
    QDBusConnection::disconnectFromBus(damagedServer);
}

TEST_F(VoiceIntentsTest, WithoutTheAppTheCommandLineSaysSo)
{
    const BusCommandOutcome listed = commandLine({QStringLiteral("--list-prompts")}, QStringLiteral("com.orvalin.Nobody"));
    EXPECT_EQ(listed.status, 1);
    EXPECT_TRUE(listed.err.startsWith(QStringLiteral("Orvalin is not running"))) << listed.err.toStdString();
    EXPECT_TRUE(listed.out.isEmpty());
}

TEST(VoiceCommandLineTest, RecognisesOnlyItsOwnOptions)
{
    using Kind = VoiceCommandLine::Request::Kind;
    const auto request = [](const QStringList& args) { return VoiceCommandLine::requestIn(args); };
    EXPECT_FALSE(request({QStringLiteral("orvalin")}));
    EXPECT_FALSE(request({QStringLiteral("orvalin"), QStringLiteral("orvalin://insert#x")}));
    EXPECT_FALSE(request({QStringLiteral("--list-prompts")})) << "the program's own name is not an option";
    EXPECT_EQ(request({QStringLiteral("orvalin"), QStringLiteral("--list-prompts")})->kind, Kind::list);
    const auto spaced = request({QStringLiteral("orvalin"), QStringLiteral("--insert"), QStringLiteral("Fix It")});
    EXPECT_EQ(spaced->kind, Kind::insert);
    EXPECT_EQ(spaced->prompt, QStringLiteral("Fix It"));
    // The name after an equals sign is read as the prompt, just like a separate argument.
    EXPECT_EQ(request({QStringLiteral("orvalin"), QStringLiteral("--insert=Shorten")})->prompt,
              QStringLiteral("Shorten"));
}

} // namespace
