/*
 * Compares the whole argument list with a few fixed forms, without Qt. One word too many, or a
 * form it does not know, gives nothing, and no message is printed here.
 */
#include "OrvalinCommand/Bus/CommandRequest.h"

#include <string_view>

namespace {

// The value of `--name=value`, when the argument has that form.
std::optional<std::string> joinedValue(std::string_view argument, std::string_view name)
{
    // The size check keeps the index in range, and the '=' check turns away longer names such as
    // `--inserted`.
    if (argument.size() <= name.size() || !argument.starts_with(name) || argument[name.size()] != '=')
        return std::nullopt;
    // `--insert=` gives an empty string, not nothing, so it still counts as an insert.
    return std::string(argument.substr(name.size() + 1));
}

} // namespace

std::optional<CommandRequest> CommandRequest::from(int argc, const char* const* argv)
{
    using Kind = CommandRequest::Kind;
    if (argc < 2 || argc > 3)
        return std::nullopt;
    const std::string_view option = argv[1];
    if (argc == 3) {
        // As the full reading does, the word after takes the value whatever it is.
        if (option == "--insert")
            return CommandRequest{Kind::insert, std::string(argv[2])};
        if (option == "--service-text")
            return CommandRequest{Kind::serviceText, std::string(argv[2])};
        return std::nullopt;
    }
    // A lone `--insert` matches none of the forms below and gives nothing.
    if (option == "--list-prompts")
        return CommandRequest{Kind::listPrompts, std::nullopt};
    if (option == "--summon")
        return CommandRequest{Kind::summon, std::nullopt};
    if (option == "--service-text")
        return CommandRequest{Kind::serviceText, std::nullopt};
    if (auto name = joinedValue(option, "--insert"))
        return CommandRequest{Kind::insert, std::move(name)};
    if (auto text = joinedValue(option, "--service-text"))
        return CommandRequest{Kind::serviceText, std::move(text)};
    return std::nullopt;
}
