/*
 * Opens links through the desktop and starts applications from their desktop entries, without a
 * shell in between.
 */
#include "Platform/DesktopWorkspace.h"

#include "Platform/DesktopEntry.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>

bool DesktopWorkspace::openUrl(const QUrl& url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}

// `done` is called once on each path, before this returns. An id without an entry file is
// notInstalled; an unusable entry or a failed start is failed.
void DesktopWorkspace::launchApp(const QString& desktopID, Launched done)
{
    const auto path = DesktopEntry::find(desktopID);
    if (!path)
        return done(Launch::notInstalled);
    const auto entry = DesktopEntry::read(*path);
    if (!entry)
        return done(Launch::failed);
    const QString folder = entry->workingDirectory.isEmpty() ? QDir::homePath() : entry->workingDirectory;
    done(QProcess::startDetached(entry->program, entry->arguments, folder) ? Launch::started
                                                                            : Launch::failed);
}
