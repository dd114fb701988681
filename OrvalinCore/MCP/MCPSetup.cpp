/*
 * Turns one command and its arguments into the different forms apps accept. entry() is the common
 * core: the snippet, both install links and the Claude Desktop merge wrap its JSON, while
 * codexCommand() spells the same parts out as a shell line. The methods change neither the struct
 * nor the disk; only installed() looks at a file, to make sure the program is there.
 */
#include "OrvalinCore/MCP/MCPSetup.h"

#include "OrvalinCore/Support/JsonWriter.h"

#include <QDir>
#include <QFileInfo>

// The key under which entries are written and under which MCPAppFiles looks them up again; with
// another name, entries already in users' files would no longer be found.
const QString MCPSetup::serverName = QStringLiteral("orvalin");
const QString MCPSetup::programName = QStringLiteral("orvalin-mcp");

namespace {

// Left as they are in install links; everything else is percent-encoded, so
// that "+", "/" and "=" of Base64 never reach the link raw.
QByteArray percentEncoded(const QByteArray& utf8)
{
    return utf8.toPercentEncoding(QByteArrayLiteral("!*'()"));
}

// Characters every shell takes literally outside quotes.
bool isShellLiteral(const QString& text, bool windows)
{
    // An empty argument must be quoted, or it would vanish from the command line.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The backslash counts as plain on Windows alone, where it separates folders; a POSIX
        // shell would take it as an escape.
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')
            || (u >= '0' && u <= '9') || QStringView(u"@%+=:,./-_").contains(c)
            || (windows && u == '\\');
        if (!plain)
            return false;
    }
    return true;
}

QString quoted(QString text, bool windows)
{
    if (windows)
        return u'"' + text.replace(u'"', QStringLiteral("\\\"")) + u'"';
    // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one added
    // and a new one opened: it's becomes 'it'\''s'.
    return u'\'' + text.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

} // namespace

std::optional<MCPSetup> MCPSetup::installed(const QString& programFolder)
{
    const QFileInfo program(QDir(programFolder).absoluteFilePath(programName));
    if (!program.isFile() || !program.isExecutable())
        return std::nullopt;
    return MCPSetup{QDir::cleanPath(program.absoluteFilePath()), {}};
}

JsonValue MCPSetup::entry() const
{
    JsonValue value{JsonObject{}};
    value.set(QStringLiteral("command"), command);
    // Without arguments the entry has no "args" member at all, rather than an empty list.
    if (!arguments.isEmpty()) {
        JsonArray args;
        for (const QString& argument : arguments)
            args.emplace_back(argument);
        value.set(QStringLiteral("args"), std::move(args));
    }
    return value;
}

QString MCPSetup::otherAppsJSON() const
{
    JsonValue servers{JsonObject{}};
    servers.set(serverName, entry());
    JsonValue root{JsonObject{}};
    root.set(QStringLiteral("mcpServers"), std::move(servers));
    return QString::fromUtf8(JsonWriter::write(root, JsonWriter::storeFile()));
}

QString MCPSetup::cursorInstallURL() const
{
    // Cursor's link carries the name apart and the entry as Base64, whose "=" padding becomes %3D.
    const QByteArray config = JsonWriter::write(entry(), JsonWriter::compact()).toBase64();
    return QStringLiteral("cursor://anysphere.cursor-deeplink/mcp/install?name=") + serverName
        + QStringLiteral("&config=") + QString::fromLatin1(percentEncoded(config));
}

QString MCPSetup::vsCodeInstallURL() const
{
    // Here the name goes inside the object, and the JSON is percent-encoded directly, without
    // Base64.
    JsonValue value = entry();
    value.set(QStringLiteral("name"), serverName);
    return QStringLiteral("vscode:mcp/install?")
        + QString::fromLatin1(percentEncoded(JsonWriter::write(value, JsonWriter::compact())));
}

QString MCPSetup::codexCommand(bool windows) const
{
    QStringList parts{quoted(command, windows)};
    // Anything a shell could read as more than text (a "$", a ";", a glob) is
    // quoted, not only spaces.
    for (const QString& argument : arguments)
        parts.append(isShellLiteral(argument, windows) ? argument : quoted(argument, windows));
    // The "--" ends codex's own options, so that arguments beginning with a dash go to the server.
    return QStringLiteral("codex mcp add ") + serverName + QStringLiteral(" -- ")
        + parts.join(u' ');
}

std::optional<QByteArray> MCPSetup::claudeDesktopConfig(const std::optional<QByteArray>& current) const
{
    JsonValue root{JsonObject{}};
    // No file and an empty file both start from an empty object. Text that does not parse to an
    // object is refused, so the caller does not overwrite it.
    if (current && !current->isEmpty()) {
        auto parsed = JsonValue::parse(*current);
        if (!parsed || !parsed->isObject())
            return std::nullopt;
        root = std::move(*parsed);
    }
    JsonValue servers{JsonObject{}};
    // Copied because `existing` points into root, which is changed below. The user's other servers
    // come along in the copy, and the other members of root stay.
    if (const JsonValue* existing = root.member(u"mcpServers"); existing && existing->isObject())
        servers = *existing;
    servers.set(serverName, entry());
    root.set(QStringLiteral("mcpServers"), std::move(servers));
    return JsonWriter::write(root, JsonWriter::storeFile());
}
