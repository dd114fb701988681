/*
 * Runs the server program as a child process, feeds it JSON-RPC requests one to a line and checks
 * its replies, its exit status and the store it leaves behind. runServer hands over the whole
 * input and collects the result, while startServer leaves the input open for tests that talk in
 * turns, run several servers at once or kill them. The fixture gives each test a store path of its
 * own, and the tests open that same folder in-process to play the app or to see what reached the
 * disk. The command line tests at the end need no store.
 */
#include "OrvalinCore/MCP/MCPSetup.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "tests/Support/HeadlessRun.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>

#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace {

// The defaults describe a program that did not start: not finished, exit code -1 and no output.
// Tests assert finished first, since the other fields say little without it.
struct ServerRun {
    QByteArray output;
    QByteArray errors;
    int exitCode = -1;
    bool finished = false;

    QList<QByteArray> lines() const
    {
        // Output that ends in a line feed splits into one empty element too many: two replies give
        // three elements. Just that one is dropped, so a stray blank line between replies still
        // shows up and fails a comparison.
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
    // Replaces a value that the base environment may hold, so the caller's store wins. A null
    // string makes the variable present but empty, which one test relies on.
    environment.insert(QStringLiteral("ORVALIN_STORE"), store);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVALIN_MCP_PROGRAM), {});
    if (!process.waitForStarted(30000))
        return {};
    process.write(input);
    // The server sees the end of its input once the written bytes are through. Without this it
    // would go on waiting for requests and waitForFinished would run out its 60 seconds.
    process.closeWriteChannel();
    ServerRun run;
    // A crash counts as not finished, just like a time-out, so tests that assert finished need no
    // separate check for either.
    run.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    run.exitCode = process.exitCode();
    return run;
}

// Starts the real program over the store, its input left open.
bool startServer(QProcess& process, const QString& store)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVALIN_STORE"), store);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVALIN_MCP_PROGRAM), {});
    // False when the program has not started within 30 seconds. The caller keeps the process and
    // decides when to write, close the input or kill it.
    return process.waitForStarted(30000);
}

// Replies are compared byte for byte, so the order of the keys matters here: it is alphabetical.
const QByteArray pong = R"({"id":1,"jsonrpc":"2.0","result":{}})";
// The id is null because no request could be read from the line, and so there is no id to repeat.
const QByteArray notJSON = R"({"error":{"code":-32700,"message":"That was not JSON."},"id":null,"jsonrpc":"2.0"})";

class OrvalinMCPProgramTest : public testing::Test {
protected:
    TemporaryFolder folder;
    // Must stay below folder, as members are initialised in the order of declaration and this one
    // calls folder. It is only a path: nothing creates the directory here.
    QString store = folder.filePath(QStringLiteral("store"));
};

TEST_F(OrvalinMCPProgramTest, EmptyInputEndsAtOnceWithoutOutputOrStore)
{
    const ServerRun run = runServer({}, store);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.isEmpty());
    EXPECT_TRUE(run.errors.isEmpty());
    // Merely starting the server must not create the store, so a run without requests leaves no
    // trace.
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
    // The first case holds a no-break space and an em space as UTF-8; such blank lines get no
    // reply at all. In the third case one carriage return goes with the line feed and the other
    // remains, which makes a line that is not blank and not JSON. The batch [] is valid JSON, yet
    // it gets the same error as a malformed line.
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
    // The line is a well-formed ping in all but its length of over 17 MiB, so only the length can
    // cause the error. The short ping after it shows that the reader finds the start of the next
    // line again.
    const QByteArray huge = R"({"jsonrpc":"2.0","id":1,"method":"ping","params":{"x":")"
        + QByteArray(17 * 1024 * 1024, 'a') + R"("}})";
    const ServerRun run = runServer(huge + "\n" R"({"jsonrpc":"2.0","id":1,"method":"ping"})" "\n", store);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.lines(), (QList<QByteArray>{notJSON, pong}));
}

