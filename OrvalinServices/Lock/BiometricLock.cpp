/*
 * Has the platform confirm the device's owner and turns its outcome into an optional failure,
 * empty when the owner passed, along with the translated wording the user sees.
 */
#include "OrvalinServices/Lock/BiometricLock.h"

#include <QCoreApplication>

std::optional<QString> BiometricLock::description(Failure failure)
{
    switch (failure) {
    case Failure::unavailable:
        return QCoreApplication::translate("BiometricLock", "This device has no biometrics or passcode set up.",
                                           "Shown to the customer");
    case Failure::cancelled: return std::nullopt;
    case Failure::failed:
        return QCoreApplication::translate("BiometricLock", "Could not verify it was you.", "Shown to the customer");
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return std::nullopt;
}

BiometricLock::BiometricLock(OwnerCheck& check)
    : m_check(check)
{
}

QString BiometricLock::biometryName() const
{
    // An empty name falls back to the translated wording, so the interface has something to show.
    const QString name = m_check.checkName();
    return name.isEmpty() ? QCoreApplication::translate("BiometricLock", "your password", "Shown to the customer")
                          : name;
}

void BiometricLock::authenticate(const QString& reason, std::function<void(std::optional<Failure>)> done)
{
    // Answers before authenticate returns, without starting a check. The check can still report
    // unavailable itself, which is mapped below.
    if (!m_check.isAvailable()) {
        done(Failure::unavailable);
        return;
    }
    m_check.check(reason, [done = std::move(done)](OwnerCheck::Outcome outcome) {
        switch (outcome) {
        case OwnerCheck::Outcome::passed: done(std::nullopt); return;
        case OwnerCheck::Outcome::cancelled: done(Failure::cancelled); return;
        case OwnerCheck::Outcome::failed: done(Failure::failed); return;
        case OwnerCheck::Outcome::unavailable: done(Failure::unavailable); return;
        }
    });
}
