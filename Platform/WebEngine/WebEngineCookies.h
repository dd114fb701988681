#pragma once

#include "Platform/WebCookie.h"

#include <QNetworkCookie>
#include <QObject>

#include <functional>
#include <vector>

class QWebEngineCookieStore;

// Follows one profile's cookie store: the engine tells of each cookie it adds
// or removes, but has no call that lists them. Answers run on the main thread
// after the call returns, and never once this object is gone.
class WebEngineCookies {
public:
    using Confirmed = std::function<void()>;
    using CookiesRead = std::function<void(std::vector<WebCookie>)>;

    explicit WebEngineCookies(QWebEngineCookieStore& store);

    // `done` runs once the store holds the cookie.
    void set(const WebCookie& cookie, Confirmed done);
    // Every cookie the store has told of so far, in the order it added them.
    void read(CookiesRead done);

    static WebCookie fromEngine(const QNetworkCookie& cookie);
    static QNetworkCookie toEngine(const WebCookie& cookie);

private:
    struct Pending {
        WebCookie cookie;
        Confirmed done;
    };

    void added(const QNetworkCookie& cookie);
    void removed(const QNetworkCookie& cookie);
    void confirm(const WebCookie& stored);

    QWebEngineCookieStore& m_store;
    std::vector<QNetworkCookie> m_cookies;
    std::vector<Pending> m_pending;
    // Declared last, so gone first: no answer reaches a half-destroyed owner.
    QObject m_context;
};
