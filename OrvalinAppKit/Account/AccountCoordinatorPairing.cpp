/*
 * Passes sign-ins and recovery codes between devices by QR code. The device showing a code puts
 * its link in the model and polls the service, with pollJoin for a sign-in and pollTake for a
 * sealed recovery code; for adding a device, the sealed code is put on the server before the link
 * appears. The scanning device enters at scanned, which sends its sign-in, takes a waiting
 * handover or leaves one of its own. The link in the model is the shared state: a poll goes on
 * while its own invite is shown. A code that arrives ends in receive, which unlocks sync through
 * unlockChecked.
 */
#include "OrvalinAppKit/Account/AccountCoordinator.h"

#include "OrvalinCore/Models/Account/PairHandover.h"
#include "OrvalinServices/Account/RecoveryCodeStore.h"
#include "OrvalinServices/Sync/AccountSyncing.h"

#include <QCoreApplication>

namespace {

// Gives the free functions here a tr() with AccountCoordinator as its translation context, without
// their being members of that class.
struct AccountCoordinatorPairingText {
    Q_DECLARE_TR_FUNCTIONS(AccountCoordinator)
};

QString qrDidNotWork()
{
    //: Message when a scanned QR code could not be read
    return AccountCoordinatorPairingText::tr("That QR code did not work. Show a new one and scan it again.");
}

} // namespace

// Compares links, not purposes, so a poll or timer started for an earlier invite sees that a newer
// code has replaced it. After hideQR the model holds no link and this is false for an invite with
// one.
bool AccountCoordinator::isShowing(const PairInvite& invite) const
{
    return m_model->qrLink() == invite.link();
}

void AccountCoordinator::showInvite(const PairInvite& invite, AccountModel::QRPurpose purpose)
{
    m_model->setQrLink(invite.link());
    m_model->setQrPurpose(purpose);
}

// Clearing the link is also how polling is cancelled: pollTake and pollJoin test isShowing before
// their next request and stop there.
void AccountCoordinator::hideQR()
{
    m_model->setQrLink(std::nullopt);
    m_model->setQrPurpose(std::nullopt);
}

// Seals with the invite's secret, the same one receive hands to PairHandover::open on the other
// side. Without a recovery code it returns nothing, and callers differ on that:
// putAddDeviceHandover and answerPairingScan stop with a message, while scanned still sends the
// sign-in.
std::optional<QString> AccountCoordinator::sealedRecoveryCode(const QByteArray& secret) const
{
    const auto code = m_sync->recoveryCode();
    if (!code)
        return std::nullopt;
    return PairHandover::seal(code->value(), secret, std::nullopt, m_random);
}

void AccountCoordinator::showQR(AccountModel::QRPurpose purpose)
{
    // Signing in is split off first because it is the one purpose that needs no stored account;
    // the others return below without one.
    if (purpose == AccountModel::QRPurpose::signInThisDevice) {
        showSignInQR();
        return;
    }
    const auto account = storedAccount();
    if (!account)
        return;
    const PairInvite invite = PairInvite::make(false, m_random);
    m_model->setMessage(std::nullopt);
    if (purpose == AccountModel::QRPurpose::unlockThisDevice) {
        // The invite has to be shown before polling starts, since pollTake returns at once when
        // its link is not in the model.
        showInvite(invite, purpose);
        pollTake(invite, *account, 0);
        return;
    }
    putAddDeviceHandover(invite, *account);
}

void AccountCoordinator::putAddDeviceHandover(const PairInvite& invite, const Account& account)
{
    const auto sealed = sealedRecoveryCode(invite.secret);
    if (!sealed) {
        m_model->setMessage(unlockFirstLine(m_model->thisDevice()));
        return;
    }
    // The link is shown from the reply, once the server has accepted the handover, so a device
    // that scans it finds something to take. On failure no code appears, just the message.
    m_service.putHandover(invite.id, *sealed, account, this, [this, invite](std::optional<AccountFailure> failure) {
        if (failure) {
            m_model->setMessage(failure->message());
            return;
        }
        showInvite(invite, AccountModel::QRPurpose::addAnotherDevice);
        later(addDeviceCodeLifetime, [this, invite] {
            // The user may have opened another QR code before this timer fires; that newer one
            // must stay.
            if (isShowing(invite))
                hideQR();
        });
    });
}

void AccountCoordinator::showSignInQR()
{
    const PairInvite invite = PairInvite::make(true, m_random);
    m_model->setMessage(std::nullopt);
    showInvite(invite, AccountModel::QRPurpose::signInThisDevice);
    pollJoin(invite, 0);
}

// Waits one interval, then asks again or gives up and hides the code. Tries count from 0: with a
// limit of 3, tries 0 and 1 lead on to 1 and 2, and after try 2 the sum 2 + 1 reaches the limit,
// so three requests are made.
void AccountCoordinator::afterPollTry(const PairInvite& invite, int tries, std::function<void(int)> next)
{
    later(pairingPollInterval, [this, invite, tries, next = std::move(next)] {
        if (tries + 1 >= pairingPollTries) {
            if (isShowing(invite))
                hideQR();
            return;
        }
        next(tries + 1);
    });
}

