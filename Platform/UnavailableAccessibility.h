#pragma once

#include "Platform/Accessibility.h"

// Where no accessibility interface reaches the focused field, there is no
// element to write to, and insertion goes by paste.
class UnavailableAccessibility final : public Accessibility {
public:
    bool hasFocusedElement() override { return false; }
    bool focusedElementIsSecure() override { return false; }
    bool setFocusedSelectedText(const QString&) override { return false; }
    std::optional<QString> focusedSelectedText() override { return std::nullopt; }
};
