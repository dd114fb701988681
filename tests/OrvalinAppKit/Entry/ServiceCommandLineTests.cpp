/*
 * Runs the --service-text command against a live OrvalinService on a private bus and checks its
 * output, its status and the text that reached the service. The fixture answers through a timer,
 * so a reply depends on the event loop turning while the command waits. Texts arrive in received,
 * and answer decides what goes back. The last test needs no bus and checks how the option is read
 * from an argument list.
 */
#include "OrvalinCommand/ServiceCommandLine.h"
#include "OrvalinServices/Execution/OrvalinService.h"
#include "tests/Support/BusCommandRun.h"
#include "tests/Support/PrivateSessionBus.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString busName = QStringLiteral("com.orvalin.Orvalin");

// The text service on a private bus, answering each request a moment later
// with what the test chose; the command's call is a second client.
struct ServiceCommandLineTest : ::testing::Test {
    PrivateSessionBus bus;
    OrvalinService service;
    QStringList received;
    std::optional<QString> answer;

    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << bus.failure().toStdString();
        ASSERT_TRUE(service.publish(QDBusConnection::connectToBus(bus.address(), QStringLiteral("service-server"))));
        service.onOpen = [this](const QString& text, OrvalinService::Reply reply) {
            received.append(text);
            // The answer is read when the timer fires and not when the request comes in, and the
            // reply object is copied into the timer so that it outlives this callback.
            QTimer::singleShot(10, [this, reply] { reply(answer); });
        };
    }
    void TearDown() override
    {
        // Qt keeps connections by name for the whole process, so without this the next test would
        // get this one back and publish on a bus that is gone.
        QDBusConnection::disconnectFromBus(QStringLiteral("service-server"));
    }

    BusCommandOutcome run(const QStringList& arguments, const QString& input = {}, const QString& name = busName)
    {
        return runBusCommand(bus.address(), name, arguments, input.toUtf8());
    }
};

TEST_F(ServiceCommandLineTest, PrintsTheAnswerToTheTextGivenOrReadFromStandardInput)
{
    answer = QStringLiteral("rendered\nover two lines");
    const BusCommandOutcome given = run({QStringLiteral("--service-text"), QStringLiteral("from the word")}, "unread");
    EXPECT_EQ(given.status, 0) << given.err.toStdString();
    EXPECT_EQ(given.out, *answer);

    const BusCommandOutcome piped = run({QStringLiteral("--service-text")}, QStringLiteral("piped\ntext"));
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(received, (QStringList{QStringLiteral("from the word"), QStringLiteral("piped\ntext")}));
}

// The bus refuses a string that is not UTF-8; bytes from a pipe are any bytes.
TEST_F(ServiceCommandLineTest, MalformedBytesOnStandardInputArriveAsReplacementCharacters)
{
    answer = QStringLiteral("done");
    const struct {
        const char* name;
        QByteArray input;
        // One replacement character stands for each byte that fits no sequence: C3 wants a
        // continuation and FF is none, which gives two, and the three bytes of a surrogate give
        // three.
        QString received;
    } rows[] = {
        {"cut sequence and stray byte", QByteArray("caf\xC3\xFF!"), QStringLiteral("caf\uFFFD\uFFFD!")},
        {"overlong slash", QByteArray("a\xC0\xAF" "b"), QStringLiteral("a\uFFFD\uFFFDb")},
        {"encoded surrogate", QByteArray("\xED\xA0\x80"), QStringLiteral("\uFFFD\uFFFD\uFFFD")},
        {"four bytes kept", QByteArray("\xF0\x9F\x8C\xB8 ok"), QString::fromUtf8("\xF0\x9F\x8C\xB8 ok")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        received.clear();
        // run() takes a QString and would turn it into well-formed UTF-8, so the raw bytes go to
        // the command directly.
        const BusCommandOutcome piped = runBusCommand(bus.address(), busName, {QStringLiteral("--service-text")}, row.input);
        EXPECT_EQ(piped.status, 0) << piped.err.toStdString();
        EXPECT_EQ(received, QStringList{row.received});
    }
}

TEST_F(ServiceCommandLineTest, EachRefusalEndsWithItsMessageAndStatus)
{
    const struct {
        const char* name;
        QStringList arguments;
        QString input;
        QString target;
        int status;
        QString message;
    } rows[] = {
        {"no vanel chosen", {QStringLiteral("--service-text=words")}, {}, busName, 1,
         OrvalinService::noAnswerMessage()},
        {"nothing to hand over", {QStringLiteral("--service-text")}, {}, busName, 2,
         OrvalinService::emptySelectionMessage()},
        {"too long", {QStringLiteral("--service-text")}, QString(OrvalinService::maxTextLength + 5, u'x'), busName, 2,
         OrvalinService::tooLongMessage()},
        {"no app", {QStringLiteral("--service-text"), QStringLiteral("words")}, {},
         QStringLiteral("com.orvalin.Nobody"), 1, QStringLiteral("Orvalin is not running")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const BusCommandOutcome refused = run(row.arguments, row.input, row.target);
        EXPECT_EQ(refused.status, row.status);
        EXPECT_TRUE(refused.out.isEmpty());
        EXPECT_TRUE(refused.err.startsWith(row.message)) << refused.err.toStdString();
    }
    // Two rows send this text but one arrives: the other is addressed to a name nobody owns, and
    // the empty and overlong texts stop before onOpen.
    EXPECT_EQ(received, QStringList{QStringLiteral("words")});
}

TEST(ServiceCommandLineRequestTest, RecognisesOnlyItsOwnOption)
{
    using Request = std::optional<std::optional<QString>>;
    // The outer optional tells whether the option is there, the inner one whether a text came with
    // it; an empty inner one means standard input is to be read.
    const auto request = [](const QStringList& args) { return ServiceCommandLine::requestIn(args); };
    EXPECT_EQ(request({QStringLiteral("orvalin")}), Request());
    EXPECT_EQ(request({QStringLiteral("--service-text")}), Request()) << "the program's own name is not an option";
    EXPECT_EQ(request({QStringLiteral("orvalin"), QStringLiteral("--service-text")}), Request(std::optional<QString>()));
    EXPECT_EQ(request({QStringLiteral("orvalin"), QStringLiteral("--service-text"), QStringLiteral("a b")}),
              Request(QStringLiteral("a b")));
    // An equals sign with nothing after it counts as a given text, so standard input is left
    // alone.
    EXPECT_EQ(request({QStringLiteral("orvalin"), QStringLiteral("--service-text=")}), Request(QString()));
}

} // namespace
