#pragma once

#include <QString>
#include <QStringList>

class SingleInstance;

// Starting the app again, as a new language needs: the running copy lets go
// of its single-instance lock and socket first, or the new one would hand
// its arguments back to it and end.
class AppRelaunch {
public:
    // What the new copy is given: the same words, less links, which this
    // copy has already handled.
    static QStringList argumentsFrom(const QStringList& arguments);
    // False when the program did not start; this copy then holds the
    // instance again and goes on.
    static bool start(SingleInstance& instance, const QString& program, const QStringList& arguments);
};
