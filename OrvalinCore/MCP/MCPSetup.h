#pragma once

#include "OrvalinCore/Support/JsonValue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What registers the MCP server with AI apps: its entry, a snippet for apps set
// up by hand, install links for code editors, the Codex command and the entry
// merged into Claude Desktop's configuration. It builds texts only; writing
// them is the caller's choice.
struct MCPSetup {
    QString command;
    QStringList arguments;

    static const QString serverName;
    static const QString programName;

    // The installed server beside the program in `programFolder`, by absolute
    // path; nothing when no executable is there.
    static std::optional<MCPSetup> installed(const QString& programFolder);

    JsonValue entry() const;
    QString otherAppsJSON() const;
    QString cursorInstallURL() const;
    QString vsCodeInstallURL() const;
    QString codexCommand(bool windows) const;
    // The configuration with this server's entry merged in, pretty-printed with
    // sorted keys; nothing when `current` holds something other than a JSON object.
    std::optional<QByteArray> claudeDesktopConfig(const std::optional<QByteArray>& current) const;

    bool operator==(const MCPSetup&) const = default;
};
