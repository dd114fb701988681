#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

// "orvalin --list-prompts" and "orvalin --insert NAME": a second start of the
// program that asks the running app over the session bus and ends.
class VoiceCommandLine {
public:
    struct Request {
        enum class Kind { list, insert } kind;
        // The prompt's name (or id) for an insert.
        QString prompt;
    };

    // Nothing for an ordinary start; the program's name comes first.
    static std::optional<Request> requestIn(const QStringList& arguments);
    // The program's exit status: 0 done, 1 refused by the app or not reached,
    // 2 no such prompt or a malformed request.
    static int run(const QStringList& arguments, QDBusConnection bus, const QString& serviceName, QTextStream& out,
                   QTextStream& err);
};
