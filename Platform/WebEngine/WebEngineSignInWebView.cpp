#include "Platform/WebEngine/WebEngineSignInWebView.h"

#include "Platform/WebEngine/PlainUserAgent.h"
#include "Platform/WebEngine/SettledScript.h"
#include "Platform/WebEngine/SignInPage.h"
#include "Platform/WebEngine/WebEngineStart.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <utility>

WebEngineSignInWebView::WebEngineSignInWebView()
{
    WebEngineStart::prepare();
    // A profile made without a storage name is off the record.
    m_profile = std::make_unique<QWebEngineProfile>();
    m_profile->setHttpUserAgent(PlainUserAgent::from(m_profile->httpUserAgent()));
    m_view = new QWebEngineView;
    auto* page = new SignInPage(m_profile.get(), m_view);
    m_view->setPage(page);
    m_cookies = std::make_unique<WebEngineCookies>(*m_profile->cookieStore());
    m_load = std::make_unique<TimedLoad>(*page);
}

WebEngineSignInWebView::~WebEngineSignInWebView()
{
    m_load.reset();
    m_cookies.reset();
    // The view takes its page and pop-ups along, which must go before the profile.
    delete m_view.data();
}

QWidget* WebEngineSignInWebView::widget()
{
    return m_view.data();
}

void WebEngineSignInWebView::load(const QUrl& url, int timeoutSeconds)
{
    if (m_view)
        m_load->start(url, timeoutSeconds, nullptr);
}

void WebEngineSignInWebView::evaluate(const QString& script, Evaluated done)
{
    if (!m_view) {
        QMetaObject::invokeMethod(&m_context, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    // The isolated world reads the page as the page does, without the page's
    // own scripts seeing or changing what is asked.
    m_view->page()->runJavaScript(
        SettledScript::wrapped(script), QWebEngineScript::ApplicationWorld,
        [context = QPointer<QObject>(&m_context), done = std::move(done)](const QVariant& result) {
            if (!context)
                return;
            QMetaObject::invokeMethod(
                context.data(), [done, answer = SettledScript::resultOf(result)] { done(answer); },
                Qt::QueuedConnection);
        });
}

void WebEngineSignInWebView::readCookies(CookiesRead done)
{
    m_cookies->read(std::move(done));
}
