#pragma once

#include "Platform/Accessibility.h"

#include <QStringList>

// A focused element a test describes; it keeps every text it was asked to take.
class FakeAccessibility final : public Accessibility {
public:
    bool focused = true;
    bool secure = false;
    bool accepts = true;
    std::optional<QString> selectedText;
    QStringList written;

    bool hasFocusedElement() override { return focused; }
    bool focusedElementIsSecure() override { return secure; }
    std::optional<QString> focusedSelectedText() override { return focused ? selectedText : std::nullopt; }
    bool setFocusedSelectedText(const QString& text) override
    {
        written.append(text);
        return accepts;
    }
};
