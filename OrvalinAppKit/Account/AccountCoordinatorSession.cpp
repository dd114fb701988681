/*
 * Signs out of the account, deletes it and renews its session. signOut and deleteAccount both lock
 * sync, delete the saved recovery code and clear the stored account, but signOut does this before
 * it asks the server and deleteAccount after the server has agreed. refresh either marks the
 * account as accepted and runs sync, or drops the stored account when the server says it is signed
 * out.
 */
#include "OrvalinAppKit/Account/AccountCoordinator.h"

#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Account/RecoveryCodeStore.h"
#include "OrvalinServices/Sync/AccountSyncing.h"

#include <QCoreApplication>

void AccountCoordinator::signOut()
{
    const auto account = storedAccount();
    if (!account)
        return;
    m_sync->lock();
    m_codes.delete_(account->id);
    m_model->setMessage(std::nullopt);
    store(std::nullopt);
    showCurrentState();
    // This computer is signed out whatever the server answers.
    m_service.signOut(*account, this, {});
}

void AccountCoordinator::askToDelete()
{
    const auto account = storedAccount();
    if (!account)
        return;
    // The account is copied into the callback, so the one deleted is the one whose email was
    // shown, even if the stored account changes before the answer. The coordinator may be gone by
    // then, hence the QPointer.
    m_confirmDelete(account->email, [self = QPointer(this), account = *account] {
        if (self)
            self->deleteAccount(account);
    });
}

void AccountCoordinator::deleteAccount(const Account& account)
{
    m_service.deleteAccount(account, this, [this, account](std::optional<AccountFailure> failure) {
        // A refused deletion leaves sync, the saved code and the sign-in untouched, so the user
        // can try again.
        if (failure) {
            m_model->setMessage(failure->message());
            return;
        }
        m_sync->lock();
        m_codes.delete_(account.id);
        m_model->setMessage(std::nullopt);
        store(std::nullopt);
        showCurrentState();
    });
}

void AccountCoordinator::refresh()
{
    const auto account = storedAccount();
    if (!account)
        return;
    m_service.refresh(*account, this, [this, id = account->id](std::optional<AccountFailure> failure) {
        if (!failure) {
            m_sessionAccepted = id;
            showCurrentState();
            m_sync->run();
            return;
        }
        // Other failures say nothing about the session, so the account stays stored and no message
        // appears.
        if (failure->kind() != AccountFailure::Kind::signedOut)
            return;
        // Sync stays unlocked and the code stays in the keyring, so signing in
        // again to the same account unlocks at once.
        //: Message when the server has signed this device out
        m_model->setMessage(
            QCoreApplication::translate("AccountCoordinator", "You were signed out. Sign in again to carry on."));
        store(std::nullopt);
        showCurrentState();
    });
}

void AccountCoordinator::signOutFromMenu()
{
    signOut();
}

void AccountCoordinator::syncNowFromMenu()
{
    m_sync->run();
}
