#pragma once

#include "Platform/HiddenBrowser.h"

// This build carries no browser engine, so no page can be opened out of sight.
class UnavailableHiddenBrowser final : public HiddenBrowser {
public:
    bool isAvailable() const override { return false; }
    std::unique_ptr<HiddenWebPage> openPage() override { return nullptr; }
};
