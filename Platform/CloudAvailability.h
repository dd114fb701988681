#pragma once

// Whether the shared key-value store can carry sync.
class CloudAvailability {
public:
    virtual ~CloudAvailability() = default;

    // It can be used now.
    virtual bool isAvailable() const = 0;
    // This build can use it at all, once the user has set it up.
    virtual bool hasEntitlement() const = 0;
};
