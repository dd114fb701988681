#pragma once

#include <QString>

#include <optional>

// The focused element of the front application, through the desktop's
// accessibility interface.
class Accessibility {
public:
    virtual ~Accessibility() = default;
    virtual bool hasFocusedElement() = 0;
    virtual bool focusedElementIsSecure() = 0;
    // Replaces the focused element's selection, or inserts at its caret; false
    // when the element refuses.
    virtual bool setFocusedSelectedText(const QString& text) = 0;
    // The focused element's selected text, empty when nothing is selected;
    // absent when there is no focused element or it gives no text.
    virtual std::optional<QString> focusedSelectedText() = 0;
};
