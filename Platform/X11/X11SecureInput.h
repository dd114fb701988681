#pragma once

#include "Platform/SecureInput.h"

// X11 has no secure-input flag; what it can tell is that another client holds
// an active keyboard grab, as password prompts and screen lockers do.
class X11SecureInput final : public SecureInput {
public:
    bool isActive() override;
};
