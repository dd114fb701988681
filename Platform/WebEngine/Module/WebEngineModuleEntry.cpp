#include "Platform/WebEngine/WebEngineHiddenBrowser.h"
#include "Platform/WebEngine/WebEngineSignInBrowser.h"
#include "Platform/WebEngineModule.h"

// The module's browsers live as long as it is loaded, which is to the end.
extern "C" Q_DECL_EXPORT HiddenBrowser* orvalinWebEngineHiddenBrowser()
{
    static WebEngineHiddenBrowser browser;
    return &browser;
}

extern "C" Q_DECL_EXPORT SignInBrowser* orvalinWebEngineSignInBrowser()
{
    static WebEngineSignInBrowser browser;
    return &browser;
}

static_assert(std::is_same_v<decltype(&orvalinWebEngineHiddenBrowser), WebEngineModule::HiddenBrowserEntry>);
static_assert(std::is_same_v<decltype(&orvalinWebEngineSignInBrowser), WebEngineModule::SignInBrowserEntry>);
