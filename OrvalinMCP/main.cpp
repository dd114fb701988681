#include "OrvalinCore/MCP/PromptMCPServer.h"
#include "OrvalinCore/Storage/VanelRepository.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinMCP/LineReader.h"

#include <cstdio>
#include <unistd.h>

namespace {

QString serverVersion()
{
    const QString version = QStringLiteral(ORVALIN_VERSION);
    return version.isEmpty() ? QStringLiteral("1.0.0") : version;
}

// ORVALIN_STORE first, then the folder every program shares; chosen anew for
// every request, like the store files themselves.
JSONFileStore openStore()
{
    if (auto chosen = JSONFileStore::fromEnvironment())
        return *chosen;
    if (auto shared = JSONFileStore::sharedGroup(JSONFileStore::appGroup))
        return *shared;
    return JSONFileStore();
}

void writeLine(const QString& reply)
{
    const QByteArray bytes = reply.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

// The MCP server that AI apps start: JSON-RPC on standard input and output,
// one message a line, until the input ends. Standard output carries nothing
// but replies.
int main()
{
    const PromptMCPServer server(serverVersion(),
                                 [] { return std::make_unique<VanelRepository>(openStore()); });
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    LineReader reader(STDIN_FILENO);
    while (const auto line = reader.next()) {
        // Too long to read: answered as the server answers any line that is not JSON.
        const QString text = line->tooLong ? QString() : QString::fromUtf8(line->bytes);
        if (!line->tooLong && UnicodeText::trimmedBlanks(text).isEmpty())
            continue;
        const auto reply = server.handle(text);
        if (reply)
            writeLine(*reply);
        Log::event(QStringLiteral("mcp.line"),
                   {{QStringLiteral("bytes"), static_cast<double>(line->bytes.size())},
                    {QStringLiteral("replied"), reply ? 1.0 : 0.0},
                    {QStringLiteral("tooLong"), line->tooLong ? 1.0 : 0.0}});
    }
    return 0;
}
