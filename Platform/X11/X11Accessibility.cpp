/*
 * Defers the choice of accessibility to a factory that tries AT-SPI first and falls back to
 * UnavailableAccessibility.
 */
#include "Platform/X11/X11Accessibility.h"

#include "Platform/DeferredAccessibility.h"
#include "Platform/UnavailableAccessibility.h"
#include "Platform/X11/AtspiAccessibility.h"

std::unique_ptr<Accessibility> X11Accessibility::make(FrontApp& frontApp)
{
    // The factory holds frontApp by reference, so frontApp must outlive it.
    return std::make_unique<DeferredAccessibility>([&frontApp]() -> std::unique_ptr<Accessibility> {
        if (auto atspi = AtspiAccessibility::connect(frontApp))
            return atspi;
        return std::make_unique<UnavailableAccessibility>();
    });
}
