/*
 * Turns the kind and number of an account failure into the translated sentence the user reads.
 * message picks the sentence by kind; the three kinds that carry a number go through helpers that
 * choose between singular and plural wording, and the offline case puts in the stored host name.
 */
#include "OrvalinServices/Account/AccountFailure.h"

#include "OrvalinCore/Support/UnicodeText.h"

#include <QCoreApplication>

namespace {

// The messages the customer reads.
struct AccountFailureText {
    // Sets the translation context to "AccountService", not the struct's own name; translations
    // are looked up under that context, so changing it would lose them.
    Q_DECLARE_TR_FUNCTIONS(AccountService)
};

// Below 1 no count is shown, which also covers a reply that gave none: 0 gives the bare sentence,
// 1 the singular one, and 3 gives "3 more tries."
QString wrongCodeMessage(int attemptsLeft)
{
    if (attemptsLeft < 1)
        return AccountFailureText::tr("That code is not right.");
    if (attemptsLeft == 1)
        return AccountFailureText::tr("That code is not right. 1 more try.");
    //: Sign-in by e-mail code; %n is how many tries are left
    return AccountFailureText::tr("That code is not right. %n more tries.", nullptr, attemptsLeft);
}

// One minute has its own sentence because, without a loaded translation, Qt only puts the number
// in place of %n and picks no singular form. 60 gives "Try again in 60 minutes."
QString tooManyTriesMessage(int minutes)
{
    if (minutes == 1)
        return AccountFailureText::tr("Too many tries with this address. Try again in 1 minute.");
    //: Sign-in by e-mail code; %n is a number of minutes
    return AccountFailureText::tr("Too many tries with this address. Try again in %n minutes.", nullptr, minutes);
}

QString wrongPasscodeMessage(int attemptsLeft)
{
    if (attemptsLeft == 1)
        return AccountFailureText::tr("That passcode is not right. 1 more try before it is erased.");
    //: Unlocking synced prompts; %n is how many tries are left
    return AccountFailureText::tr("That passcode is not right. %n more tries before it is erased.", nullptr,
                                  attemptsLeft);
}

} // namespace

QString AccountFailure::message() const
{
    // There is no default case, so compilers that check enum switches can warn when a new Kind has
    // no sentence.
    switch (m_kind) {
    case Kind::wrongCode:
        return wrongCodeMessage(m_number);
    case Kind::tooManyTries:
        return tooManyTriesMessage(m_number);
    case Kind::wrongPasscode:
        return wrongPasscodeMessage(m_number);
    case Kind::offline:
        //: %1 is the server's host name, such as orvalin.app
        return AccountFailureText::tr("We could not reach %1.").arg(UnicodeText::isolated(m_host));
    case Kind::badEmail:
        //: %1 is an example address, name@example.com
        return AccountFailureText::tr("An email address needs an @ and a dot, like %1.")
            .arg(UnicodeText::isolated(QStringLiteral("name@example.com")));
    case Kind::codeExpired:
        return AccountFailureText::tr("That code no longer works. Tap Resend code for a new one.");
    case Kind::signedOut:
        return AccountFailureText::tr("You have been signed out. Sign in again to carry on.");
    case Kind::server:
        return AccountFailureText::tr("Something went wrong at our end. Try again in a minute.");
    case Kind::badPasscode:
        return AccountFailureText::tr("A passcode is 4 to 6 digits.");
    case Kind::passcodeErased:
        return AccountFailureText::tr(
            "Too many wrong passcodes, so it was erased. Use your recovery code, or scan a QR code from a "
            "device that is set up.");
    case Kind::noPasscode:
        return AccountFailureText::tr(
            "This account has no passcode. Use your recovery code, or scan a QR code from a device that is "
            "set up.");
    }
    // Reached only if m_kind holds none of the listed values; it then reads like a server failure.
    return AccountFailureText::tr("Something went wrong at our end. Try again in a minute.");
}
