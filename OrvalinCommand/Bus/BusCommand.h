#pragma once

#include "OrvalinCommand/Bus/CommandRequest.h"

#include <cstdio>
#include <string>

// Makes a command's call to the running app over the session bus with
// libdbus, prints the answer or why there is none, and gives the command's
// exit status:
// - --list-prompts and --insert: 0 done, 1 refused by the app (locked,
//   store unreadable), not reached, or (--insert) the text not put into the
//   app in front, 2 no such prompt or no name given;
// - --service-text: 0 the chosen vanel's text printed, 1 no vanel chosen or
//   the app not reached, 2 no text to hand over or refused by the service;
// - --summon: 0 done, 1 the app not reached.
class BusCommand {
public:
    struct Streams {
        std::FILE* in;
        std::FILE* out;
        std::FILE* err;
    };

    static constexpr const char* serviceName = "com.orvalin.Orvalin";
    // Long enough for the owner to type their password when the app lock
    // asks, and for a long text to be typed.
    static constexpr int promptsTimeout = 180'000;
    // Longer than the text service's own patience, so that its answer arrives.
    static constexpr int serviceTextTimeout = 60'000;
    static constexpr int summonTimeout = 10'000;
    // The longest selection the text service takes, in UTF-16 units; reading
    // standard input stops just past it.
    static constexpr std::size_t maxTextLength = 1 << 20;

    // On the session bus, or on the bus at `busAddress` when one is given.
    static int run(const CommandRequest& request, Streams streams, const std::string& busAddress = {},
                   const char* service = serviceName);
};
