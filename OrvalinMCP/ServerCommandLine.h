#pragma once

#include "OrvalinCore/Support/CommandLineOptions.h"

// The options of `orvalin-mcp`: only --help and --version. AI apps start the
// server without arguments; anything else on its command line is a mistake.
class ServerCommandLine {
public:
    static const CommandLineOptions& options();
};
