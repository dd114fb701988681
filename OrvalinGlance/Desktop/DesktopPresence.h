#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Whether a desktop answers where a program would show its windows, asked
// before the application object exists: Qt ends a program that finds none
// with an abort and a word about reinstalling it.
class DesktopPresence {
public:
    DesktopPresence() = delete;

    // An X server or a Wayland compositor that the environment (or the
    // toolkit's -platform and -display options among `arguments`) names and
    // that takes a connection. A platform of Qt's other than those two, such
    // as offscreen, is the user's choice and counts as found.
    static bool found(const QProcessEnvironment& environment, const QStringList& arguments);
    // The line for standard error, naming the program.
    static QString notFoundText(const QString& program);
};
