/*
 * Composes the store and site links for rating and sharing; the site links go through SiteLink,
 * which adds the tag.
 */
#include "OrvalinCore/Models/Reports/RateAndShare.h"

#include "OrvalinCore/Models/Reports/SiteLink.h"

#ifndef ORVALIN_STORE_PAGE
#error "ORVALIN_STORE_PAGE is set by the build"
#endif

QString RateAndShare::appStoreReview()
{
    // The store page setting must not carry a query of its own, because one is appended here.
    return QStringLiteral(ORVALIN_STORE_PAGE) + QStringLiteral("?action=write-review");
}

QString RateAndShare::reviewPage(const QString& platform, const QString& version)
{
    // The path already has a query, so for "linux" the tag is joined as "&ref=app-linux".
    return SiteLink::url(QStringLiteral("/review?platform=") + platform + QStringLiteral("&v=") + version,
                         QStringLiteral("app-") + platform);
}

QString RateAndShare::shareLink(const QString& platform)
{
    return SiteLink::url(QStringLiteral("/"), QStringLiteral("share-") + platform);
}
