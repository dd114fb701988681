#pragma once

#include "Platform/SignInBrowser.h"
#include "Platform/WebEngineModule.h"
#include "Platform/WebEngineReadiness.h"

// The engine module's sign-in views; the module is loaded with the first one.
class ModuleSignInBrowser final : public SignInBrowser {
public:
    explicit ModuleSignInBrowser(WebEngineModule& module) : m_module(module) {}

    bool isAvailable() const override { return m_module.isInstalled() && WebEngineReadiness::canShowViews(); }
    std::unique_ptr<SignInWebView> openView() override
    {
        SignInBrowser* browser = isAvailable() ? m_module.signInBrowser() : nullptr;
        return browser ? browser->openView() : nullptr;
    }

private:
    WebEngineModule& m_module;
};
