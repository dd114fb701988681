/*
 * Checks the texts that set orvalin up in other apps and the class that writes one of them into
 * Claude Desktop's file. The MCPSetup tests work on values in memory: entry() gives the JSON
 * object that the links and the config carry, so several tests decode an output and compare it
 * with entry(). The ClaudeDesktopConfigFile tests run add() against a temporary folder and look at
 * the outcome, the file and its backup. There the expected contents come from claudeDesktopConfig,
 * which the earlier tests pin down.
 */
#include "OrvalinCore/MCP/ClaudeDesktopConfigFile.h"
#include "OrvalinCore/MCP/MCPSetup.h"
#include "OrvalinCore/Support/JsonWriter.h"

#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// A setup without arguments, shared by many tests; being const, it cannot carry changes from one
// to the next.
const MCPSetup plain{QStringLiteral("/usr/lib/orvalin/orvalin-mcp"), {}};

// Object keys come out sorted, which is why "args" stands before "command" in the expected texts.
QString compactSetup(const JsonValue& value)
{
    return QString::fromUtf8(JsonWriter::write(value, JsonWriter::compact()));
}

// Without arguments the key is left out altogether rather than written as an empty list.
TEST(MCPSetupTest, EntryHasArgsOnlyWhenThereAreArguments)
{
    EXPECT_EQ(compactSetup(plain.entry()), QStringLiteral(R"({"command":"/usr/lib/orvalin/orvalin-mcp"})"));
    const MCPSetup withArgs{QStringLiteral("/bin/x"), {QStringLiteral("--verbose")}};
    EXPECT_EQ(compactSetup(withArgs.entry()), QStringLiteral(R"({"args":["--verbose"],"command":"/bin/x"})"));
}

TEST(MCPSetupTest, OtherAppsJSONNestsTheEntryWithSlashesUnescaped)
{
    const auto parsed = JsonValue::parse(plain.otherAppsJSON().toUtf8());
    ASSERT_TRUE(parsed);
    // Comparing parsed values leaves the layout free. The escaping has to be checked on the raw
    // text, since \/ and / parse to the same string.
    EXPECT_EQ(*parsed->member(u"mcpServers")->member(u"orvalin"), plain.entry());
    EXPECT_TRUE(plain.otherAppsJSON().contains(QStringLiteral("\"/usr/lib/orvalin/orvalin-mcp\"")));
    EXPECT_TRUE(plain.otherAppsJSON().contains(u'\n'));
}

// The entry is written compactly, turned into Base64 and then percent-encoded, so decoding runs
// the other way round. The Ø and the space make sure that UTF-8 and arguments survive the trip.
TEST(MCPSetupTest, CursorLinkCarriesTheEntryAsPercentEncodedBase64)
{
    const MCPSetup setup{QStringLiteral("/opt/Ørvalin/bin/orvalin-mcp"), {QStringLiteral("a b")}};
    const QString link = setup.cursorInstallURL();
    const QString prefix = QStringLiteral("cursor://anysphere.cursor-deeplink/mcp/install?name=orvalin&config=");
    ASSERT_TRUE(link.startsWith(prefix));
    const QString config = link.mid(prefix.size());
    // These three belong to the Base64 alphabet but have meanings of their own in a URL; a raw +
    // is often read as a space.
    for (const QChar raw : {u'+', u'/', u'='})
        EXPECT_FALSE(config.contains(raw)) << config.toStdString();
    // fromBase64 skips characters it does not know instead of failing. Without the
    // percent-decoding, a %3D would lose its % and add 3D as stray data.
    const QByteArray decoded = QByteArray::fromBase64(QByteArray::fromPercentEncoding(config.toLatin1()));
    EXPECT_EQ(decoded, JsonWriter::write(setup.entry(), JsonWriter::compact()));
    EXPECT_TRUE(QUrl(link, QUrl::StrictMode).isValid());
}

// Unlike Cursor's link, this one holds the JSON itself, with the name as one more key beside the
// command. Decoded, it reads {"command":"/usr/lib/orvalin/orvalin-mcp","name":"orvalin"}.
TEST(MCPSetupTest, VSCodeLinkIsThePercentEncodedEntryWithItsName)
{
    EXPECT_EQ(plain.vsCodeInstallURL(),
              QStringLiteral("vscode:mcp/install?%7B%22command%22%3A%22%2Fusr%2Flib%2Forvalin%2F"
                             "orvalin-mcp%22%2C%22name%22%3A%22orvalin%22%7D"));
}

