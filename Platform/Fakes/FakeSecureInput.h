/*
 * Answers isActive from a plain flag, which starts out false.
 */
#pragma once

#include "Platform/SecureInput.h"

class FakeSecureInput final : public SecureInput {
public:
    bool active = false;
    bool isActive() override { return active; }
};
