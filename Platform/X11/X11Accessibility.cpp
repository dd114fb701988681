#include "Platform/X11/X11Accessibility.h"

#include "Platform/UnavailableAccessibility.h"
#include "Platform/X11/AtspiAccessibility.h"

std::unique_ptr<Accessibility> X11Accessibility::make(FrontApp& frontApp)
{
    if (auto atspi = AtspiAccessibility::connect(frontApp))
        return atspi;
    return std::make_unique<UnavailableAccessibility>();
}
