/*
 * Answers two questions about the apps' settings files, which it opens for reading only.
 * appsListingTheServer() searches the raw text for the server's name, while
 * entriesThatNoLongerRun() parses out the entry's command and tests it with runs(). Both read
 * through boundedText(), where a missing, oversized or undecodable file becomes nothing, so such a
 * file neither lists the server nor counts as stale. No state is kept between calls, so each
 * answer reflects the files as they are then.
 */
#include "OrvalinCore/MCP/MCPAppFiles.h"

#include "OrvalinCore/MCP/ClaudeDesktopConfigFile.h"
#include "OrvalinCore/MCP/MCPSetup.h"
#include "OrvalinCore/Support/JsonValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

namespace {

// The file's text when it is UTF-8 and within the bound.
std::optional<QString> boundedText(const QString& path)
{
    QFile file(path);
    // The size of a missing file is 0, so it passes the first test and is turned away by open().
    if (file.size() > MCPAppFiles::maximumSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than allowed is asked for, so a file that grew after the size test shows
    // itself by exceeding the bound instead of being silently cut.
    const QByteArray bytes = file.read(MCPAppFiles::maximumSize + 1);
    if (bytes.size() > MCPAppFiles::maximumSize)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> commandOf(const JsonValue* servers)
{
    if (!servers)
        return std::nullopt;
    const JsonValue* entry = servers->member(MCPSetup::serverName);
    return entry ? entry->stringMember(u"command") : std::nullopt;
}

// A TOML string value at the start of `text`: a basic string with its
// escapes, or a literal string.
std::optional<QString> tomlString(QStringView text)
{
    // A literal string has no escapes and runs to the next single quote: 'a\b' gives a\b. A lone
    // opening quote has no end and gives nothing, while '' gives an empty string.
    if (text.startsWith(u'\''))
        return text.size() > 1 && text.indexOf(u'\'', 1) > 0
            ? std::optional(text.mid(1, text.indexOf(u'\'', 1) - 1).toString())
            : std::nullopt;
    if (!text.startsWith(u'"'))
        return std::nullopt;
    QString value;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"')
            return value;
        if (c != u'\\') {
            value += c;
            continue;
        }
        // Steps onto the character after the backslash; text that ends there is an unfinished
        // string.
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i].unicode()) {
        case u'"': value += u'"'; break;
        case u'\\': value += u'\\'; break;
        case u'n': value += u'\n'; break;
        case u't': value += u'\t'; break;
        case u'r': value += u'\r'; break;
        case u'b': value += u'\b'; break;
        case u'f': value += u'\f'; break;
        case u'u':
        case u'U': {
            const qsizetype digits = text[i] == u'u' ? 4 : 8;
            bool ok = false;
            const uint code = text.mid(i + 1, digits).toUInt(&ok, 16);
            // mid() shortens quietly at the end of the text, so the length is tested apart from
            // the number. Surrogates and values past 0x10FFFF are not characters and void the
            // whole string.
            if (!ok || i + digits >= text.size() || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return std::nullopt;
            value += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            i += digits;
            break;
        }
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

// A table header line names the server's table: [mcp_servers.orvalin], with
// the key bare or quoted and spaces around the dot allowed.
bool isServerTable(QStringView line)
{
    // A double bracket opens an array of tables, which is another construct than the server's
    // table.
    if (!line.startsWith(u'[') || line.startsWith(u"[["))
        return false;
    const qsizetype end = line.indexOf(u']');
    if (end < 0)
        return false;
    // Both [mcp_servers.orvalin] and [mcp_servers . "orvalin"] come down to mcp_servers.orvalin. A
    // subtable such as [mcp_servers.orvalin.env] keeps its longer key and does not match.
    QString key = line.mid(1, end - 1).toString();
    key.remove(u' ');
    key.remove(u'"');
    return key == QStringLiteral("mcp_servers.") + MCPSetup::serverName;
}

} // namespace

MCPAppFiles MCPAppFiles::standard()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // CODEX_HOME, when set, moves Codex's whole folder, so it goes before the default in the home
    // folder.
    const QString codexHome = qEnvironmentVariable("CODEX_HOME", QDir::home().filePath(QStringLiteral(".codex")));
    return {
        ClaudeDesktopConfigFile::defaultPath(),
        QDir::home().filePath(QStringLiteral(".cursor/mcp.json")),
        {config + QStringLiteral("/Code/User/mcp.json"), config + QStringLiteral("/Code/User/settings.json")},
        QDir(codexHome).filePath(QStringLiteral("config.toml")),
    };
}

std::set<QString> MCPAppFiles::appsListingTheServer() const
{
    std::set<QString> apps;
    if (listsTheServer(claude))
        apps.insert(QStringLiteral("claude"));
    if (listsTheServer(cursor))
        apps.insert(QStringLiteral("cursor"));
    if (std::any_of(vscode.begin(), vscode.end(), &MCPAppFiles::listsTheServer))
        apps.insert(QStringLiteral("vscode"));
    return apps;
}

bool MCPAppFiles::listsTheServer(const QString& path)
{
    const std::optional<QString> text = boundedText(path);
    // A case-sensitive search without parsing, so a file that is not strict JSON can still count
    // as listing the server.
    return text && (text->contains(QLatin1String("OrvalinMCP")) || text->contains(QLatin1String("orvalin")));
}

std::map<QString, QString> MCPAppFiles::entriesThatNoLongerRun() const
{
    std::map<QString, QString> stale;
    // An app with no entry, or one whose command could not be read, is left out: only a command
    // that was found and fails runs() is stale.
    const auto check = [&stale](const QString& app, const std::optional<QString>& command) {
        if (command && !runs(*command))
            stale.emplace(app, *command);
    };
    check(QStringLiteral("claude"), jsonEntryCommand(claude));
    check(QStringLiteral("cursor"), jsonEntryCommand(cursor));
    // The first file that yields a command decides for VS Code, even if that command runs; a stale
    // entry in the later file is then not reported.
    for (const QString& path : vscode) {
        if (const std::optional<QString> command = jsonEntryCommand(path)) {
            check(QStringLiteral("vscode"), command);
            break;
        }
    }
    check(QStringLiteral("codex"), codexEntryCommand(codex));
    return stale;
}

std::optional<QString> MCPAppFiles::jsonEntryCommand(const QString& path)
{
    const std::optional<QString> text = boundedText(path);
    if (!text)
        return std::nullopt;
    const std::optional<JsonValue> root = JsonValue::parse(text->toUtf8());
    if (!root || !root->isObject())
        return std::nullopt;
    // A place without a string command under the server's name does not end the search; the next
    // layout is tried.
    if (std::optional<QString> command = commandOf(root->member(u"mcpServers")))
        return command;
    if (std::optional<QString> command = commandOf(root->member(u"servers")))
        return command;
    const JsonValue* mcp = root->member(u"mcp");
    return mcp ? commandOf(mcp->member(u"servers")) : std::nullopt;
}

std::optional<QString> MCPAppFiles::codexEntryCommand(const QString& path)
{
    const std::optional<QString> text = boundedText(path);
    if (!text)
        return std::nullopt;
    bool inTable = false;
    for (const QStringView raw : QStringView(*text).split(u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.startsWith(u'[')) {
            // Each header decides afresh, so the next table's header ends the server's table and
            // its "command" is not mistaken for ours.
            inTable = isServerTable(line);
            continue;
        }
        if (!inTable || !line.startsWith(u"command"))
            continue;
        // 7 is the length of "command". Requiring the "=" next passes over longer keys: "command_x
        // = 1" leaves "_x = 1" and the search goes on.
        const QStringView rest = line.mid(7).trimmed();
        if (rest.startsWith(u'='))
            return tomlString(rest.mid(1).trimmed());
    }
    return std::nullopt;
}

bool MCPAppFiles::runs(const QString& command)
{
    // Only a bare name is looked up on the PATH. One with a slash is taken as a path, and a
    // relative one is resolved against this process's working folder.
    const QString program = command.contains(u'/') ? command : QStandardPaths::findExecutable(command);
    if (program.isEmpty())
        return false;
    const QFileInfo info(program);
    // Folders commonly carry the executable permission too, so isFile() is needed to rule them
    // out.
    return info.isFile() && info.isExecutable();
}
