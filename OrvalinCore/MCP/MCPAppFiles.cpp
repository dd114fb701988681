#include "OrvalinCore/MCP/MCPAppFiles.h"

#include "OrvalinCore/MCP/ClaudeDesktopConfigFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

MCPAppFiles MCPAppFiles::standard()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return {
        ClaudeDesktopConfigFile::defaultPath(),
        QDir::home().filePath(QStringLiteral(".cursor/mcp.json")),
        {config + QStringLiteral("/Code/User/mcp.json"), config + QStringLiteral("/Code/User/settings.json")},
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
    QFile file(path);
    if (file.size() > maximumSize || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(maximumSize + 1);
    if (bytes.size() > maximumSize)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return false;
    return text.contains(QLatin1String("OrvalinMCP")) || text.contains(QLatin1String("orvalin"));
}
