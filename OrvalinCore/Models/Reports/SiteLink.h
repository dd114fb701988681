#pragma once

#include <QString>

// Links to pages of the maker's web site, tagged with where the visitor came from.
struct SiteLink {
    // "https://" and the site's host (a build setting), no trailing slash.
    static QString base();
    // The base, the path, then "?ref=" (or "&ref=" when the path has a query)
    // and the tag. Neither is encoded: both are the app's own texts.
    static QString url(const QString& path, const QString& ref);
};
