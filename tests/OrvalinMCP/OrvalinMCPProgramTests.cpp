#include "tests/Support/TemporaryFolder.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct ServerRun {
    QByteArray output;
    QByteArray errors;
    int exitCode = -1;
    bool finished = false;

    QList<QByteArray> lines() const
    {
        QList<QByteArray> result = output.split('\n');
        if (!result.isEmpty() && result.last().isEmpty())
            result.removeLast();
        return result;
    }
};

// Runs the real program on `input` as its whole standard input.
ServerRun runServer(const QByteArray& input, const QString& store)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVALIN_STORE"), store);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVALIN_MCP_PROGRAM), {});
    if (!process.waitForStarted(30000))
        return {};
    process.write(input);
    process.closeWriteChannel();
    ServerRun run;
    run.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    run.exitCode = process.exitCode();
    return run;
}

const QByteArray pong = R"({"id":1,"jsonrpc":"2.0","result":{}})";
const QByteArray notJSON = R"({"error":{"code":-32700,"message":"That was not JSON."},"id":null,"jsonrpc":"2.0"})";

class OrvalinMCPProgramTest : public testing::Test {
protected:
    TemporaryFolder folder;
    QString store = folder.filePath(QStringLiteral("store"));
};

TEST_F(OrvalinMCPProgramTest, EmptyInputEndsAtOnceWithoutOutputOrStore)
{
    const ServerRun run = runServer({}, store);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.isEmpty());
    EXPECT_TRUE(run.errors.isEmpty());
    EXPECT_FALSE(folder.exists(QStringLiteral("store")));
}

TEST_F(OrvalinMCPProgramTest, AnswersLineByLine)
{
    struct Case {
        const char* name;
        QByteArray input;
        QList<QByteArray> replies;
    };
    const QByteArray ping = R"({"jsonrpc":"2.0","id":1,"method":"ping"})";
    const Case cases[] = {
        {"blank lines of spaces, tabs and no-break spaces", " \t\n\xc2\xa0\xe2\x80\x83\n\n" + ping + "\n", {pong}},
        {"spaces around a request reach the server", "  " + ping + "\t\n", {pong}},
        {"a line that is only a carriage return is not blank", "\r\r\n" + ping + "\n", {notJSON, pong}},
        {"carriage return and line feed", ping + "\r\n" + ping + "\r\n", {pong, pong}},
        {"last line without a line feed", ping + "\n" + ping, {pong, pong}},
        {"a notification gets nothing", R"({"jsonrpc":"2.0","method":"notifications/initialized"})" "\n" + ping + "\n", {pong}},
        {"malformed lines and batches", "{oops\n[]\n" + ping + "\n", {notJSON, notJSON, pong}},
        {"invalid UTF-8 is answered too", "\xff\xfe\n" + ping + "\n", {notJSON, pong}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ServerRun run = runServer(c.input, store);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.lines(), c.replies);
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.constData();
    }
}

TEST_F(OrvalinMCPProgramTest, ALineBeyondTheBoundIsNotJSONAndTheServerGoesOn)
{
    const QByteArray huge = R"({"jsonrpc":"2.0","id":1,"method":"ping","params":{"x":")"
        + QByteArray(17 * 1024 * 1024, 'a') + R"("}})";
    const ServerRun run = runServer(huge + "\n" R"({"jsonrpc":"2.0","id":1,"method":"ping"})" "\n", store);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.lines(), (QList<QByteArray>{notJSON, pong}));
}

} // namespace
