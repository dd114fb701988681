/*
 * Checks how the "orvalin" entry is read back out of other apps' settings files and how entries
 * that can no longer be started are reported. The tests write small files into a temporary folder,
 * then hand their paths to the static readers for JSON and for Codex's TOML. The test of whole
 * entries builds an MCPAppFiles from such paths and compares the map of app name to dead command
 * that it returns. Bare names and paths are judged separately through runs.
 */
#include "OrvalinCore/MCP/MCPAppFiles.h"

#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A program that runs: an executable file of the test's own.
QString makeProgram(const TemporaryFolder& folder, const QString& name)
{
    // A plain write leaves the file without the execute bit, as "not-executable" below relies on,
    // so the bit is set in a second step, once the file exists.
    folder.write(name, "#!/bin/sh\n");
    QFile::setPermissions(folder.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder.filePath(name);
}

// A file that is absent, malformed, too big or without our command gives nullopt alike, so a
// caller cannot tell these cases apart.
TEST(MCPAppFilesTest, TheEntryCommandIsReadWhereEachAppKeepsIt)
{
    // The entry is found under mcpServers, servers or mcp.servers. The oversized case holds a
    // perfectly good entry followed by maximumSize spaces. Trailing spaces are legal JSON, so the
    // size limit alone can turn it down.
    const struct {
        const char* name;
        QByteArray json;
        std::optional<QString> command;
    } cases[] = {
        {"Claude Desktop and Cursor", R"({"mcpServers": {"files": {"command": "/x"}, "orvalin": {"command": "/opt/o/orvalin-mcp"}}})",
         QStringLiteral("/opt/o/orvalin-mcp")},
        {"VS Code's mcp.json", R"({"servers": {"orvalin": {"type": "stdio", "command": "/b/orvalin-mcp"}}})",
         QStringLiteral("/b/orvalin-mcp")},
        {"VS Code's settings", R"({"editor.fontSize": 14, "mcp": {"servers": {"orvalin": {"command": "orvalin-mcp"}}}})",
         QStringLiteral("orvalin-mcp")},
        {"another server only", R"({"mcpServers": {"files": {"command": "/x"}}})", std::nullopt},
        {"an entry without a command", R"({"mcpServers": {"orvalin": {"url": "http://localhost"}}})", std::nullopt},
        {"JSON with comments", "// mine\n{\"mcp\": {\"servers\": {\"orvalin\": {\"command\": \"/o\"}}}}", std::nullopt},
        {"not an object", "[1]", std::nullopt},
        {"oversized", "{\"mcpServers\": {\"orvalin\": {\"command\": \"/o\"}}}" + QByteArray(MCPAppFiles::maximumSize, ' '),
         std::nullopt},
    };
    TemporaryFolder folder;
    for (const auto& c : cases) {
        // Each case overwrites the same file, so a result remembered by path would show up as a
        // failure in the next case.
        folder.write(QStringLiteral("config.json"), c.json);
        EXPECT_EQ(MCPAppFiles::jsonEntryCommand(folder.filePath(QStringLiteral("config.json"))), c.command) << c.name;
    }
    EXPECT_EQ(MCPAppFiles::jsonEntryCommand(folder.filePath(QStringLiteral("missing.json"))), std::nullopt);
}

// What `codex mcp add orvalin -- PROGRAM` leaves in Codex's TOML file.
TEST(MCPAppFilesTest, CodexsEntryCommandIsReadFromItsTable)
{
    const struct {
        const char* name;
        QByteArray toml;
        std::optional<QString> command;
    } cases[] = {
        {"as Codex writes it", "model = \"o3\"\n\n[mcp_servers.orvalin]\ncommand = \"/home/ana/build/bin/orvalin-mcp\"\nargs = []\n",
         QStringLiteral("/home/ana/build/bin/orvalin-mcp")},
        {"escapes", "[mcp_servers.orvalin]\ncommand = \"/opt/\\u00D8rvalin \\\"x\\\"/orvalin-mcp\" # set up\n",
         QStringLiteral("/opt/Ørvalin \"x\"/orvalin-mcp")},
        {"a literal string, a quoted key", "[ mcp_servers . \"orvalin\" ]\n  command='C:\\dir\\orvalin-mcp'\n",
         QStringLiteral("C:\\dir\\orvalin-mcp")},
        {"another server's table", "[mcp_servers.files]\ncommand = \"/x\"\n[mcp_servers.orvalin.env]\ncommand = \"/y\"\n",
         std::nullopt},
        {"a key that only starts alike", "[mcp_servers.orvalin]\ncommands = \"/x\"\n", std::nullopt},
        {"an unclosed string", "[mcp_servers.orvalin]\ncommand = \"/x\n", std::nullopt},
        {"a bad escape", "[mcp_servers.orvalin]\ncommand = \"/x\\uD800\"\n", std::nullopt},
    };
    TemporaryFolder folder;
    for (const auto& c : cases) {
        folder.write(QStringLiteral("config.toml"), c.toml);
        EXPECT_EQ(MCPAppFiles::codexEntryCommand(folder.filePath(QStringLiteral("config.toml"))), c.command) << c.name;
    }
}

// A build folder that moved leaves every app's entry pointing at nothing; an
// entry that still runs, or a file with no entry, says nothing.
TEST(MCPAppFilesTest, OnlyEntriesWhosePlaceHoldsNoRunnableProgramAreNamed)
{
    TemporaryFolder folder;
    const QString runs = makeProgram(folder, QStringLiteral("orvalin-mcp"));
    folder.write(QStringLiteral("not-executable"), "#!/bin/sh\n");
    const QString gone = folder.filePath(QStringLiteral("moved/orvalin-mcp"));
    const QString plain = folder.filePath(QStringLiteral("not-executable"));
    // The key and command go in without JSON escaping, so only paths free of quotes and
    // backslashes fit here.
    const auto entry = [](const QString& key, const QString& command) {
        return QStringLiteral("{\"%1\": {\"orvalin\": {\"command\": \"%2\"}}}").arg(key, command).toUtf8();
    };
    folder.write(QStringLiteral("claude.json"), entry(QStringLiteral("mcpServers"), gone));
    folder.write(QStringLiteral("cursor.json"), entry(QStringLiteral("mcpServers"), runs));
    folder.write(QStringLiteral("vscode-mcp.json"), entry(QStringLiteral("servers"), plain));
    folder.write(QStringLiteral("vscode-settings.json"), entry(QStringLiteral("servers"), runs));
    folder.write(QStringLiteral("config.toml"), "[mcp_servers.orvalin]\ncommand = \"" + gone.toUtf8() + "\"\n");
    // VS Code has a list of files where the other apps have one each. Here one of its two entries
    // runs and the other does not, and the dead one is still reported.
    const MCPAppFiles files{folder.filePath(QStringLiteral("claude.json")), folder.filePath(QStringLiteral("cursor.json")),
                            {folder.filePath(QStringLiteral("vscode-mcp.json")),
                             folder.filePath(QStringLiteral("vscode-settings.json"))},
                            folder.filePath(QStringLiteral("config.toml"))};
    // Two commands point at a file that does not exist, the third at one that exists but lacks the
    // execute bit. Cursor's entry runs, so it has no key in the map.
    const std::map<QString, QString> expected{{QStringLiteral("claude"), gone},
                                              {QStringLiteral("vscode"), plain},
                                              {QStringLiteral("codex"), gone}};
    EXPECT_EQ(files.entriesThatNoLongerRun(), expected);

    const MCPAppFiles none{folder.filePath(QStringLiteral("a")), folder.filePath(QStringLiteral("b")), {},
                           folder.filePath(QStringLiteral("c"))};
    EXPECT_TRUE(none.entriesThatNoLongerRun().empty());
}

// A name without a slash is looked up on the PATH, so this needs a system with sh. The root folder
// exists and can be entered, yet a folder is not a program.
TEST(MCPAppFilesTest, ABareNameRunsWhenThePathHasIt)
{
    EXPECT_TRUE(MCPAppFiles::runs(QStringLiteral("sh")));
    EXPECT_FALSE(MCPAppFiles::runs(QStringLiteral("no-such-program-orvalin-test")));
    EXPECT_FALSE(MCPAppFiles::runs(QStringLiteral("/")));
    EXPECT_FALSE(MCPAppFiles::runs(QString()));
}

} // namespace
