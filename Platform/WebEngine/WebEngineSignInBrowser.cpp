/*
 * Needs a widgets application besides what hidden pages need; the caller owns the view it gets, or
 * gets null.
 */
#include "Platform/WebEngine/WebEngineSignInBrowser.h"

#include "Platform/WebEngine/WebEngineSignInWebView.h"
#include "Platform/WebEngineReadiness.h"

bool WebEngineSignInBrowser::isAvailable() const
{
    return WebEngineReadiness::canShowViews();
}

std::unique_ptr<SignInWebView> WebEngineSignInBrowser::openView()
{
    if (!isAvailable())
        return nullptr;
    return std::make_unique<WebEngineSignInWebView>();
}
