#pragma once

#include "Platform/Accessibility.h"

#include <memory>

class FrontApp;

// The accessibility interface this desktop offers: AT-SPI where the desktop
// runs its bus, else none, so that text goes by the clipboard. It returns at
// once; the bus is reached on a worker thread.
class X11Accessibility {
public:
    static std::unique_ptr<Accessibility> make(FrontApp& frontApp);
};
