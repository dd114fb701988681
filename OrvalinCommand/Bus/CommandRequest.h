#pragma once

#include <optional>
#include <string>

// A call to the running app in one of the plain forms a script, a voice tool
// or a desktop key writes: `--list-prompts`, `--summon`, `--insert NAME`,
// `--insert=NAME`, `--service-text`, `--service-text TEXT` and
// `--service-text=TEXT`. Any other command line is the app's program's to
// read; it hands a call it finds there back in one of these forms.
struct CommandRequest {
    enum class Kind { listPrompts, insert, serviceText, summon };
    Kind kind;
    // The prompt's name or id for an insert; the text for the text service,
    // absent when it comes on standard input.
    std::optional<std::string> text;

    static std::optional<CommandRequest> from(int argc, const char* const* argv);
};
