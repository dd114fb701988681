#include "OrvalinCommand/ServiceCommandLine.h"
#include "OrvalinServices/Execution/OrvalinService.h"
#include "tests/Support/PrivateSessionBus.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString busName = QStringLiteral("com.orvalin.Orvalin");

// The text service on a private bus, answering each request a moment later
// with what the test chose; the command line is a second client.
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
            QTimer::singleShot(10, [this, reply] { reply(answer); });
        };
    }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("service-client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("service-server"));
    }

    struct Outcome {
        int status;
        QString out;
        QString err;
    };
    Outcome run(const QStringList& arguments, QString input = {}, const QString& name = busName)
    {
        QString out, err;
        QTextStream in(&input), outStream(&out), errStream(&err);
        const int status = ServiceCommandLine::run(QStringList{QStringLiteral("orvalin")} + arguments,
                                                   QDBusConnection::connectToBus(bus.address(),
                                                                                 QStringLiteral("service-client")),
                                                   name, in, outStream, errStream);
        outStream.flush();
        errStream.flush();
        return {status, out, err};
    }
};

TEST_F(ServiceCommandLineTest, PrintsTheAnswerToTheTextGivenOrReadFromStandardInput)
{
    answer = QStringLiteral("rendered\nover two lines");
    const Outcome given = run({QStringLiteral("--service-text"), QStringLiteral("from the word")}, "unread");
    EXPECT_EQ(given.status, 0) << given.err.toStdString();
    EXPECT_EQ(given.out, *answer);

    const Outcome piped = run({QStringLiteral("--service-text")}, QStringLiteral("piped\ntext"));
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(received, (QStringList{QStringLiteral("from the word"), QStringLiteral("piped\ntext")}));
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
        const Outcome refused = run(row.arguments, row.input, row.target);
        EXPECT_EQ(refused.status, row.status);
        EXPECT_TRUE(refused.out.isEmpty());
        EXPECT_TRUE(refused.err.startsWith(row.message)) << refused.err.toStdString();
    }
    EXPECT_EQ(received, QStringList{QStringLiteral("words")});
}

TEST(ServiceCommandLineRequestTest, RecognisesOnlyItsOwnOption)
{
    using Request = std::optional<std::optional<QString>>;
    const auto request = [](const QStringList& args) { return ServiceCommandLine::requestIn(args); };
    EXPECT_EQ(request({QStringLiteral("orvalin")}), Request());
    EXPECT_EQ(request({QStringLiteral("--service-text")}), Request()) << "the program's own name is not an option";
    EXPECT_EQ(request({QStringLiteral("orvalin"), QStringLiteral("--service-text")}), Request(std::optional<QString>()));
    EXPECT_EQ(request({QStringLiteral("orvalin"), QStringLiteral("--service-text"), QStringLiteral("a b")}),
              Request(QStringLiteral("a b")));
    EXPECT_EQ(request({QStringLiteral("orvalin"), QStringLiteral("--service-text=")}), Request(QString()));
}

} // namespace
