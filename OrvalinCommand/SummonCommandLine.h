#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QTextStream>

// "orvalin --summon": asks the running app to open the flower as the summon
// key does, for desktops where the compositor binds keys itself and runs this
// command, and ends.
class SummonCommandLine {
public:
    static inline const QString option = QStringLiteral("--summon");

    // Whether the arguments (the program's name first) ask for a summon.
    static bool requestedIn(const QStringList& arguments);
    // The command's exit status: 0 done, 1 when no app answered.
    static int run(QDBusConnection bus, const QString& serviceName, QTextStream& err);
};
