/*
 * Describes the server's command line in one table, which holds the usage text and the options
 * that `main` answers before it reads any input.
 */
#include "OrvalinMCP/ServerCommandLine.h"

const CommandLineOptions& ServerCommandLine::options()
{
    using Value = CommandLineOptions::Value;
    // Built on the first call and kept until the program exits, so the returned reference stays
    // valid for callers.
    static const CommandLineOptions options(
        QStringLiteral("orvalin-mcp"),
        QStringLiteral("Usage: orvalin-mcp\n"
                       "The MCP server that AI apps start to list, add, edit, use and improve your\n"
                       "Orvalin prompts. It speaks JSON-RPC on standard input and output, one message\n"
                       "a line, until its input ends, and reads the store in ORVALIN_STORE or\n"
                       "~/.local/share/Orvalin."),
        {
            {QStringLiteral("--help"), QStringLiteral("-h"), Value::none, {}, QStringLiteral("show this help and end")},
            {QStringLiteral("--version"), {}, Value::none, {}, QStringLiteral("show the version and end")},
        });
    return options;
}
