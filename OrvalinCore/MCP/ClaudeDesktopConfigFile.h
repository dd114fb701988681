#pragma once

#include "OrvalinCore/MCP/MCPSetup.h"

#include <QString>

// Claude Desktop's configuration file, into which the MCP server's entry is
// merged. The user's file as it was before the first merge is kept beside it.
class ClaudeDesktopConfigFile {
public:
    enum class Outcome { added, layoutLeftAlone, failed };
    struct Result {
        Outcome outcome;
        // Why it failed, for `failed` only.
        QString error;
    };

    // A configuration larger than this is not read, nor changed.
    static constexpr qint64 maximumSize = 4 * 1024 * 1024;

    explicit ClaudeDesktopConfigFile(QString path = defaultPath());

    static QString defaultPath();
    const QString& path() const { return m_path; }
    QString backupPath() const;

    Result add(const MCPSetup& setup) const;

private:
    QString m_path;
};
