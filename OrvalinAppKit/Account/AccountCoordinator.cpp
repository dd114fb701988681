/*
 * Takes an account from sign-in to unlocked sync and shows each stage on the AccountModel. An
 * emailed code, the Apple sheet and the browser all end in finishSignIn, which stores the account,
 * finds or makes its recovery code, unlocks sync with it and moves the screen on. Answers from the
 * server, the keyring and the scheduler arrive later, when the coordinator may be gone, the
 * account changed or a newer sign-in begun, so callbacks test for these before they act. Provider
 * sign-ins share m_providerRun for this: a callback whose number is no longer the current one
 * gives up.
 */
#include "OrvalinAppKit/Account/AccountCoordinator.h"

#include "OrvalinCore/Models/Account/RecoveryCode.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "OrvalinServices/Account/RecoveryCodeStore.h"
#include "OrvalinServices/Sync/AccountSyncing.h"

#include <QCoreApplication>
#include <QDesktopServices>

AccountCoordinator::AccountCoordinator(VanelRepository& repository, std::shared_ptr<AccountSyncing> sync,
                                       ThisDevice thisDevice, AccountService service, ConfirmDelete confirmDelete,
                                       RecoveryCodeStore& codes, Scheduler& scheduler, RandomSource& random,
                                       QObject* parent)
    : QObject(parent)
    , openSignInPage([](const QUrl& page) { QDesktopServices::openUrl(page); })
    , m_repository(repository)
    , m_service(std::move(service))
    , m_sync(std::move(sync))
    , m_confirmDelete(std::move(confirmDelete))
    , m_codes(codes)
    , m_scheduler(scheduler)
    , m_random(random)
    , m_model(new AccountModel(this))
{
    m_model->setThisDevice(thisDevice);
    // Wired before the unlock, so a status change that sync reports from here on already reaches
    // the model.
    wire();
    unlockFromKeyring();
    // Shows the state as it is now, perhaps still locked. A keyring answer that comes afterwards
    // updates the sync status itself.
    showCurrentState();
}

// The keyring may answer long after the start (it waits to be unlocked): the
// code, whenever it comes, unlocks sync, and once the session check has
// passed it also runs the sync that check asked for while sync was locked.
void AccountCoordinator::unlockFromKeyring()
{
    const auto account = storedAccount();
    if (!account || m_sync->isUnlocked())
        return;
    // The id is kept with the request because another account may be stored by the time the
    // keyring answers.
    m_codes.load(account->id, [self = QPointer(this), id = account->id](std::optional<RecoveryCode> code) {
        // Much can change during the wait: the answer is dropped when the keyring has no code,
        // sync was unlocked some other way, or the stored account is no longer the one the code
        // was asked for.
        if (!self || !code || self->m_sync->isUnlocked() || self->storedAccount().value_or(Account{}).id != id)
            return;
        self->m_sync->unlock(*code);
        self->showSyncStatus();
        // An empty m_sessionAccepted equals no id, so until the server has accepted this account
        // the code only unlocks sync and does not run it.
        if (self->m_sessionAccepted == id)
            self->m_sync->run();
    });
}

// The screen is shown first without waiting for the keyring or the server. The unlock and the
// session check then run side by side, and either may finish first.
void AccountCoordinator::sessionArrived()
{
    if (!storedAccount())
        return;
    showCurrentState();
    unlockFromKeyring();
    refresh();
}

AccountCoordinator::~AccountCoordinator()
{
    // Sync is held by a shared_ptr and may live longer than the coordinator, so the callback set
    // in wire() is taken back here.
    m_sync->setOnStatusChanged({});
}

// Read from the repository at each call and not cached, so a callback that compares accounts after
// a wait sees the current one.
std::optional<Account> AccountCoordinator::storedAccount() const
{
    return m_repository.account();
}

QString AccountCoordinator::notKeptMessage(const QString& reason)
{
    //: Shown when the sign-in could not be saved on this computer; %1 says why
    return tr("This sign-in could not be saved, so it lasts only until Orvalin quits and you will need to sign "
              "in again next time. %1")
        .arg(UnicodeText::isolated(reason));
}

// The keyring answers later: its refusal may reach the screen after the next step is shown.
void AccountCoordinator::store(const std::optional<Account>& account)
{
    // Keeping an account can fail in two ways: at once, through the returned value, or later,
    // through this callback when the keyring refuses.
    const auto failure = m_repository.update(account, [self = QPointer(this)](std::optional<QString> refused) {
        if (self && refused)
            self->m_model->setMessage(notKeptMessage(*refused));
    });
    // With no account this is a sign-out, where the text about a sign-in that was not kept would
    // be wrong, so the bare reason is shown.
    if (failure)
        m_model->setMessage(account ? notKeptMessage(message(*failure)) : message(*failure));
}

