#pragma once

#include <QString>

#include <optional>

// What the app's program answers before it starts the app, having read the
// whole command line: --help, --version and a mistaken command line, and the
// requests it hands the app already running over the session bus
// (--list-prompts, --insert, --service-text, --summon, in any form the
// command itself does not take). Nothing when the command line asks for the
// app itself.
class AppCommand {
public:
    static std::optional<int> answer(int argc, char** argv, const QString& version);
};
