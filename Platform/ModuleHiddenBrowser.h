#pragma once

#include "Platform/HiddenBrowser.h"
#include "Platform/WebEngineModule.h"
#include "Platform/WebEngineReadiness.h"

// The engine module's hidden pages; the module is loaded with the first one.
class ModuleHiddenBrowser final : public HiddenBrowser {
public:
    explicit ModuleHiddenBrowser(WebEngineModule& module) : m_module(module) {}

    bool isAvailable() const override { return m_module.isInstalled() && WebEngineReadiness::canStart(); }
    std::unique_ptr<HiddenWebPage> openPage() override
    {
        HiddenBrowser* browser = isAvailable() ? m_module.hiddenBrowser() : nullptr;
        return browser ? browser->openPage() : nullptr;
    }

private:
    WebEngineModule& m_module;
};
