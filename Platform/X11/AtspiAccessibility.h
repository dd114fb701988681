#pragma once

#include "Platform/Accessibility.h"

#include <chrono>
#include <memory>

class FrontApp;
struct _AtspiAccessible;

// The focused element of the front application through AT-SPI, the
// accessibility bus of Linux desktops. Every call is a D-Bus round trip bounded
// by a timeout, so an application that hangs costs the caller that long at most.
class AtspiAccessibility final : public Accessibility {
public:
    static constexpr std::chrono::milliseconds defaultCallBound{300};

    // Nothing when the desktop runs no accessibility bus (or its registry
    // does not answer within the bound).
    static std::unique_ptr<AtspiAccessibility> connect(FrontApp& frontApp,
                                                       std::chrono::milliseconds callBound = defaultCallBound);

    bool hasFocusedElement() override;
    bool focusedElementIsSecure() override;
    std::optional<QString> focusedSelectedText() override;
    bool setFocusedSelectedText(const QString& text) override;

private:
    explicit AtspiAccessibility(FrontApp& frontApp);

    struct Unref {
        void operator()(_AtspiAccessible* object) const;
    };
    using Element = std::unique_ptr<_AtspiAccessible, Unref>;

    Element focusedElement();
    Element frontApplication();
    static Element focusedDescendant(_AtspiAccessible* root);

    FrontApp& m_frontApp;
};
