#pragma once

#include "OrvalinCore/Support/CommandLineOptions.h"

// Every option `orvalin` takes, with its help: one row each. The program
// answers --help, --version and a mistaken command line from this table
// before any window, bus or second copy is started.
class AppCommandLine {
public:
    static const CommandLineOptions& options();
};
