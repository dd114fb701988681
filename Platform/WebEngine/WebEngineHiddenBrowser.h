#pragma once

#include "Platform/HiddenBrowser.h"

// Hidden pages on Qt WebEngine. The engine and its processes start with the
// first page opened, not before.
class WebEngineHiddenBrowser final : public HiddenBrowser {
public:
    bool isAvailable() const override;
    std::unique_ptr<HiddenWebPage> openPage() override;
};
