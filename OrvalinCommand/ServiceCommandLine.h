#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

// "orvalin --service-text [TEXT]": hands the text (or, without one, what
// comes on standard input) to the running app's text service, which opens
// the flower on it, and prints the chosen vanel's text. Meant for a key the
// user binds on their desktop, between two clipboard commands.
class ServiceCommandLine {
public:
    // Longer than the service's own patience, so that its answer arrives.
    static constexpr int answerTimeout = 60'000;

    // Nothing for another start; the program's name comes first. The text
    // is absent when it is to be read from standard input.
    static std::optional<std::optional<QString>> requestIn(const QStringList& arguments);
    // The program's exit status: 0 the text was printed, 1 no vanel was
    // chosen or the app was not reached, 2 no text to hand over.
    static int run(const QStringList& arguments, QDBusConnection bus, const QString& serviceName, QTextStream& in,
                   QTextStream& out, QTextStream& err);
};
