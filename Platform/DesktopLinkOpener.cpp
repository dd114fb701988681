/*
 * Looks up a handler for the link's scheme to tell whether it can open, and leaves the opening to
 * Qt's desktop services.
 */
#include "Platform/DesktopLinkOpener.h"

#include "Platform/Linux/XdgMimeApps.h"

#include <QDesktopServices>

bool DesktopLinkOpener::canOpen(const QUrl& link)
{
    if (!link.isValid() || link.scheme().isEmpty())
        return false;
    return XdgMimeApps::handler(QStringLiteral("x-scheme-handler/") + link.scheme().toLower()).has_value();
}

bool DesktopLinkOpener::open(const QUrl& link)
{
    return link.isValid() && QDesktopServices::openUrl(link);
}
