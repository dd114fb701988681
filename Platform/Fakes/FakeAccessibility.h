#pragma once

#include "Platform/Accessibility.h"

#include <QStringList>

// A focused element a test describes; it keeps every text it was asked to take
// and counts how often its selection was read.
class FakeAccessibility final : public Accessibility {
public:
    bool focused = true;
    bool secure = false;
    bool accepts = true;
    QStringList written;
    // What the element answers for its selection; absent for no text value.
    std::optional<QString> selection;
    int selectionReads = 0;

    bool hasFocusedElement() override { return focused; }
    bool focusedElementIsSecure() override { return secure; }
    bool setFocusedSelectedText(const QString& text) override
    {
        written.append(text);
        return accepts;
    }
    std::optional<QString> focusedSelectedText() override
    {
        ++selectionReads;
        return focused ? selection : std::nullopt;
    }
};
