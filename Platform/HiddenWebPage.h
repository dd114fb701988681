#pragma once

#include "Platform/WebCookie.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

// A web page that a browser engine loads out of sight, with a private cookie
// store of its own that nothing else reads and that ends with the page.
// Answers come later on the main thread, never before the call returns, and
// never once the page is destroyed.
class HiddenWebPage {
public:
    using Confirmed = std::function<void()>;
    // The page finished loading, or its load failed.
    using Settled = std::function<void()>;
    using CookiesRead = std::function<void(std::vector<WebCookie>)>;

    virtual ~HiddenWebPage() = default;

    virtual void setCookie(const WebCookie& cookie, Confirmed done) = 0;
    // `settled` runs once for this load.
    virtual void load(const QUrl& url, const QString& userAgent, int timeoutSeconds, Settled settled) = 0;
    // Every cookie of the store, in the store's order.
    virtual void readCookies(CookiesRead done) = 0;
    virtual void stopLoading() = 0;
};