// The step is dropped if the coordinator is gone when the delay ends, which is why callers may
// capture a plain `this` in it.
void AccountCoordinator::later(std::chrono::milliseconds delay, std::function<void()> step)
{
    m_scheduler.after(delay, [self = QPointer(this), step = std::move(step)] {
        if (self)
            step();
    });
}

void AccountCoordinator::wire()
{
    AccountModel& model = *m_model;
    const QPointer<AccountCoordinator> self(this);
    // The model's callbacks hold the coordinator weakly and do nothing once it is gone.
    auto weakly = [self](auto action) {
        // Takes whatever arguments the model's callback has and passes them on after the
        // coordinator, so one wrapper serves callbacks with and without arguments.
        return [self, action](auto&&... arguments) {
            if (self)
                action(*self, arguments...);
        };
    };
    model.onRequestCode = weakly([](AccountCoordinator& c, const QString& email) { c.requestCode(email); });
    model.onSignInWith = weakly([](AccountCoordinator& c, SignInProvider provider) { c.signIn(provider); });
    model.onVerify = weakly([](AccountCoordinator& c, const QString& code) { c.verify(code); });
    model.onFinishedRecovery = weakly([](AccountCoordinator& c) { c.showCurrentState(); });
    model.onSignOut = weakly([](AccountCoordinator& c) { c.signOut(); });
    model.onDelete = weakly([](AccountCoordinator& c) { c.askToDelete(); });
    model.onUnlockSync = weakly([](AccountCoordinator& c, const QString& typed) { c.unlockWithTypedCode(typed); });
    model.onSyncNow = weakly([](AccountCoordinator& c) { c.m_sync->run(); });
    model.onSetPasscode = weakly([](AccountCoordinator& c, const QString& passcode) { c.setPasscode(passcode); });
    model.onUnlockWithPasscode =
        weakly([](AccountCoordinator& c, const QString& passcode) { c.unlockWithPasscode(passcode); });
    // showCurrentState sets the step itself, so it goes first and showQR has the last word.
    model.onChooseQRCodes = weakly([](AccountCoordinator& c) {
        c.showCurrentState();
        c.showQR(AccountModel::QRPurpose::addAnotherDevice);
    });
    model.onShowQR = weakly([](AccountCoordinator& c, AccountModel::QRPurpose purpose) { c.showQR(purpose); });
    model.onHideQR = weakly([](AccountCoordinator& c) { c.hideQR(); });
    model.onScanned = weakly([](AccountCoordinator& c, const QString& text) { c.scanned(text); });
    model.onShowRecoveryCode = weakly([](AccountCoordinator& c) { c.showRecoveryCode(); });
    m_sync->setOnStatusChanged(weakly([](AccountCoordinator& c) { c.showSyncStatus(); }));
    model.onToggleICloud = weakly([](AccountCoordinator& c, bool on) { c.toggleICloud(on); });
    model.onStartOver = weakly([](AccountCoordinator& c) { c.startOver(); });
}

// Puts the screen back to what the repository and sync say, forgetting a typed code and the mark
// that the recovery code was written down. It ends at the email step when no account is stored,
// and otherwise at the signed-in step.
void AccountCoordinator::showCurrentState()
{
    AccountModel& model = *m_model;
    model.setHasWrittenItDown(false);
    model.setCode({});
    showSyncStatus();
    model.setICloudSync(m_repository.settings().iCloudSyncEnabled);
    model.setICloudUnavailable(m_sync->iCloudProblem());
    model.setICloudIsBuiltIn(m_sync->iCloudIsBuiltIn());
    const auto account = storedAccount();
    if (!account) {
        model.setSignedInAs(std::nullopt);
        model.setStep(SignInStep::email());
        return;
    }
    model.setSignedInAs(account->email);
    model.setStep(SignInStep::signedIn());
    // The screen does not wait for this answer. A failed request gives nullopt, so "not known"
    // stays distinct from "has no passcode".
    m_service.hasPasscode(*account, this, [this](Outcome<bool, AccountFailure> answer) {
        m_model->setHasPasscode(answer.ok() ? std::optional(answer.value()) : std::nullopt);
    });
}

void AccountCoordinator::showSyncStatus()
{
    m_model->setSyncIsUnlocked(m_sync->isUnlocked());
    m_model->setSyncStatus(m_sync->status());
    m_model->setSyncProgress(m_sync->progress());
}

