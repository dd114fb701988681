#include "OrvalinServices/Account/AccountFailure.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    //: Shown to the customer
    return QCoreApplication::translate("AccountService", text);
}

QString wrongCodeMessage(int attemptsLeft)
{
    if (attemptsLeft < 1)
        return tr("That code is not right.");
    if (attemptsLeft == 1)
        return tr("That code is not right. 1 more try.");
    return tr("That code is not right. %1 more tries.").arg(attemptsLeft);
}

QString tooManyTriesMessage(int minutes)
{
    if (minutes == 1)
        return tr("Too many tries with this address. Try again in 1 minute.");
    return tr("Too many tries with this address. Try again in %1 minutes.").arg(minutes);
}

QString wrongPasscodeMessage(int attemptsLeft)
{
    if (attemptsLeft == 1)
        return tr("That passcode is not right. 1 more try before it is erased.");
    return tr("That passcode is not right. %1 more tries before it is erased.").arg(attemptsLeft);
}

} // namespace

QString AccountFailure::message() const
{
    switch (m_kind) {
    case Kind::wrongCode:
        return wrongCodeMessage(m_number);
    case Kind::tooManyTries:
        return tooManyTriesMessage(m_number);
    case Kind::wrongPasscode:
        return wrongPasscodeMessage(m_number);
    case Kind::offline:
        return tr("We could not reach %1.").arg(m_host);
    case Kind::badEmail:
        return tr("An email address needs an @ and a dot, like %1.").arg(QStringLiteral("name@example.com"));
    case Kind::codeExpired:
        return tr("That code no longer works. Tap Resend code for a new one.");
    case Kind::signedOut:
        return tr("You have been signed out. Sign in again to carry on.");
    case Kind::server:
        return tr("Something went wrong at our end. Try again in a minute.");
    case Kind::badPasscode:
        return tr("A passcode is 4 to 6 digits.");
    case Kind::passcodeErased:
        return tr("Too many wrong passcodes, so it was erased. Use your recovery code, or scan a QR code from a "
                  "device that is set up.");
    case Kind::noPasscode:
        return tr("This account has no passcode. Use your recovery code, or scan a QR code from a device that is "
                  "set up.");
    }
    return tr("Something went wrong at our end. Try again in a minute.");
}
