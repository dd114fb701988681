#pragma once

#include <QString>
#include <QStringList>

#include <set>

// The settings files in which AI apps list their MCP servers, read to tell
// which apps already start ours.
struct MCPAppFiles {
    // A file larger than this is not read and lists nothing.
    static constexpr qint64 maximumSize = 4 * 1024 * 1024;

    QString claude;
    QString cursor;
    // The first that lists the server counts.
    QStringList vscode;

    // Where the apps keep them for this user.
    static MCPAppFiles standard();

    // "claude", "cursor" and "vscode" for the apps whose file lists the server.
    std::set<QString> appsListingTheServer() const;
    // The file reads as UTF-8 and names the server; a missing, unreadable or
    // oversized file does not.
    static bool listsTheServer(const QString& path);
};