// Three endings: a delivered code moves to the code step with no message; an answer of false moves
// there too, but says the code did not send; a failure stays on the current step and shows its own
// message.
void AccountCoordinator::requestCode(const QString& email)
{
    m_model->setIsWorking(true);
    m_model->setMessage(std::nullopt);
    m_service.requestCode(email, AccountService::currentLanguage(), this,
                          [this, email](Outcome<bool, AccountFailure> delivered) {
                              if (delivered.ok()) {
                                  // The step carries the address, and verify reads it back from
                                  // there.
                                  m_model->setStep(SignInStep::code(email));
                                  //: Message when the sign in code email failed to send
                                  m_model->setMessage(delivered.value() ? std::nullopt : std::optional(tr(
                                      "The code did not send. Check the address, or try again in a minute.")));
                              } else {
                                  m_model->setMessage(delivered.error()->message());
                              }
                              // Reached after success and failure alike; otherwise the screen
                              // would stay marked as working.
                              m_model->setIsWorking(false);
                          });
}

void AccountCoordinator::verify(const QString& code)
{
    const auto email = m_model->step().sentTo();
    // Only a step that knows the address a code was sent to can be verified; on another step the
    // call does nothing.
    if (!email)
        return;
    m_model->setIsWorking(true);
    m_model->setMessage(std::nullopt);
    m_service.verify(*email, code, this, [this](Outcome<AccountService::SignIn, AccountFailure> signedIn) {
        if (signedIn.ok())
            finishSignIn(signedIn.value());
        else
            m_model->setMessage(signedIn.error()->message());
        m_model->setIsWorking(false);
    });
}

void AccountCoordinator::startOver()
{
    m_model->setCode({});
    m_model->setMessage(std::nullopt);
    m_model->setStep(SignInStep::email());
}

void AccountCoordinator::signIn(SignInProvider provider)
{
    // Starting a sign-in retires the one before it. If run 1 is still polling the browser when the
    // user picks a provider again, m_providerRun becomes 2, and run 1's next callback finds 1 != 2
    // and stops.
    const int run = ++m_providerRun;
    // Apple without a sheet takes the browser road like the other providers.
    if (provider == SignInProvider::apple && appleSheet)
        signInWithSheet(run);
    else
        signInInBrowser(provider, run);
}

void AccountCoordinator::signInWithSheet(int run)
{
    auto failed = [this, run](const QString& message) {
        if (run == m_providerRun)
            m_model->setMessage(message);
    };
    // The nonce is fetched first because both later steps need the same one: the sheet is opened
    // with it, and the server gets it together with the sheet's token.
    m_service.appleNonce(this, [this, run, failed](Outcome<QString, AccountFailure> nonce) {
        if (run != m_providerRun)
            return;
        if (!nonce.ok())
            return failed(nonce.error()->message());
        appleSheet(nonce.value(), [self = QPointer(this), run, failed, nonce = nonce.value()](
                                      ProviderSignInSheet::Outcome sheet) {
            // `self` is tested before anything is read through it, and before `failed`, which
            // holds a plain `this`, can be called. A cancelled sheet ends here with no message,
            // since the user chose it.
            if (!self || run != self->m_providerRun || std::holds_alternative<ProviderSignInSheet::Cancelled>(sheet))
                return;
            if (std::holds_alternative<ProviderSignInSheet::Error>(sheet)) {
                //: Shown when Sign in with Apple did not finish
                return failed(tr("Something went wrong. Try again."));
            }
            self->m_model->setMessage(std::nullopt);
            // Cancelled and Error have returned above, so a Token is what remains. Another
            // alternative added to Outcome would need its own branch, or std::get would throw
            // here.
            const QString token = std::get<ProviderSignInSheet::Token>(sheet).value;
            self->m_service.appleSignIn(token, nonce, self,
                                        [self, run, failed](Outcome<AccountService::SignIn, AccountFailure> result) {
                                            if (run != self->m_providerRun)
                                                return;
                                            if (!result.ok())
                                                return failed(result.error()->message());
                                            self->finishSignIn(result.value());
                                        });
        });
    });
}

QString AccountCoordinator::unreachableServerMessage() const
{
    //: Shown when a sign in could not start; %1 is the server's host name, such as orvalin.app
    return tr("We could not reach %1. Try again in a minute.").arg(UnicodeText::isolated(m_service.base().host()));
}

