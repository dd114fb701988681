#pragma once

#include <QString>
#include <QStringList>

// "orvalin --summon": asks the running app to open the flower as the summon
// key does, for desktops where the compositor binds keys itself and runs this
// command, and ends (BusCommand makes the call).
class SummonCommandLine {
public:
    static inline const QString option = QStringLiteral("--summon");

    // Whether the arguments (the program's name first) ask for a summon.
    static bool requestedIn(const QStringList& arguments);
};
