#include "OrvalinCore/MCP/PromptMCPServer.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/KeptHeap.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinMCP/LineReader.h"
#include "OrvalinMCP/ServerCommandLine.h"

#include <QStringList>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/uio.h>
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

// The reply's pieces and its line end in as few calls as the pipe takes:
// joined first, a list of megabytes would be copied once more for nothing.
void writeLine(const PromptMCPServer::WrittenReply& reply)
{
    const auto piece = [](const QByteArray& bytes) {
        return iovec{const_cast<char*>(bytes.constData()), static_cast<size_t>(bytes.size())};
    };
    static const QByteArray lineEnd = QByteArrayLiteral("\n");
    std::array<iovec, 4> pieces{piece(reply.head), piece(reply.body), piece(reply.tail), piece(lineEnd)};
    iovec* next = pieces.data();
    int left = static_cast<int>(pieces.size());
    while (left > 0) {
        const ssize_t written = ::writev(STDOUT_FILENO, next, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        auto done = static_cast<size_t>(written);
        for (; left > 0 && done >= next->iov_len; ++next, --left)
            done -= next->iov_len;
        if (left > 0) {
            next->iov_base = static_cast<char*>(next->iov_base) + done;
            next->iov_len -= done;
        }
    }
}

// Blank when nothing but tabs and space separators; most lines are told by
// their first bytes without decoding them.
bool isBlank(const QByteArray& line)
{
    bool onlyAscii = true;
    for (const char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80)
            onlyAscii = false;
        else if (c != ' ' && c != '\t')
            return false;
    }
    return onlyAscii || UnicodeText::trimmedBlanks(QString::fromUtf8(line)).isEmpty();
}

} // namespace

// The MCP server that AI apps start: JSON-RPC on standard input and output,
// one message a line, until the input ends. Standard output carries nothing
// but replies. AI apps start it without arguments; --help and --version are
// for a person at a terminal and are answered before anything is read.
int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto answer = ServerCommandLine::options().answer(arguments, serverVersion())) {
        std::fputs(answer->standardOutput.toLocal8Bit().constData(), stdout);
        std::fputs(answer->standardError.toLocal8Bit().constData(), stderr);
        return answer->status;
    }

    // A list of megabytes through a pipe of the default 64 KiB hands over to
    // the reader hundreds of times; a pipe as large as any process may ask
    // for takes it in a few. Not a pipe: nothing to do.
    ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20);
    KeptHeap::keepFreedMemory();
    // What a server killed in the middle of a write left beside the store.
    openStore().removeLeftoverWrites();
    // Each request still reads every store file; only files whose bytes are
    // the same as at an earlier request skip being decoded again.
    DecodedFiles decoded;
    const PromptMCPServer server(serverVersion(), [&decoded] {
        return std::make_unique<VanelRepository>(openStore(), Clock::system(), &decoded);
    });

    LineReader reader(STDIN_FILENO);
    while (const auto line = reader.next()) {
        // Too long to read: answered as the server answers any line that is not JSON.
        if (!line->tooLong && isBlank(line->bytes))
            continue;
        const auto reply = server.writtenReply(line->tooLong ? QByteArray() : line->bytes);
        if (reply)
            writeLine(*reply);
        Log::event(QStringLiteral("mcp.line"),
                   {{QStringLiteral("bytes"), static_cast<double>(line->bytes.size())},
                    {QStringLiteral("replied"), reply ? 1.0 : 0.0},
                    {QStringLiteral("tooLong"), line->tooLong ? 1.0 : 0.0}});
    }
    return 0;
}
