#pragma once

#include "Platform/SecureInput.h"

#include <functional>

// X11 has no secure-input flag; what it can tell is that another client holds
// an active keyboard grab, as password prompts and screen lockers do.
class X11SecureInput final : public SecureInput {
public:
    // `ownGrab` tells whether this process itself holds the keyboard (one of
    // its menus is open); by default, whether one of its popups is shown.
    explicit X11SecureInput(std::function<bool()> ownGrab = {});

    bool isActive() override;

    static bool ownPopupShown();

private:
    std::function<bool()> m_ownGrab;
};
