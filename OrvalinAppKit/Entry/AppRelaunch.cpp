/*
 * Builds the word list for a fresh copy of the app and starts it, giving up the single-instance
 * claim before the launch.
 */
#include "OrvalinAppKit/Entry/AppRelaunch.h"

#include "OrvalinAppKit/Entry/SingleInstance.h"
#include "OrvalinAppKit/Entry/UrlEntryPoints.h"

#include <QProcess>

QStringList AppRelaunch::argumentsFrom(const QStringList& arguments)
{
    const QStringList links = UrlEntryPoints::linksIn(arguments);
    QStringList kept;
    for (const QString& argument : arguments) {
        if (!links.contains(argument))
            kept << argument;
    }
    return kept;
}

bool AppRelaunch::start(SingleInstance& instance, const QString& program, const QStringList& arguments)
{
    instance.release();
    if (QProcess::startDetached(program, arguments))
        return true;
    // An empty list, since this copy is already running and has nothing to hand to another.
    instance.claim({});
    return false;
}
