#pragma once

#include <QString>

#include <functional>

// Asks the person at the computer to prove they are its owner, with their own
// password.
class OwnerCheck {
public:
    enum class Outcome { passed, cancelled, failed, unavailable };

    virtual ~OwnerCheck() = default;

    // Whether a check can be made on this computer at all.
    virtual bool isAvailable() = 0;
    // Names the check for the interface, such as "your password".
    virtual QString checkName() = 0;
    // Asks, without blocking the caller; `done` runs once, later, on the
    // caller's thread. The reason completes "Orvalin is trying to ...".
    virtual void check(const QString& reason, std::function<void(Outcome)> done) = 0;
};
