#pragma once

#include "Platform/SignInWebView.h"
#include "Platform/WebEngine/TimedLoad.h"
#include "Platform/WebEngine/WebEngineCookies.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWebEngineProfile;
class QWebEngineView;

// A web view the user signs in on, on an off-the-record profile of its own,
// that tells sites the engine's plain Chromium user agent.
class WebEngineSignInWebView final : public SignInWebView {
public:
    WebEngineSignInWebView();
    ~WebEngineSignInWebView() override;

    QWidget* widget() override;
    void load(const QUrl& url, int timeoutSeconds) override;
    void evaluate(const QString& script, Evaluated done) override;
    void readCookies(CookiesRead done) override;

private:
    std::unique_ptr<QWebEngineProfile> m_profile;
    // A window that holds the view may delete it first.
    QPointer<QWebEngineView> m_view;
    std::unique_ptr<WebEngineCookies> m_cookies;
    std::unique_ptr<TimedLoad> m_load;
    // Declared last, so gone first: no script answer reaches a half-destroyed view.
    QObject m_context;
};
