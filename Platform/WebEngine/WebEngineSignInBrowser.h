#pragma once

#include "Platform/SignInBrowser.h"

// Sign-in views on Qt WebEngine. The engine and its processes start with the
// first view opened, not before.
class WebEngineSignInBrowser final : public SignInBrowser {
public:
    bool isAvailable() const override;
    std::unique_ptr<SignInWebView> openView() override;
};
