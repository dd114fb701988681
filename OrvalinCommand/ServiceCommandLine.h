#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// "orvalin --service-text [TEXT]": hands the text (or, without one, what
// comes on standard input) to the running app's text service, which opens
// the flower on it, and prints the chosen vanel's text (BusCommand makes the
// call). Meant for a key the user binds on their desktop, between two
// clipboard commands.
class ServiceCommandLine {
public:
    // Nothing for another start; the program's name comes first. The text
    // is absent when it is to be read from standard input.
    static std::optional<std::optional<QString>> requestIn(const QStringList& arguments);
};
