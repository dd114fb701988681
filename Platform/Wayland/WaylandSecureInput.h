#pragma once

#include "Platform/SecureInput.h"

// A Wayland compositor tells no program whether another holds the keyboard
// for a password: its virtual keyboard's keys reach only the focused window,
// and a lock screen or a password prompt that has the focus takes them as the
// user's own. Nothing to ask, so nothing is ever reported.
class WaylandSecureInput final : public SecureInput {
public:
    bool isActive() override { return false; }
};
