// The AI app's configuration file, which its user and other programs edit too:
// adding our server keeps everything else in it, and adding it again changes
// nothing.
#include "OrvalinCore/MCP/ClaudeDesktopConfigFile.h"
#include "OrvalinCore/MCP/MCPSetup.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzInput.h"

#include <QFile>

namespace {

const MCPSetup setup{QStringLiteral("/opt/orvalin/orvalin-mcp"), {QStringLiteral("--stdio")}};

// The same JSON whatever the order of members: the file is written with sorted keys.
bool sameJson(const JsonValue* a, const JsonValue& b)
{
    // A null first argument, meaning the member is gone, counts as a difference.
    return a && JsonWriter::write(*a) == JsonWriter::write(b);
}

void checkKept(const JsonValue& before, const JsonValue& after, const QByteArray& shown)
{
    for (const auto& [key, value] : before.object()) {
        if (key == u"mcpServers")
            continue;
        const JsonValue* kept = after.member(key);
        // Both sides go through member, so a key that occurred twice would be compared by the same
        // lookup rule.
        fuzzCheck(sameJson(kept, *before.member(key)), "the file's other settings are kept", shown);
    }
    const JsonValue* servers = before.member(u"mcpServers");
    // Without an object under mcpServers there are no other servers to compare.
    if (!servers || !servers->isObject())
        return;
    for (const auto& [name, server] : servers->object()) {
        if (name == MCPSetup::serverName)
            continue;
        // The result of member is used unchecked: the entry point has already established that the
        // merged text has mcpServers.
        const JsonValue* kept = after.member(u"mcpServers")->member(name);
        fuzzCheck(sameJson(kept, *servers->member(name)), "the other servers are kept", shown);
    }
}

// Runs the same merge through a real file; merged is the in-memory result the file must match byte
// for byte, or nullopt when the file must stay untouched.
void checkFile(const QByteArray& bytes, const std::optional<QByteArray>& merged)
{
    static FuzzFolder folder;
    const QString path = folder.emptied() + QStringLiteral("/claude_desktop_config.json");
    QFile file(path);
    fuzzCheck(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the fixture is written");
    // Closing flushes the buffered bytes, so add reads the whole fixture, and lets the same QFile
    // be reopened for reading below.
    file.close();
    const ClaudeDesktopConfigFile config(path);
    const ClaudeDesktopConfigFile::Result result = config.add(setup);
    fuzzCheck(file.open(QIODevice::ReadOnly), "the file is still there");
    const QByteArray now = file.readAll();
    if (merged) {
        fuzzCheck(result.outcome == ClaudeDesktopConfigFile::Outcome::added && now == *merged,
                  "the merged file is written", bytes);
    } else {
        fuzzCheck(result.outcome == ClaudeDesktopConfigFile::Outcome::layoutLeftAlone && now == bytes,
                  "a file of another layout is left alone", bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    const QByteArray bytes = input.rest();
    const auto merged = setup.claudeDesktopConfig(bytes);
    const auto before = JsonValue::parse(bytes);
    // Empty input is the one case that merges without parsing as an object: "" and "{}" must give
    // a result, while "[]" parses but must give none.
    fuzzCheck(merged.has_value() == (bytes.isEmpty() || (before && before->isObject())),
              "a configuration is merged exactly when it is an object", bytes);
    // Called before the early return so that refused layouts are checked on disk too.
    checkFile(bytes, merged);
    if (!merged)
        return 0;
    const auto after = JsonValue::parse(*merged);
    fuzzCheck(after.has_value(), "the merged configuration is JSON", *merged);
    const JsonValue* servers = after->member(u"mcpServers");
    fuzzCheck(servers && sameJson(servers->member(MCPSetup::serverName), setup.entry()),
              "our server is in the configuration", *merged);
    // Empty input has no earlier settings to compare.
    if (before)
        checkKept(*before, *after, *merged);
    // This compares bytes, not sameJson, so even a change of layout on the second merge fails; so
    // does a refusal, since merged holds a value here.
    fuzzCheck(setup.claudeDesktopConfig(*merged) == merged, "adding the server again changes nothing", *merged);
    return 0;
}
