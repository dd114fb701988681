#include "OrvalinCore/Models/Vanel.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Storage/VanelRepository.h"
#include "OrvalinCore/Support/JsonValue.h"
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
ServerRun runServer(const QByteArray& input, const QString& store,
                    const QProcessEnvironment& base = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    QProcessEnvironment environment = base;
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

QByteArray request(int id, const char* method, const JsonValue& params)
{
    return JsonWriter::write(JsonObject{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
}

JsonValue parsed(const QByteArray& line)
{
    return JsonValue::parse(line).value_or(JsonValue());
}

// The one text of a tools/call result.
QString toolText(const QByteArray& line)
{
    const JsonValue reply = parsed(line);
    const JsonValue* result = reply.member(u"result");
    if (!result || !result->member(u"content") || result->member(u"content")->array().empty())
        return QStringLiteral("<no tool result>");
    return result->member(u"content")->array().front().stringMember(u"text").value_or(QString());
}

TEST_F(OrvalinMCPProgramTest, ASessionAddsAndEditsPromptsInTheStore)
{
    QByteArray input;
    input += request(1, "initialize", JsonObject{{"protocolVersion", "2025-03-26"}, {"capabilities", JsonObject{}},
                                                 {"clientInfo", JsonObject{{"name", "test"}, {"version", "1"}}}}) + "\n";
    input += R"({"jsonrpc":"2.0","method":"notifications/initialized"})" "\n";
    input += request(2, "tools/list", JsonObject{}) + "\n";
    input += request(3, "tools/call", JsonObject{{"name", "add_prompt"},
                                                 {"arguments", JsonObject{{"name", " Tighten "}, {"prompt", "Tighter: {{selection}}"}}}}) + "\n";
    input += "not json\n\n";
    input += request(4, "tools/call", JsonObject{{"name", "list_prompts"}, {"arguments", JsonObject{}}}) + "\n";
    input += request(5, "tools/call", JsonObject{{"name", "use_prompt"},
                                                 {"arguments", JsonObject{{"name", "tighten"}, {"text", "a/b"}}}}) + "\n";
    input += request(6, "tools/call", JsonObject{{"name", "edit_prompt"},
                                                 {"arguments", JsonObject{{"name", "Tighten"}, {"new_name", "Tight"},
                                                                          {"prompt", "Tight:\n{{selection}}"}}}}) + "\n";
    input += request(7, "prompts/list", JsonObject{}) + "\n";
    input += request(8, "prompts/get", JsonObject{{"name", "tight"}, {"arguments", JsonObject{{"text", "x"}}}}) + "\n";
    input += "[1,2]";

    const ServerRun run = runServer(input, store);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.constData();
    const QList<QByteArray> lines = run.lines();
    ASSERT_EQ(lines.size(), 10);

    EXPECT_EQ(parsed(lines[0]).member(u"result")->stringMember(u"protocolVersion"), QStringLiteral("2025-03-26"));
    EXPECT_EQ(parsed(lines[1]).member(u"result")->member(u"tools")->array().size(), 5u);
    EXPECT_EQ(toolText(lines[2]), QStringLiteral("Saved Tighten in Orvalin. It is with their vanels now."));
    EXPECT_EQ(lines[3], notJSON);
    EXPECT_TRUE(toolText(lines[4]).endsWith(QStringLiteral("\nTighten: Tighter: {{selection}}")))
        << toolText(lines[4]).toStdString();
    EXPECT_EQ(toolText(lines[5]), QStringLiteral("Tighter: a/b"));
    EXPECT_TRUE(lines[5].contains("a/b"));
    EXPECT_EQ(toolText(lines[6]), QStringLiteral("Changed Tight in Orvalin."));
    const JsonValue promptList = parsed(lines[7]);
    const JsonArray& prompts = promptList.member(u"result")->member(u"prompts")->array();
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back().stringMember(u"name"), QStringLiteral("tight"));
    EXPECT_EQ(lines[8], QByteArray(R"({"id":8,"jsonrpc":"2.0","result":{"description":"Tight","messages":)"
                                   R"([{"content":{"text":"Tight:\nx","type":"text"},"role":"user"}]}})"));
    EXPECT_EQ(lines[9], notJSON);

    const auto vanels = JSONFileStore(store).load<std::vector<Vanel>>(QStringLiteral("vanels"));
    ASSERT_TRUE(vanels);
    const auto tight = std::find_if(vanels->begin(), vanels->end(), [](const Vanel& v) { return v.name == u"Tight"; });
    ASSERT_NE(tight, vanels->end());
    EXPECT_EQ(tight->templateText, QStringLiteral("Tight:\n{{selection}}"));
    EXPECT_EQ(tight->revision, 2);
    EXPECT_EQ(vanels->size(), 6u) << "the five starters and the new one";
}

TEST_F(OrvalinMCPProgramTest, TheDebugLogGoesToStandardErrorOnly)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVALIN_DEBUG"), QStringLiteral("1"));
    const ServerRun run = runServer(R"({"jsonrpc":"2.0","id":1,"method":"ping"})" "\n", store, environment);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.lines(), QList<QByteArray>{pong});
    EXPECT_TRUE(run.errors.startsWith("[orvalin] mcp.line ")) << run.errors.constData();
}

TEST_F(OrvalinMCPProgramTest, AnEmptyStoreVariableMeansTheSharedStore)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    const ServerRun run = runServer(request(1, "prompts/list", JsonObject{}) + "\n", QString(), environment);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.lines().size(), 1);
    EXPECT_TRUE(folder.exists(QStringLiteral("data/Orvalin/vanels.json")));
}

// A write by another program between two requests is seen by the second.
TEST_F(OrvalinMCPProgramTest, EveryRequestReadsTheStoreAfresh)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVALIN_STORE"), store);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVALIN_MCP_PROGRAM), {});
    ASSERT_TRUE(process.waitForStarted(30000));
    const auto ask = [&](const QByteArray& line) {
        process.write(line + "\n");
        while (!process.canReadLine())
            if (!process.waitForReadyRead(30000))
                return QByteArray();
        return process.readLine().trimmed();
    };
    const QByteArray list = request(1, "tools/call", JsonObject{{"name", "list_prompts"}});
    EXPECT_FALSE(toolText(ask(list)).contains(QStringLiteral("Added by the app")));
    {
        VanelRepository app{JSONFileStore(store)};
        Vanel added = app.vanelsIn(app.defaultBoard().id).front();
        added.id = QUuid::createUuid();
        added.name = QStringLiteral("Added by the app");
        added.slot = app.nextFreeSlotIn(added.boardID);
        app.upsert(added, true);
    }
    EXPECT_TRUE(toolText(ask(list)).contains(QStringLiteral("Added by the app")));
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
}

} // namespace
