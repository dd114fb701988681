/*
 * Mirrors the cookie store in m_cookies from its added and removed signals, and answers reads from
 * that mirror. A set waits in m_pending until the store reports a cookie of the same name, domain
 * and path, and that report runs its callback.
 */
#include "Platform/WebEngine/WebEngineCookies.h"

#include <QUrl>
#include <QWebEngineCookieStore>

#include <algorithm>
#include <utility>

namespace {

QString bareDomain(const QString& domain)
{
    // Both ".example.com" and "example.com" give "example.com".
    return domain.startsWith(QLatin1Char('.')) ? domain.mid(1) : domain;
}

// The store may give a cookie set for "host" back as ".host".
bool sameCookie(const WebCookie& a, const WebCookie& b)
{
    return a.name == b.name && bareDomain(a.domain) == bareDomain(b.domain) && a.path == b.path;
}

// The address the store judges a cookie by: a secure cookie needs a secure one.
QUrl originOf(const WebCookie& cookie)
{
    QUrl origin;
    origin.setScheme(cookie.secure ? QStringLiteral("https") : QStringLiteral("http"));
    origin.setHost(bareDomain(cookie.domain));
    origin.setPath(cookie.path.isEmpty() ? QStringLiteral("/") : cookie.path);
    return origin;
}

} // namespace

WebEngineCookies::WebEngineCookies(QWebEngineCookieStore& store) : m_store(store)
{
    QObject::connect(&store, &QWebEngineCookieStore::cookieAdded, &m_context,
                     [this](const QNetworkCookie& cookie) { added(cookie); });
    QObject::connect(&store, &QWebEngineCookieStore::cookieRemoved, &m_context,
                     [this](const QNetworkCookie& cookie) { removed(cookie); });
    // Asked for after both signals are connected, so that no cookie it reports is missed.
    store.loadAllCookies();
}

void WebEngineCookies::set(const WebCookie& cookie, Confirmed done)
{
    // Waits in the list before the store is told, so the report cannot come ahead of it.
    m_pending.push_back({cookie, std::move(done)});
    m_store.setCookie(toEngine(cookie), originOf(cookie));
}

void WebEngineCookies::read(CookiesRead done)
{
    // The list is built when the queued call runs, so changes reported in the meantime are in it.
    QMetaObject::invokeMethod(
        &m_context,
        [this, done = std::move(done)] {
            std::vector<WebCookie> cookies;
            cookies.reserve(m_cookies.size());
            for (const QNetworkCookie& cookie : m_cookies)
                cookies.push_back(fromEngine(cookie));
            done(std::move(cookies));
        },
        Qt::QueuedConnection);
}

WebCookie WebEngineCookies::fromEngine(const QNetworkCookie& cookie)
{
    // An empty path becomes "/", the default of WebCookie, so that sameCookie can match the two.
    return WebCookie{QString::fromUtf8(cookie.name()), QString::fromUtf8(cookie.value()), cookie.domain(),
                     cookie.path().isEmpty() ? QStringLiteral("/") : cookie.path(), cookie.isSecure()};
}

QNetworkCookie WebEngineCookies::toEngine(const WebCookie& cookie)
{
    QNetworkCookie engine(cookie.name.toUtf8(), cookie.value.toUtf8());
    engine.setDomain(cookie.domain);
    engine.setPath(cookie.path);
    engine.setSecure(cookie.secure);
    return engine;
}

void WebEngineCookies::added(const QNetworkCookie& cookie)
{
    // The store replaces a cookie of the same name, domain and path.
    const auto same = std::find_if(m_cookies.begin(), m_cookies.end(),
                                   [&](const QNetworkCookie& kept) { return kept.hasSameIdentifier(cookie); });
    // Overwriting in place keeps a changed cookie's position in the order read gives.
    if (same != m_cookies.end())
        *same = cookie;
    else
        m_cookies.push_back(cookie);
    confirm(fromEngine(cookie));
}

void WebEngineCookies::removed(const QNetworkCookie& cookie)
{
    std::erase_if(m_cookies, [&](const QNetworkCookie& kept) { return kept.hasSameIdentifier(cookie); });
}

void WebEngineCookies::confirm(const WebCookie& stored)
{
    // The oldest match is taken: two sets of one cookie need two reports, and are confirmed in the
    // order they were made.
    const auto pending = std::find_if(m_pending.begin(), m_pending.end(),
                                      [&](const Pending& waiting) { return sameCookie(waiting.cookie, stored); });
    // Cookies that sites set themselves have nobody waiting.
    if (pending == m_pending.end())
        return;
    // Moved out and erased before the call, since the callback may call set again, which can
    // reallocate m_pending and invalidate the iterator.
    Confirmed done = std::move(pending->done);
    m_pending.erase(pending);
    done();
}
