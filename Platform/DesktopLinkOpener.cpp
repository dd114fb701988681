#include "Platform/DesktopLinkOpener.h"

#include <QDesktopServices>

bool DesktopLinkOpener::open(const QUrl& link)
{
    return link.isValid() && QDesktopServices::openUrl(link);
}
