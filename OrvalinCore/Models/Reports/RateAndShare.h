#pragma once

#include <QString>

// The review and share links of the rate and share actions.
struct RateAndShare {
    // The app's store page opened for writing a review (a build setting).
    static QString appStoreReview();
    // The site's review page for a platform tag and app version.
    static QString reviewPage(const QString& platform, const QString& version);
    // The site's root, tagged as shared from that platform.
    static QString shareLink(const QString& platform);
};
