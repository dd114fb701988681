#pragma once

#include <QString>

#include <optional>

// What `orvalin` answers without starting the app: --help, --version and a
// mistaken command line, and the requests it hands the app already running
// over the session bus (--list-prompts, --insert, --service-text, --summon).
// Nothing when the command line asks for the app itself.
class AppCommand {
public:
    static std::optional<int> answer(int argc, char** argv, const QString& version);
};
