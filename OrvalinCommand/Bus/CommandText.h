#pragma once

#include <string>
#include <string_view>

// The few texts the `orvalin` command prints itself, in UTF-8. They carry
// the contexts and comments under which the translations hold them, so that
// lupdate finds them here although the command loads no Qt; the app
// installs no compiled translation yet, so each is its English source.
class CommandText {
public:
    enum class Message {
        // %1 is the system's own error message.
        notReached,
        // %1 is the name asked for.
        noSuchPrompt,
        emptySelection,
        // %1 is the program's path, %2 the system's reason.
        cannotStartApp,
    };

    static std::string text(Message message, std::string_view first = {}, std::string_view second = {});
};
