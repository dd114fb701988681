/*
 * Joins the site's host, a path and a visitor tag into a link.
 */
#include "OrvalinCore/Models/Reports/SiteLink.h"

#ifndef ORVALIN_SITE_HOST
#error "ORVALIN_SITE_HOST is set by the build"
#endif

QString SiteLink::base()
{
    return QStringLiteral("https://") + QStringLiteral(ORVALIN_SITE_HOST);
}

QString SiteLink::url(const QString& path, const QString& ref)
{
    // The path must begin with a slash, since base() ends without one: "/" and "share-linux" give
    // "/?ref=share-linux" after the host.
    const QChar separator = path.contains(u'?') ? u'&' : u'?';
    return base() + path + separator + QStringLiteral("ref=") + ref;
}
