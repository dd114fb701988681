#pragma once

#include "Platform/HiddenWebPage.h"

#include <memory>

// Opens web pages out of sight, where the desktop has a browser engine for it.
class HiddenBrowser {
public:
    virtual ~HiddenBrowser() = default;

    virtual bool isAvailable() const = 0;
    // None when no engine is available.
    virtual std::unique_ptr<HiddenWebPage> openPage() = 0;
};
