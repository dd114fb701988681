#pragma once

// Whether some program has taken the keyboard for itself, as password prompts
// do; synthetic keys must not be sent then.
class SecureInput {
public:
    virtual ~SecureInput() = default;
    virtual bool isActive() = 0;
};
