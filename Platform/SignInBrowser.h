#pragma once

#include "Platform/SignInWebView.h"

#include <memory>

// Opens web pages for the user to sign in on, where the desktop has a browser
// engine for it.
class SignInBrowser {
public:
    virtual ~SignInBrowser() = default;

    virtual bool isAvailable() const = 0;
    // None when no engine is available.
    virtual std::unique_ptr<SignInWebView> openView() = 0;
};
