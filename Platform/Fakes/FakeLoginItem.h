#pragma once

#include "Platform/LoginItem.h"

#include <vector>

// Keeps every change asked for; `refusal` makes the desktop say no.
class FakeLoginItem final : public LoginItem {
public:
    bool enabled = false;
    std::vector<bool> requests;
    std::optional<QString> refusal;

    bool isEnabled() const override { return enabled; }
    std::optional<QString> setEnabled(bool on) override
    {
        requests.push_back(on);
        if (refusal)
            return refusal;
        enabled = on;
        return std::nullopt;
    }
};
