#pragma once

#include "Platform/OwnerCheck.h"

#include <functional>
#include <optional>

// The owner check the app lock asks: the user's own password on this desktop.
class BiometricLock {
public:
    enum class Failure { unavailable, cancelled, failed };

    // What the user is told; a cancelled check tells nothing.
    static std::optional<QString> description(Failure failure);

    explicit BiometricLock(OwnerCheck& check);

    bool isAvailable() const { return m_check.isAvailable(); }
    // Names the check for the interface, such as "your password".
    QString biometryName() const;
    // `done` gets nothing when the owner passed, else why not.
    void authenticate(const QString& reason, std::function<void(std::optional<Failure>)> done);

private:
    OwnerCheck& m_check;
};
