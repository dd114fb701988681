#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// "orvalin --list-prompts" and "orvalin --insert NAME": a second start of the
// program that asks the running app over the session bus and ends
// (BusCommand makes the call).
class VoiceCommandLine {
public:
    struct Request {
        enum class Kind { list, insert } kind;
        // The prompt's name (or id) for an insert.
        QString prompt;
    };

    // Nothing for an ordinary start; the program's name comes first.
    static std::optional<Request> requestIn(const QStringList& arguments);
};