// The command is quoted even when it is as plain as /bin/x, an argument only if it holds something
// a shell could act on or is empty. An empty one must appear as '' or it would vanish from the
// line.
TEST(MCPSetupTest, CodexCommandQuotesTheCommandAndEveryArgumentAShellWouldRead)
{
    struct Case {
        QString command;
        QStringList arguments;
        bool windows;
        QString expected;
    };
    // On Windows the quotes are double and an inner one becomes \". Elsewhere they are single,
    // where nothing can be escaped inside: for o'neil the quote is closed, \' is added, and a new
    // quote is opened, giving 'o'\''neil'.
    const Case cases[] = {
        {QStringLiteral("/opt/My Apps/orvalin-mcp"), {}, false,
         QStringLiteral("codex mcp add orvalin -- '/opt/My Apps/orvalin-mcp'")},
        {QStringLiteral("/opt/My Apps/orvalin-mcp"), {}, true,
         QStringLiteral("codex mcp add orvalin -- \"/opt/My Apps/orvalin-mcp\"")},
        {QStringLiteral("/home/o'neil/orvalin-mcp"), {}, false,
         QStringLiteral("codex mcp add orvalin -- '/home/o'\\''neil/orvalin-mcp'")},
        {QStringLiteral("C:\\a\"b"), {}, true, QStringLiteral("codex mcp add orvalin -- \"C:\\a\\\"b\"")},
        {QStringLiteral("/bin/x"), {QStringLiteral("--verbose"), QStringLiteral("my file")}, false,
         QStringLiteral("codex mcp add orvalin -- '/bin/x' --verbose 'my file'")},
        {QStringLiteral("/bin/x"), {QStringLiteral("$HOME"), QStringLiteral("a;rm"), QStringLiteral("*"),
                                    QStringLiteral("`id`"), QString()}, false,
         QStringLiteral("codex mcp add orvalin -- '/bin/x' '$HOME' 'a;rm' '*' '`id`' ''")},
        {QStringLiteral("/bin/x"), {QStringLiteral("--dir=/tmp/a,b:c@d+e"), QStringLiteral("a&b")}, true,
         QStringLiteral("codex mcp add orvalin -- \"/bin/x\" --dir=/tmp/a,b:c@d+e \"a&b\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The extra parentheses are needed because the preprocessor does not treat braces as
        // grouping and would split the macro's arguments at the comma inside them.
        EXPECT_EQ((MCPSetup{c.command, c.arguments}.codexCommand(c.windows)), c.expected);
    }
}

TEST(MCPSetupTest, ClaudeDesktopConfigMergesTheEntry)
{
    // No expected text means that the merge is refused and gives nullopt.
    struct Case {
        const char* name;
        std::optional<QByteArray> current;
        std::optional<QString> expected;
    };
    const QString onlyOurs = QStringLiteral(R"({"mcpServers":{"orvalin":{"command":"/usr/lib/orvalin/orvalin-mcp"}}})");
    // Empty bytes count as no file. A mcpServers value of the wrong type is replaced by an object,
    // while a top level that is not an object is refused, as there is nowhere to put the entry
    // without dropping what was there.
    const Case cases[] = {
        {"nothing", std::nullopt, onlyOurs},
        {"empty bytes", QByteArray(), onlyOurs},
        {"others kept, ours replaced",
         QByteArray(R"({"theme":"dark","mcpServers":{"zeta":{"command":"z"},"orvalin":{"command":"old"}},"a":[1]})"),
         QStringLiteral(R"({"a":[1],"mcpServers":{"orvalin":{"command":"/usr/lib/orvalin/orvalin-mcp"},"zeta":{"command":"z"}},"theme":"dark"})")},
        {"servers as a list", QByteArray(R"({"mcpServers":[1,2]})"), onlyOurs},
        {"a list", QByteArray("[]"), std::nullopt},
        {"not JSON", QByteArray("mcpServers = 1"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto merged = plain.claudeDesktopConfig(c.current);
        // Once both sides agree on having a value, the dereferences below are valid; a refused
        // merge has nothing more to compare.
        ASSERT_EQ(merged.has_value(), c.expected.has_value());
        if (!merged)
            continue;
        const auto parsed = JsonValue::parse(*merged);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(compactSetup(*parsed), *c.expected);
        // Written indented with sorted keys: re-writing the parsed text changes nothing.
        EXPECT_EQ(*merged, JsonWriter::write(*parsed, JsonWriter::storeFile()));
    }
}

TEST(MCPSetupTest, InstalledFindsTheExecutableBesideTheProgramByAbsolutePath)
{
    TemporaryFolder folder;
    EXPECT_FALSE(MCPSetup::installed(folder.path()));
    folder.write(QStringLiteral("orvalin-mcp"), "#!/bin/sh\n");
    EXPECT_FALSE(MCPSetup::installed(folder.path())) << "not executable";
    QFile::setPermissions(folder.filePath(QStringLiteral("orvalin-mcp")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The detour through /./ must not end up in the command, which other apps will store and start
    // from folders of their own.
    const auto setup = MCPSetup::installed(folder.path() + QStringLiteral("/./"));
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->command, folder.filePath(QStringLiteral("orvalin-mcp")));
    EXPECT_TRUE(setup->arguments.isEmpty());
}

// Google Test builds a new fixture for each test, so every one starts with an empty folder in
// which not even Claude/ exists.
class ClaudeDesktopConfigFileTest : public testing::Test {
protected:
    // Declared before file, whose path is made from it, since members are built in the order of
    // declaration.
    TemporaryFolder folder;
    ClaudeDesktopConfigFile file{folder.filePath(QStringLiteral("Claude/claude_desktop_config.json"))};
    const QString config = QStringLiteral("Claude/claude_desktop_config.json");
    const QString backup = QStringLiteral("Claude/claude_desktop_config.before-orvalin.json");
};

// This needs XDG_CONFIG_HOME to be set for the test run. Unset, it reads as empty and the expected
// path would start at the root.
TEST_F(ClaudeDesktopConfigFileTest, DefaultPathIsInTheUsersConfigFolder)
{
    EXPECT_EQ(ClaudeDesktopConfigFile::defaultPath(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Claude/claude_desktop_config.json"));
}

TEST_F(ClaudeDesktopConfigFileTest, MakesTheFolderAndFileWhenThereIsNone)
{
    EXPECT_EQ(file.add(plain).outcome, ClaudeDesktopConfigFile::Outcome::added);
    // There was no file of the user's to keep, so no backup may appear either.
    EXPECT_EQ(folder.read(config), *plain.claudeDesktopConfig(std::nullopt));
    EXPECT_FALSE(folder.exists(backup));
}

// The second add finds a file that the first has already changed. Copying it again would replace
// the user's original with our own output, so an existing backup must stay as it is.
TEST_F(ClaudeDesktopConfigFileTest, KeepsTheFirstCopyOfTheUsersFileAcrossSetUps)
{
    const QByteArray original = R"({"mcpServers":{"other":{"command":"o"}}})";
    folder.write(config, original);
    // Set before the first add, so that both the rewritten file and the backup have to take it
    // over. The check below masks with 0x7077 to leave out Qt's 0x0700 user bits, which repeat the
    // rights of whoever runs the test.
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QFile::setPermissions(folder.filePath(config), ownerOnly);
    EXPECT_EQ(file.add(plain).outcome, ClaudeDesktopConfigFile::Outcome::added);
    EXPECT_EQ(file.add(MCPSetup{QStringLiteral("/elsewhere/orvalin-mcp"), {}}).outcome,
              ClaudeDesktopConfigFile::Outcome::added);
    EXPECT_EQ(folder.read(backup), original);
    // The file may hold keys in its servers' environments: it stays private.
    for (const QString& name : {config, backup})
        EXPECT_EQ(QFile::permissions(folder.filePath(name)) & 0x7077, ownerOnly) << name.toStdString();
    const auto now = JsonValue::parse(folder.read(config));
    ASSERT_TRUE(now);
    EXPECT_EQ(now->member(u"mcpServers")->member(u"orvalin")->stringMember(u"command"),
              QStringLiteral("/elsewhere/orvalin-mcp"));
    EXPECT_TRUE(now->member(u"mcpServers")->member(u"other"));
}

TEST_F(ClaudeDesktopConfigFileTest, LeavesAFileItCannotUseAlone)
{
    struct Case {
        const char* name;
        QByteArray contents;
        ClaudeDesktopConfigFile::Outcome outcome;
    };
    // One byte over the limit is enough to fail. The list is valid JSON of a shape that cannot be
    // merged, and has an outcome of its own.
    const Case cases[] = {
        {"a list", "[1]", ClaudeDesktopConfigFile::Outcome::layoutLeftAlone},
        {"too large", QByteArray(ClaudeDesktopConfigFile::maximumSize + 1, ' '),
         ClaudeDesktopConfigFile::Outcome::failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(config, c.contents);
        const auto result = file.add(plain);
        EXPECT_EQ(result.outcome, c.outcome);
        // An error text goes with failed and only with it: leaving an unknown layout alone reports
        // none.
        EXPECT_EQ(result.error.isEmpty(), c.outcome != ClaudeDesktopConfigFile::Outcome::failed);
        EXPECT_EQ(folder.read(config), c.contents);
        EXPECT_FALSE(folder.exists(backup));
    }
}

TEST_F(ClaudeDesktopConfigFileTest, AFileThatCannotBeReadIsAnErrorNotAnEmptyOne)
{
    // A folder in the file's place cannot be read as a file by any user, whereas taking away read
    // permission would not stop root. If the failure passed for an empty file, add would go on to
    // write a config holding nothing but our entry.
    QDir().mkpath(folder.filePath(config));
    const auto result = file.add(plain);
    EXPECT_EQ(result.outcome, ClaudeDesktopConfigFile::Outcome::failed);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(QFileInfo(folder.filePath(config)).isDir());
    EXPECT_FALSE(folder.exists(backup));
}

} // namespace
