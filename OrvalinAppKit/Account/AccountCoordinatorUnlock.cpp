/*
 * Unlocks sync with a recovery code, typed by hand or opened with a passcode, and sets that
 * passcode. Both ways meet in unlockChecked, which has the sync service check the code before it
 * is used or saved, and then runs the caller's own last steps. The model's isWorking flag spans
 * these requests, so a path that ends one has to clear it.
 */
#include "OrvalinAppKit/Account/AccountCoordinator.h"

#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinServices/Account/RecoveryCodeStore.h"
#include "OrvalinServices/Sync/AccountSyncing.h"

#include <QCoreApplication>

namespace {

// 4 to 6 user-perceived characters, each made only of number characters of any script.
bool isAcceptablePasscode(const QString& passcode)
{
    // Counts user-perceived characters, not UTF-16 units: four digits from outside the basic plane
    // take eight units in the QString but count as four.
    const QStringList characters = UnicodeText::characters(passcode);
    if (characters.size() < 4 || characters.size() > 6)
        return false;
    return std::all_of(characters.begin(), characters.end(), [](const QString& character) {
        const QList<uint> points = character.toUcs4();
        // Looks at the code points inside a character, so a digit with a combining mark is
        // refused, while a single sign such as ½ passes as a number.
        return std::all_of(points.begin(), points.end(), [](uint point) { return QChar::isNumber(point); });
    });
}

} // namespace

void AccountCoordinator::showRecoveryCode()
{
    // Without a recovery code the step stays where it is.
    if (const auto code = m_sync->recoveryCode())
        m_model->setStep(SignInStep::recovery(*code));
}

// A mistyped code that still has the form of one would otherwise be kept,
// seal new records that no other computer can open, and come back after every
// restart.
void AccountCoordinator::unlockChecked(const RecoveryCode& code, const std::optional<QString>& accountID,
                                       std::function<void()> unlocked)
{
    m_sync->check(code, [self = QPointer(this), code, accountID,
                         unlocked = std::move(unlocked)](std::optional<QString> refusal) {
        if (!self)
            return;
        if (refusal) {
            self->m_model->setMessage(*refusal);
            // On refusal the caller's callback does not run, so the flag that callers set before
            // the check is cleared here.
            self->m_model->setIsWorking(false);
            return;
        }
        // Unlocking and saving come before the callback, because the callers in turn run sync from
        // it. Without an account id the code unlocks sync but is not saved.
        self->m_sync->unlock(code);
        if (accountID)
            self->m_codes.save(code, *accountID);
        unlocked();
    });
}

void AccountCoordinator::unlockWithTypedCode(const QString& typed)
{
    const auto code = RecoveryCode::fromText(typed);
    if (!code) {
        //: Message when a typed recovery code is the wrong length
        m_model->setMessage(tr("A recovery code is 26 characters. Check it and try again."));
        return;
    }
    const auto account = storedAccount();
    m_model->setIsWorking(true);
    m_model->setMessage(std::nullopt);
    // A missing account does not stop the unlock; it just leaves unlockChecked no id to save the
    // code under.
    unlockChecked(*code, account ? std::optional(account->id) : std::nullopt, [this] {
        m_model->setTypedRecovery({});
        m_model->setMessage(std::nullopt);
        showCurrentState();
        m_sync->run();
        m_model->setIsWorking(false);
    });
}

void AccountCoordinator::setPasscode(const QString& passcode)
{
    const auto account = storedAccount();
    const auto code = m_sync->recoveryCode();
    // Setting a passcode needs both an account and the recovery code it will open, so a device
    // that is still locked is told how to unlock first.
    if (!account || !code) {
        m_model->setMessage(unlockFirstLine(m_model->thisDevice()));
        return;
    }
    if (!isAcceptablePasscode(passcode)) {
        m_model->setMessage(AccountFailure::badPasscode().message());
        return;
    }
    if (m_model->newPasscode() != m_model->confirmPasscode()) {
        //: Message when the two passcode fields do not match
        m_model->setMessage(tr("The two passcodes are different. Type the same one twice."));
        return;
    }
    m_model->setIsWorking(true);
    m_model->setMessage(std::nullopt);
    m_service.setPasscode(passcode, *code, *account, this, [this](std::optional<AccountFailure> failure) {
        if (failure) {
            m_model->setMessage(failure->message());
            m_model->setIsWorking(false);
            return;
        }
        m_model->setHasPasscode(true);
        m_model->setNewPasscode({});
        m_model->setConfirmPasscode({});
        m_model->setIsSettingPasscode(false);
        // A passcode can be set from more than one step; the screen moves on when the user stands
        // at the protect step and otherwise stays.
        if (m_model->step().kind() == SignInStep::Kind::protect)
            showCurrentState();
        //: Message after a passcode is saved
        m_model->setMessage(tr("Passcode saved. Type it on your other devices to unlock your prompts."));
        m_model->setIsWorking(false);
    });
}

void AccountCoordinator::unlockWithPasscode(const QString& passcode)
{
    const auto account = storedAccount();
    if (!account)
        return;
    m_model->setIsWorking(true);
    m_model->setMessage(std::nullopt);
    m_service.openWithPasscode(passcode, *account, this,
                               [this, id = account->id](Outcome<RecoveryCode, AccountFailure> opened) {
                                   if (!opened.ok()) {
                                       // The server no longer has a passcode for this account, so
                                       // the model stops saying there is one.
                                       if (opened.error()->kind() == AccountFailure::Kind::passcodeErased)
                                           m_model->setHasPasscode(false);
                                       m_model->setMessage(opened.error()->message());
                                       m_model->setIsWorking(false);
                                       return;
                                   }
                                   // The code that the passcode opened takes the same check as a
                                   // typed one, and isWorking is cleared by unlockChecked on
                                   // refusal or here at the end.
                                   unlockChecked(opened.value(), id, [this] {
                                       m_model->setTypedPasscode({});
                                       showCurrentState();
                                       m_sync->run();
                                       m_model->setIsWorking(false);
                                   });
                               });
}

void AccountCoordinator::toggleICloud(bool on)
{
    Settings settings = m_repository.settings();
    settings.iCloudSyncEnabled = on;
    const auto failure = m_repository.update(settings);
    showCurrentState();
    // Shown after showCurrentState, so the failure is the last thing written to the model's
    // message here.
    if (failure)
        m_model->setMessage(message(*failure));
    if (on)
        m_sync->run();
}
