#include "Platform/WebEngine/WebEngineHiddenWebPage.h"

#include "Platform/WebEngine/WebEngineStart.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <utility>

WebEngineHiddenWebPage::WebEngineHiddenWebPage()
{
    WebEngineStart::prepare();
    // A profile made without a storage name is off the record.
    m_profile = std::make_unique<QWebEngineProfile>();
    m_defaultUserAgent = m_profile->httpUserAgent();
    m_page = std::make_unique<QWebEnginePage>(m_profile.get());
    // The engine makes a page's browser, and with it the cookie store's
    // connection, only when the page is first used; cookies set before that
    // wait unconfirmed until a load.
    m_page->runJavaScript(QString());
    m_cookies = std::make_unique<WebEngineCookies>(*m_profile->cookieStore());
    m_load = std::make_unique<TimedLoad>(*m_page);
}

WebEngineHiddenWebPage::~WebEngineHiddenWebPage()
{
    // Answers still on their way are dropped with these, before the page goes.
    m_load.reset();
    m_cookies.reset();
    m_page.reset();
}

void WebEngineHiddenWebPage::setCookie(const WebCookie& cookie, Confirmed done)
{
    m_cookies->set(cookie, std::move(done));
}

void WebEngineHiddenWebPage::load(const QUrl& url, const QString& userAgent, int timeoutSeconds, Settled settled)
{
    m_profile->setHttpUserAgent(userAgent.isEmpty() ? m_defaultUserAgent : userAgent);
    m_load->start(url, timeoutSeconds, std::move(settled));
}

void WebEngineHiddenWebPage::readCookies(CookiesRead done)
{
    m_cookies->read(std::move(done));
}

void WebEngineHiddenWebPage::stopLoading()
{
    m_load->stop();
}