void AccountCoordinator::signInInBrowser(SignInProvider provider, int run)
{
    m_service.beginProviderSignIn(this, [this, provider, run](Outcome<AccountService::ProviderLogin, AccountFailure> begun) {
        if (run != m_providerRun)
            return;
        // The failure's own text is not used: whatever went wrong at this point is shown as the
        // server being out of reach.
        if (!begun.ok()) {
            m_model->setMessage(unreachableServerMessage());
            return;
        }
        if (signsInInApp) {
            //: Shown while somebody signs in with Apple, Google or Microsoft on a phone
            m_model->setMessage(tr("Finish signing in, then come back here."));
        } else {
            m_model->setSignInCode(begun.value().code);
            m_model->setMessage(std::nullopt);
        }
        openSignInPage(m_service.providerStartURL(provider, begun.value().login, signsInInApp));
        // Kept with the run so that its polls can later tell their own code from one a newer run
        // has put on the screen.
        const std::optional<QString> shown = m_model->signInCode();
        later(browserPollInterval, [this, login = begun.value().login, run, shown] {
            pollBrowserSignIn(login, shown, run, 0);
        });
    });
}

// Asks the server once whether the browser sign-in is done and, if not, plans the next try.
// `tries` counts from 0, so with browserPollTries at 150 the last request has tries = 149; at one
// every 2 seconds that is about 300 seconds, the five minutes after which the sign-in times out.
void AccountCoordinator::pollBrowserSignIn(const QString& login, const std::optional<QString>& shown, int run,
                                           int tries)
{
    // Say run 1 showed code A. If run 2 already shows B, the two differ and B stays; if run 2 is
    // still waiting for its own code, A is on the screen and is removed.
    if (run != m_providerRun) {
        // A newer sign-in may already show its own code; only this run's code goes.
        if (m_model->signInCode() == shown)
            m_model->setSignInCode(std::nullopt);
        return;
    }
    m_service.collectProviderSignIn(login, this, [this, login, shown, run, tries](
                                                     Outcome<std::optional<AccountService::SignIn>, AccountFailure> answer) {
        // The run is compared again because a newer one may have begun while the request was under
        // way. A failed request counts as "not yet", so a short network fault does not end the
        // sign-in.
        if (answer.ok() && answer.value() && run == m_providerRun) {
            m_model->setMessage(std::nullopt);
            finishSignIn(*answer.value());
            m_model->setSignInCode(std::nullopt);
            return;
        }
        if (tries + 1 >= browserPollTries) {
            if (run == m_providerRun) {
                //: Shown when a browser sign in was not finished in five minutes
                endBrowserSignIn(tr("That sign in timed out. Try again."));
            }
            return;
        }
        // An outdated run also comes through here; its next poll sees the newer number at the top,
        // removes its code and stops.
        later(browserPollInterval, [this, login, shown, run, tries] { pollBrowserSignIn(login, shown, run, tries + 1); });
    });
}

void AccountCoordinator::endBrowserSignIn(std::optional<QString> message)
{
    m_model->setMessage(std::move(message));
    m_model->setSignInCode(std::nullopt);
}

void AccountCoordinator::finishSignIn(const AccountService::SignIn& signIn)
{
    const Account& account = signIn.account;
    // Cleared before store(), because store() may set the message that the sign-in could not be
    // kept, and that has to stay visible.
    m_model->setMessage(std::nullopt);
    store(account);
    if (onSignedIn)
        onSignedIn(account);
    // A new account has no recovery code yet, so one is made here, unlocks sync and is saved under
    // the account's id for later starts. The protect step then shows it to the user, and the
    // signed-in screen waits until the model reports onFinishedRecovery.
    if (signIn.isNewAccount) {
        const RecoveryCode code = RecoveryCode::generate(m_random);
        m_sync->unlock(code);
        m_codes.save(code, account.id);
        m_model->setStep(SignInStep::protect(code));
        return;
    }
    // With sync already unlocked there is no need to ask the keyring for a code.
    if (m_sync->isUnlocked()) {
        showCurrentState();
        return;
    }
    // An existing account's code may be in this computer's keyring. If it is not, the signed-in
    // screen is shown with sync still locked, and the user can unlock it there.
    m_codes.load(account.id, [self = QPointer(this)](std::optional<RecoveryCode> code) {
        if (!self)
            return;
        // Tested again, since sync may have been unlocked while the keyring was answering.
        if (code && !self->m_sync->isUnlocked())
            self->m_sync->unlock(*code);
        self->showCurrentState();
    });
}

bool AccountCoordinator::syncIsUnlocked() const
{
    return m_sync->isUnlocked();
}
