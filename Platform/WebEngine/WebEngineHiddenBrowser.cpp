/*
 * Checks readiness anew at each openPage, and gives the caller a page of its own, or null when not
 * ready.
 */
#include "Platform/WebEngine/WebEngineHiddenBrowser.h"

#include "Platform/WebEngine/WebEngineHiddenWebPage.h"
#include "Platform/WebEngineReadiness.h"

bool WebEngineHiddenBrowser::isAvailable() const
{
    return WebEngineReadiness::canStart();
}

std::unique_ptr<HiddenWebPage> WebEngineHiddenBrowser::openPage()
{
    if (!isAvailable())
        return nullptr;
    return std::make_unique<WebEngineHiddenWebPage>();
}