// Asks for a handover until one is there. It also ends when sync was unlocked another way
// meanwhile, such as by a typed code. A failed request and an empty answer are treated alike: both
// count as a try and lead to the next.
void AccountCoordinator::pollTake(const PairInvite& invite, const Account& account, int tries)
{
    if (!isShowing(invite) || m_sync->isUnlocked())
        return;
    m_service.takeHandover(invite.id, account, this,
                           [this, invite, account, tries](Outcome<std::optional<QString>, AccountFailure> taken) {
                               if (taken.ok() && taken.value()) {
                                   receive(*taken.value(), invite.secret, account);
                                   return;
                               }
                               afterPollTry(invite, tries, [this, invite, account](int next) {
                                   pollTake(invite, account, next);
                               });
                           });
}

void AccountCoordinator::pollJoin(const PairInvite& invite, int tries)
{
    // An account stored since the last try means that this device is signed in already, so the
    // answer is no longer wanted.
    if (!isShowing(invite) || storedAccount())
        return;
    m_service.joinSignIn(invite.id, this,
                         [this, invite, tries](Outcome<std::optional<AccountService::JoinedSignIn>, AccountFailure> joined) {
                             if (!joined.ok() || !joined.value()) {
                                 afterPollTry(invite, tries, [this, invite](int next) { pollJoin(invite, next); });
                                 return;
                             }
                             const AccountService::JoinedSignIn answer = *joined.value();
                             hideQR();
                             finishSignIn(answer.signIn);
                             // Tested after finishSignIn, so a sync that is unlocked by then is
                             // left as it is. An answer without a sealed code signs in and leaves
                             // unlocking to the user.
                             if (answer.sealed && !m_sync->isUnlocked())
                                 receive(*answer.sealed, invite.secret, answer.signIn.account);
                         });
}

// Text that the secret does not open and text that opens but is no recovery code end in the same
// message. The account is passed in by the caller, so the code is saved under the account the
// handover came from.
void AccountCoordinator::receive(const QString& sealed, const QByteArray& secret, const Account& account)
{
    const auto text = PairHandover::open(sealed, secret);
    const auto code = text ? RecoveryCode::fromText(*text) : std::nullopt;
    if (!code) {
        m_model->setMessage(qrDidNotWork());
        return;
    }
    unlockChecked(*code, account.id, [this] {
        hideQR();
        showCurrentState();
        //: Message after this device unlocks its synced prompts
        m_model->setMessage(AccountCoordinatorPairingText::tr("Unlocked. Your synced prompts are here."));
        m_sync->run();
    });
}

// Handles the phone's side of a scan. The link is checked before the account, so a foreign QR code
// is named as such even when signed out.
void AccountCoordinator::scanned(const QString& text)
{
    const auto invite = PairInvite::fromLink(text);
    if (!invite) {
        //: Message when a scanned QR code is not one of this app's own
        m_model->setMessage(AccountCoordinatorPairingText::tr("That is not a Orvalin QR code."));
        return;
    }
    const auto account = storedAccount();
    if (!account) {
        //: Message when a signed out phone scans a Orvalin QR code
        m_model->setMessage(
            AccountCoordinatorPairingText::tr("Sign in on this phone first, then scan the code again."));
        return;
    }
    if (!invite->isSignIn) {
        answerPairingScan(*invite, *account);
        return;
    }
    // A device that holds no recovery code can still sign another one in; an empty string then
    // goes in place of the sealed code.
    const QString sealed = sealedRecoveryCode(invite->secret).value_or(QString());
    m_service.putSignIn(invite->id, sealed, *account, this, [this](std::optional<AccountFailure> failure) {
        //: Message after a phone signs another device in with a QR code
        m_model->setMessage(failure ? failure->message()
                                    : AccountCoordinatorPairingText::tr(
                                        "Sent. The other device signs in to your account in a moment."));
    });
}

// The link does not say which side holds the recovery code, so the server decides. If a handover
// waits under the invite's id, the other device put it there and this one unlocks with it. If none
// waits, the other device is the one asking, and this one leaves its own sealed code.
void AccountCoordinator::answerPairingScan(const PairInvite& invite, const Account& account)
{
    m_service.takeHandover(invite.id, account, this,
                           [this, invite, account](Outcome<std::optional<QString>, AccountFailure> taken) {
                               if (!taken.ok()) {
                                   m_model->setMessage(taken.error()->message());
                                   return;
                               }
                               if (taken.value()) {
                                   receive(*taken.value(), invite.secret, account);
                                   return;
                               }
                               const auto sealed = sealedRecoveryCode(invite.secret);
                               if (!sealed) {
                                   //: Message when a device with no recovery code scans a QR code meant to add a new device
                                   m_model->setMessage(AccountCoordinatorPairingText::tr(
                                       "Scan this with a device that is already set up."));
                                   return;
                               }
                               m_service.putHandover(invite.id, *sealed, account, this,
                                                     [this](std::optional<AccountFailure> failure) {
                                                         //: Message after sending the recovery code to another device
                                                         m_model->setMessage(
                                                             failure
                                                                 ? failure->message()
                                                                 : AccountCoordinatorPairingText::tr(
                                                                     "Sent. The other device unlocks in a moment."));
                                                     });
                           });
}
