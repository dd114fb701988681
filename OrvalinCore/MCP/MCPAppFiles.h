#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>

// The settings files in which AI apps list their MCP servers, read to tell
// which apps already start ours and whether the program their entry starts
// is still there.
struct MCPAppFiles {
    // A file larger than this is not read and lists nothing.
    static constexpr qint64 maximumSize = 4 * 1024 * 1024;

    QString claude;
    QString cursor;
    // The first that lists the server counts.
    QStringList vscode;
    // Codex's TOML configuration.
    QString codex;

    // Where the apps keep them for this user.
    static MCPAppFiles standard();

    // "claude", "cursor" and "vscode" for the apps whose file lists the server.
    std::set<QString> appsListingTheServer() const;
    // The file reads as UTF-8 and names the server; a missing, unreadable or
    // oversized file does not.
    static bool listsTheServer(const QString& path);

    // The apps ("claude", "cursor", "vscode", "codex") whose entry for the
    // server starts a program that no longer runs (a build folder or an
    // install that moved), each with that program as the entry names it.
    std::map<QString, QString> entriesThatNoLongerRun() const;
    // The program the server's entry starts, in a JSON file that lists it
    // under "mcpServers" (Claude Desktop, Cursor), "servers" (VS Code's
    // mcp.json) or "mcp" › "servers" (VS Code's settings); none when the file
    // cannot be read as JSON or has no such entry.
    static std::optional<QString> jsonEntryCommand(const QString& path);
    // The same in Codex's TOML file, under the table [mcp_servers.orvalin].
    static std::optional<QString> codexEntryCommand(const QString& path);
    // Whether a command names a regular executable file: by its path, or
    // found on the PATH when it is a bare name.
    static bool runs(const QString& command);
};
