#pragma once

#include "OrvalinCore/Models/Account/Account.h"
#include "OrvalinCore/Models/Account/PairInvite.h"
#include "OrvalinCore/Models/Account/SignInProvider.h"
#include "OrvalinCore/Support/RandomSource.h"
#include "OrvalinServices/Account/AccountService.h"
#include "OrvalinUI/Account/AccountModel.h"
#include "Platform/ProviderSignInSheet.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class AccountSyncing;
class RecoveryCodeStore;
class Scheduler;
class VanelRepository;

// The controller behind the account screen: it owns the screen's model,
// answers each action the screen reports, talks to the account server, keeps
// the signed-in account in the repository and the recovery code in the
// keyring, and locks, unlocks and runs sync. Main thread only; every request
// and wait it starts ends quietly once the coordinator is gone.
class AccountCoordinator final : public QObject {
    Q_OBJECT
public:
    // Asks the user whether to delete the account of the given address and
    // runs the action only when they agree.
    using ConfirmDelete = std::function<void(const QString& email, std::function<void()> confirmed)>;
    // Given the server's nonce, shows the desktop's provider sheet and answers
    // with its identity token, nothing when the user cancelled, or an error.
    using ProviderSheet = std::function<void(const QString& nonce, ProviderSignInSheet::Done done)>;

    static constexpr std::chrono::seconds browserPollInterval{2};
    static constexpr int browserPollTries = 150;
    static constexpr std::chrono::seconds pairingPollInterval{2};
    static constexpr int pairingPollTries = 300;
    static constexpr std::chrono::seconds addDeviceCodeLifetime{600};

    AccountCoordinator(VanelRepository& repository, std::shared_ptr<AccountSyncing> sync, ThisDevice thisDevice,
                       AccountService service, ConfirmDelete confirmDelete, RecoveryCodeStore& codes,
                       Scheduler& scheduler, RandomSource& random = RandomSource::system(),
                       QObject* parent = nullptr);
    ~AccountCoordinator() override;

    AccountModel& model() { return *m_model; }

    std::function<void(const Account&)> onSignedIn;
    // Opens a browser sign-in page; by default in the user's default browser.
    std::function<void(const QUrl&)> openSignInPage;
    // Set only where the desktop has a provider sheet; else Apple goes through the browser too.
    ProviderSheet appleSheet;
    // The browser sign-in returns to the app instead of showing a code to type.
    bool signsInInApp = false;

    // Stores a completed sign-in and moves the screen on.
    void finishSignIn(const AccountService::SignIn& signIn);
    // Checks once whether the server still accepts the stored sign-in.
    void refresh();
    // The stored account's session token came from the keyring after the
    // start: sync unlocks from the keyring too, and the sign-in is checked.
    void sessionArrived();
    void signOutFromMenu();
    void syncNowFromMenu();
    bool syncIsUnlocked() const;

    // Said when a sign-in could be kept neither in the store nor in a keyring,
    // followed by why.
    static QString notKeptMessage(const QString& reason);

private:
    void wire();
    // Unlocks sync with the code the keyring keeps for the stored account.
    void unlockFromKeyring();
    void showCurrentState();
    void showSyncStatus();
    std::optional<Account> storedAccount() const;
    // Keeps the account (nothing signs out); a failure to keep it is the screen's message.
    void store(const std::optional<Account>& account);

    // Sign-in.
    void requestCode(const QString& email);
    void verify(const QString& code);
    void startOver();
    void signIn(SignInProvider provider);
    void signInWithSheet(int run);
    void signInInBrowser(SignInProvider provider, int run);
    void pollBrowserSignIn(const QString& login, const std::optional<QString>& shown, int run, int tries);
    void endBrowserSignIn(std::optional<QString> message);

    // Recovery code, passcode and unlock.
    void showRecoveryCode();
    void unlockWithTypedCode(const QString& typed);
    void setPasscode(const QString& passcode);
    void unlockWithPasscode(const QString& passcode);
    void toggleICloud(bool on);
    // Tries the code on what is already synced; only a code that is not
    // refused unlocks sync and is kept for the account, then `unlocked` runs.
    // A refusal is the message.
    void unlockChecked(const RecoveryCode& code, const std::optional<QString>& accountID,
                       std::function<void()> unlocked);

    // QR pairing.
    void showQR(AccountModel::QRPurpose purpose);
    void showSignInQR();
    void hideQR();
    void showInvite(const PairInvite& invite, AccountModel::QRPurpose purpose);
    void putAddDeviceHandover(const PairInvite& invite, const Account& account);
    void pollTake(const PairInvite& invite, const Account& account, int tries);
    void pollJoin(const PairInvite& invite, int tries);
    void afterPollTry(const PairInvite& invite, int tries, std::function<void(int)> next);
    void scanned(const QString& text);
    void answerPairingScan(const PairInvite& invite, const Account& account);
    void receive(const QString& sealed, const QByteArray& secret, const Account& account);
    std::optional<QString> sealedRecoveryCode(const QByteArray& secret) const;
    bool isShowing(const PairInvite& invite) const;

    // Sign-out, deletion.
    void signOut();
    void askToDelete();
    void deleteAccount(const Account& account);

    void later(std::chrono::milliseconds delay, std::function<void()> step);
    QString unreachableServerMessage() const;

    VanelRepository& m_repository;
    AccountService m_service;
    std::shared_ptr<AccountSyncing> m_sync;
    ConfirmDelete m_confirmDelete;
    RecoveryCodeStore& m_codes;
    Scheduler& m_scheduler;
    RandomSource& m_random;
    QPointer<AccountModel> m_model;
    // Each provider sign-in gets the next number; an older run ends when it sees a newer one.
    int m_providerRun = 0;
    // The account whose stored sign-in the server last accepted.
    std::optional<QString> m_sessionAccepted;
};
