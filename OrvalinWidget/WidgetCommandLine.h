#pragma once

#include "OrvalinCore/Support/CommandLineOptions.h"

// Every option `orvalin-widget` takes, with its help. The program answers
// --help, --version and a mistaken command line from this table before any
// window, bus or desktop is needed.
class WidgetCommandLine {
public:
    static const CommandLineOptions& options();
};