QByteArray request(int id, const char* method, const JsonValue& params)
{
    // Gives one request without a line feed; callers add it. Line feeds inside a prompt have to
    // come out escaped, or the server would see two broken lines instead of one request.
    return JsonWriter::write(JsonObject{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
}

JsonValue parsed(const QByteArray& line)
{
    // A line that does not parse becomes a default JsonValue, so callers can look for members
    // without handling a parse failure first.
    return JsonValue::parse(line).value_or(JsonValue());
}

// The one text of a tools/call result.
QString toolText(const QByteArray& line)
{
    const JsonValue reply = parsed(line);
    const JsonValue* result = reply.member(u"result");
    // An error reply has no result and ends up here. The placeholder begins with neither Saved nor
    // Changed, so the tests that count acknowledged changes do not count it.
    if (!result || !result->member(u"content") || result->member(u"content")->array().empty())
        return QStringLiteral("<no tool result>");
    return result->member(u"content")->array().front().stringMember(u"text").value_or(QString());
}

TEST_F(OrvalinMCPProgramTest, ASessionAddsAndEditsPromptsInTheStore)
{
    // The whole session is written up front and the replies are matched by position. The prompt is
    // added with spaces around its name, used as tighten, renamed through Tighten to Tight and
    // fetched as tight, which covers both trimming and lookups that ignore case.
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
    // A batch as the last line, without a line feed, so that the end of the input has to finish
    // the line.
    input += "[1,2]";

    const ServerRun run = runServer(input, store);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.constData();
    const QList<QByteArray> lines = run.lines();
    // Eight requests with an id, the line that is not JSON and the final batch make ten replies.
    // The notification and the blank line add none.
    ASSERT_EQ(lines.size(), 10);

    EXPECT_EQ(parsed(lines[0]).member(u"result")->stringMember(u"protocolVersion"), QStringLiteral("2025-03-26"));
    EXPECT_EQ(parsed(lines[1]).member(u"result")->member(u"tools")->array().size(), 5u);
    EXPECT_EQ(toolText(lines[2]), QStringLiteral("Saved Tighten in Orvalin. It is with their vanels now."));
    EXPECT_EQ(lines[3], notJSON);
    EXPECT_TRUE(toolText(lines[4]).endsWith(QStringLiteral("\nTighten: Tighter: {{selection}}")))
        << toolText(lines[4]).toStdString();
    EXPECT_EQ(toolText(lines[5]), QStringLiteral("Tighter: a/b"));
    // Parsing would turn an escaped slash back into a plain one, so the check above cannot tell
    // them apart. This one looks at the raw bytes.
    EXPECT_TRUE(lines[5].contains("a/b"));
    EXPECT_EQ(toolText(lines[6]), QStringLiteral("Changed Tight in Orvalin."));
    // Kept in a variable because prompts below refers into it; a reference into a temporary would
    // dangle after the statement.
    const JsonValue promptList = parsed(lines[7]);
    const JsonArray& prompts = promptList.member(u"result")->member(u"prompts")->array();
    ASSERT_FALSE(prompts.empty());
    // The prompt list gives the name in lower case, while the description in the next reply keeps
    // the spelling Tight.
    EXPECT_EQ(prompts.back().stringMember(u"name"), QStringLiteral("tight"));
    EXPECT_EQ(lines[8], QByteArray(R"({"id":8,"jsonrpc":"2.0","result":{"description":"Tight","messages":)"
                                   R"([{"content":{"text":"Tight:\nx","type":"text"},"role":"user"}]}})"));
    EXPECT_EQ(lines[9], notJSON);

    const auto vanels = JSONFileStore(store).load<std::vector<Vanel>>(QStringLiteral("vanels"));
    ASSERT_TRUE(vanels);
    const auto tight = std::find_if(vanels->begin(), vanels->end(), [](const Vanel& v) { return v.name == u"Tight"; });
    ASSERT_NE(tight, vanels->end());
    EXPECT_EQ(tight->templateText, QStringLiteral("Tight:\n{{selection}}"));
    // One add and one edit make revision 2.
    EXPECT_EQ(tight->revision, 2);
    EXPECT_EQ(vanels->size(), 6u) << "the five starters and the new one";
}

TEST_F(OrvalinMCPProgramTest, TheDebugLogGoesToStandardErrorOnly)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVALIN_DEBUG"), QStringLiteral("1"));
    const ServerRun run = runServer(R"({"jsonrpc":"2.0","id":1,"method":"ping"})" "\n", store, environment);
    ASSERT_TRUE(run.finished);
    // Standard output must hold the reply and nothing else even with the log on, since a client
    // reads each of its lines as JSON-RPC.
    EXPECT_EQ(run.lines(), QList<QByteArray>{pong});
    EXPECT_TRUE(run.errors.startsWith("[orvalin] mcp.line ")) << run.errors.constData();
}

TEST_F(OrvalinMCPProgramTest, AnEmptyStoreVariableMeansTheSharedStore)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Moves the shared data folder into the temporary one, so the test does not write to the data
    // of whoever runs it. The null store passed below then sets ORVALIN_STORE to an empty value.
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
    ASSERT_TRUE(startServer(process, store));
    const auto ask = [&](const QByteArray& line) {
        process.write(line + "\n");
        // One read may bring only part of a reply, so this waits until a whole line is there. If
        // nothing arrives for 30 seconds the answer is an empty array.
        while (!process.canReadLine())
            if (!process.waitForReadyRead(30000))
                return QByteArray();
        return process.readLine().trimmed();
    };
    const QByteArray list = request(1, "tools/call", JsonObject{{"name", "list_prompts"}});
    // Asked before the change so that the server has already read the store once. A list kept in
    // memory from this request would fail the second check.
    EXPECT_FALSE(toolText(ask(list)).contains(QStringLiteral("Added by the app")));
    {
        VanelRepository app{JSONFileStore(store)};
        // A copy of a starter supplies valid values for the remaining fields. The new id makes it
        // a record of its own, and the free slot keeps it off the place of the original.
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

// Several servers and the app write one store as fast as they can: every change
// that was acknowledged is on disk afterwards.
TEST_F(OrvalinMCPProgramTest, ConcurrentWritersLoseNoAcknowledgedChange)
{
    constexpr int servers = 3;
    // Prompts 0, 3, 6, 9 and 12 are also edited, so each server gets 15 adds and 5 edits: 20
    // requests with the ids 1 to 20.
    constexpr int addsPerServer = 15;
    VanelRepository app{JSONFileStore(store)};

    // Every third prompt is edited right after it is added.
    std::map<QString, QString> expected;
    std::vector<std::unique_ptr<QProcess>> running;
    // For each server, maps a request id to the prompt name and the wording that the request asks
    // for. The ids start at 1 again for each server, so one shared map would mix them up.
    std::vector<std::map<qint64, std::pair<QString, QString>>> asked(servers);
    for (int s = 0; s < servers; ++s) {
        QByteArray input;
        qint64 id = 1;
        for (int k = 0; k < addsPerServer; ++k) {
            const QString name = QStringLiteral("server%1 prompt%2").arg(s).arg(k);
            const QString wording = QStringLiteral("Wording of %1: {{selection}}").arg(name);
            asked[s][id] = {name, wording};
            input += request(int(id++), "tools/call", JsonObject{{"name", "add_prompt"},
                                                                {"arguments", JsonObject{{"name", name}, {"prompt", wording}}}}) + "\n";
            if (k % 3 == 0) {
                const QString edited = QStringLiteral("Edited %1: {{selection}}").arg(name);
                // An edit gets its own entry under the same name, so it can be acknowledged
                // separately from the add.
                asked[s][id] = {name, edited};
                input += request(int(id++), "tools/call", JsonObject{{"name", "edit_prompt"},
                                                                    {"arguments", JsonObject{{"name", name}, {"prompt", edited}}}}) + "\n";
            }
        }
        auto process = std::make_unique<QProcess>();
        ASSERT_TRUE(startServer(*process, store));
        process->write(input);
        process->closeWriteChannel();
        running.push_back(std::move(process));
    }

    // Meanwhile the app adds, edits and reloads, as the folder watcher would make it.
    std::vector<Vanel> appAdded;
    const auto anyRunning = [&] {
        // No event loop runs in this test, so state() alone would not notice that a process has
        // ended. waitForFinished(0) handles what is pending and returns without waiting.
        return std::any_of(running.begin(), running.end(),
                           [](const auto& p) { return p->state() != QProcess::NotRunning && !p->waitForFinished(0); });
    };
    // Runs at least 20 rounds even if the servers are done early, and at most 120 however long
    // they take.
    for (int n = 0; n < 120 && (n < 20 || anyRunning()); ++n) {
        Vanel made = app.vanelsIn(DefaultVanels::boardID).front();
        made.id = QUuid::createUuid();
        made.name = QStringLiteral("app prompt%1").arg(n);
        made.templateText = QStringLiteral("App wording %1").arg(n);
        made.slot = app.nextFreeSlotIn(DefaultVanels::boardID);
        ASSERT_EQ(app.upsert(made, true), std::nullopt);
        appAdded.push_back(made);
        // In round 3 this edits the prompt added in round 2, and so on every fourth round. The
        // record is fetched from the repository rather than from appAdded, whose copy is the one
        // made before the upsert.
        if (n % 4 == 3) {
            Vanel edited = *app.vanel(appAdded[n - 1].id);
            edited.templateText += QStringLiteral(" (edited)");
            ASSERT_EQ(app.upsert(edited, true), std::nullopt);
        }
        if (n % 5 == 0)
            app.reloadVanelsIfChangedOnDisk();
    }
    // The wording comes from the repository because appAdded still holds the text from before the
    // edits.
    for (const Vanel& mine : appAdded)
        expected[mine.name] = app.vanel(mine.id)->templateText;

    for (int s = 0; s < servers; ++s) {
        QProcess& process = *running[s];
        ASSERT_TRUE(process.state() == QProcess::NotRunning || process.waitForFinished(60000));
        const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
        int acknowledged = 0;
        for (const QByteArray& line : lines) {
            if (line.isEmpty())
                continue;
            const JsonValue reply = parsed(line);
            const auto id = reply.member(u"id") ? reply.member(u"id")->toInteger() : std::nullopt;
            // A reply without an id, or with one this server was never sent, stops the test, as it
            // could not be matched to a change.
            ASSERT_TRUE(id && asked[s].count(*id)) << line.constData();
            const QString answer = toolText(line);
            if (answer.startsWith(QStringLiteral("Saved ")) || answer.startsWith(QStringLiteral("Changed "))) {
                // An edit acknowledged after its add overwrites the add's wording, so what is
                // expected on disk is the last acknowledged one.
                expected[asked[s][*id].first] = asked[s][*id].second;
                ++acknowledged;
            }
        }
        // Refusing a change would also lose nothing, so the test demands that all 20 requests of
        // the server succeeded.
        EXPECT_EQ(acknowledged, int(asked[s].size())) << "server " << s;
    }

    const auto onDisk = JSONFileStore(store).load<std::vector<Vanel>>(QStringLiteral("vanels"));
    ASSERT_TRUE(onDisk);
    std::map<QString, QString> stored;
    for (const Vanel& vanel : *onDisk)
        stored[vanel.name] = vanel.templateText;
    // Goes through the expected changes and not the stored records, so the starters need no entry
    // here.
    for (const auto& [name, wording] : expected) {
        ASSERT_TRUE(stored.count(name)) << name.toStdString() << " was acknowledged but is not stored";
        EXPECT_EQ(stored[name], wording) << name.toStdString();
    }
    // Counts the records themselves, because stored is keyed by name and would hide a prompt that
    // was saved twice.
    EXPECT_EQ(onDisk->size(), expected.size() + 5) << "the acknowledged prompts and the five starters";
}

// Servers killed in the middle of their writes: no copy of the store's
// records stays beside it after the next server starts, every acknowledged
// add is kept and the file is never torn.
TEST_F(OrvalinMCPProgramTest, KilledServersLeaveNoCopiesOfTheStoreBehind)
{
    constexpr int rounds = 25;
    int acknowledged = 0;
    int leftByKills = 0;
    std::map<QString, bool> added;
    const auto isPending = [](const QString& name) { return name.contains(QStringLiteral(".writing-")); };
    // Lists whatever lies in the store folder besides the .json files and store.lock. Hidden
    // entries are included, so a leftover whose name starts with a dot is found too.
    const auto otherFiles = [this] {
        QStringList others;
        for (const QString& name : QDir(store).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (!name.endsWith(QStringLiteral(".json")) && name != QStringLiteral("store.lock"))
                others << name;
        }
        return others;
    };
    for (int round = 0; round < rounds; ++round) {
        QByteArray input;
        for (int k = 0; k < 200; ++k) {
            const QString name = QStringLiteral("round%1 prompt%2").arg(round).arg(k);
            input += request(k + 1, "tools/call", JsonObject{{"name", "add_prompt"},
                                                            {"arguments", JsonObject{{"name", name}, {"prompt", name}}}}) + "\n";
        }
        QProcess server;
        ASSERT_TRUE(startServer(server, store));
        server.write(input);
        // The first output shows that the server is working through the adds. The random pause of
        // 0 to 59 ms then spreads the kills over different moments of its writes.
        ASSERT_TRUE(server.waitForReadyRead(30000));
        QThread::msleep(QRandomGenerator::global()->bounded(0, 60));
        // The process gets no chance to clean up, which is the point: closing its input would let
        // it end in good order.
        server.kill();
        ASSERT_TRUE(server.waitForFinished(30000));
        // Only adds whose reply got out are recorded. An add that was cut off before its reply may
        // or may not be on disk, and the test accepts either.
        for (const QByteArray& line : server.readAllStandardOutput().split('\n')) {
            const JsonValue reply = parsed(line);
            const auto id = reply.member(u"id") ? reply.member(u"id")->toInteger() : std::nullopt;
            if (id && toolText(line).startsWith(QStringLiteral("Saved "))) {
                // Request ids start at 1 and prompt numbers at 0, so id 8 stands for prompt7.
                added[QStringLiteral("round%1 prompt%2").arg(round).arg(*id - 1)] = true;
                ++acknowledged;
            }
        }
        const QStringList left = otherFiles();
        // Only counted for the report at the end. Whether a kill leaves a copy behind depends on
        // timing, so no number can be demanded.
        leftByKills += int(std::count_if(left.begin(), left.end(), isPending));
        const auto onDisk = JSONFileStore(store).load<std::vector<Vanel>>(QStringLiteral("vanels"));
        // Checked after each kill, so a torn file is reported with the round that caused it.
        ASSERT_TRUE(onDisk) << "round " << round << ": vanels.json does not read";
    }

    // The next server to start clears what the killed ones left.
    const ServerRun next = runServer(request(1, "ping", JsonObject{}) + "\n", store);
    ASSERT_TRUE(next.finished);
    // The server was sent nothing but a ping, so the cleaning up cannot depend on a request that
    // uses the store.
    EXPECT_EQ(otherFiles(), QStringList());

    const auto onDisk = JSONFileStore(store).load<std::vector<Vanel>>(QStringLiteral("vanels"));
    ASSERT_TRUE(onDisk);
    // Crosses off what is on disk; the names that remain were acknowledged but lost.
    for (const Vanel& vanel : *onDisk)
        added.erase(vanel.name);
    // The message is evaluated only when the check fails. The map is then not empty, so begin()
    // may be dereferenced.
    EXPECT_TRUE(added.empty()) << added.size() << " acknowledged adds were lost, "
                               << added.begin()->first.toStdString() << " among them";
    std::fprintf(stderr, "%d acknowledged adds kept over %d killed servers; %d copies left until the next start\n",
                 acknowledged, rounds, leftByKills);
}

// A person at a terminal asks for help or the version: the server answers
// and ends at once, though its input stays open and no JSON ever comes.
TEST(OrvalinMCPCommandLine, HelpAndVersionEndTheServerBeforeItReads)
{
    const QString program = QStringLiteral(ORVALIN_MCP_PROGRAM);
    const HeadlessRun help = runHeadless(program, {QStringLiteral("--help")});
    ASSERT_TRUE(help.finished);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.output.startsWith(QStringLiteral("Usage: orvalin-mcp\n"))) << help.output.toStdString();
    EXPECT_TRUE(help.output.contains(QStringLiteral("  --version")));
    EXPECT_EQ(linesTooWide(help.output), QStringList());

    const HeadlessRun version = runHeadless(program, {QStringLiteral("--version")});
    ASSERT_TRUE(version.finished);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, QStringLiteral("orvalin-mcp " ORVALIN_VERSION "\n"));

    // An unknown option and a stray word are both refused with status 2, and the explanation goes
    // to standard error.
    for (const QString& wrong : {QStringLiteral("--stdio"), QStringLiteral("serve")}) {
        const HeadlessRun refused = runHeadless(program, {wrong});
        ASSERT_TRUE(refused.finished) << wrong.toStdString();
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.output, QString()) << "standard output carries only replies";
        EXPECT_TRUE(refused.errors.startsWith(QStringLiteral("orvalin-mcp: "))) << refused.errors.toStdString();
    }
}

#ifdef ORVALIN_APP_PROGRAM
// The app run from the build tree, as the README starts it, registers the
// server it finds beside itself, as the installed app does.
TEST(OrvalinMCPLayoutTest, TheAppFindsTheServerBesideItselfInTheBuildTree)
{
    // The setup is looked up from the folder that holds the app, not from the app's own path.
    const std::optional<MCPSetup> setup = MCPSetup::installed(QFileInfo(QStringLiteral(ORVALIN_APP_PROGRAM)).path());
    ASSERT_TRUE(setup) << "no orvalin-mcp beside " ORVALIN_APP_PROGRAM;
    // Canonical paths resolve links and dot segments, so two spellings of the same file compare
    // equal.
    EXPECT_EQ(QFileInfo(setup->command).canonicalFilePath(),
              QFileInfo(QStringLiteral(ORVALIN_MCP_PROGRAM)).canonicalFilePath());
}
#endif

} // namespace
