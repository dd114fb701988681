#pragma once

#include "Platform/HiddenWebPage.h"
#include "Platform/WebEngine/TimedLoad.h"
#include "Platform/WebEngine/WebEngineCookies.h"

#include <memory>

class QWebEnginePage;
class QWebEngineProfile;

// A page that is never shown, on an off-the-record profile of its own: its
// cookies and cache live in memory and end with it.
class WebEngineHiddenWebPage final : public HiddenWebPage {
public:
    WebEngineHiddenWebPage();
    ~WebEngineHiddenWebPage() override;

    void setCookie(const WebCookie& cookie, Confirmed done) override;
    void load(const QUrl& url, const QString& userAgent, int timeoutSeconds, Settled settled) override;
    void readCookies(CookiesRead done) override;
    void stopLoading() override;

private:
    // The page goes before its profile, which the engine insists on.
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<QWebEnginePage> m_page;
    std::unique_ptr<WebEngineCookies> m_cookies;
    std::unique_ptr<TimedLoad> m_load;
    QString m_defaultUserAgent;
};
