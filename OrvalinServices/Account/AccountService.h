#pragma once

#include "OrvalinCore/Models/Account/Account.h"
#include "OrvalinCore/Models/Account/RecoveryCode.h"
#include "OrvalinCore/Models/Account/SignInProvider.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/Outcome.h"
#include "OrvalinServices/Account/AccountFailure.h"

#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QObject;

// The app's client of the account server: sign-in by mailed code, browser and
// provider sign-in, the session check, sign-out and deletion, the passcode that
// hands back the recovery code, and the sealed pairing handovers. Each call is
// one request; nothing is kept between calls. Answers come back on the thread
// of the network manager, never before the call returns, and never once the
// given context is destroyed.
class AccountService {
public:
    using Failure = AccountFailure;

    struct SignIn {
        Account account;
        // The server made the account with this sign-in.
        bool isNewAccount = false;
        bool operator==(const SignIn&) const = default;
    };

    struct ProviderLogin {
        QString login;
        // Typed by the user on the provider's sign-in page.
        QString code;
    };

    struct JoinedSignIn {
        SignIn signIn;
        std::optional<QString> sealed;
    };

    template <class T>
    using Done = std::function<void(Outcome<T, Failure>)>;
    // Nothing on success.
    using Finished = std::function<void(std::optional<Failure>)>;

    static constexpr int requestTimeoutSeconds = 20;

    // `base` is the server's root followed by "/api/account".
    AccountService(QUrl base, QNetworkAccessManager& session, const Clock& clock = Clock::system());
    static AccountService onRoot(const QUrl& root, QNetworkAccessManager& session,
                                 const Clock& clock = Clock::system());

    const QUrl& base() const { return m_base; }
    // Scheme, host and port of `base`.
    QUrl root() const;

    // The user's first preferred language, resolved to one the app speaks.
    static QString currentLanguage();
    // The page to open in the browser for a provider sign-in; `login` goes in as given.
    QUrl providerStartURL(SignInProvider provider, const QString& login, bool inApp) const;

    // Whether the server reports the mail as delivered.
    void requestCode(const QString& email, const QString& lang, QObject* context, Done<bool> done) const;
    void verify(const QString& email, const QString& code, QObject* context, Done<SignIn> done) const;
    void beginProviderSignIn(QObject* context, Done<ProviderLogin> done) const;
    // Nothing while the browser sign-in is still pending.
    void collectProviderSignIn(const QString& login, QObject* context, Done<std::optional<SignIn>> done) const;
    void appleNonce(QObject* context, Done<QString> done) const;
    void appleSignIn(const QString& idToken, const QString& nonce, QObject* context, Done<SignIn> done) const;
    // Checks that the session still holds: `signedOut` only when the server
    // says so ("signed_out"); any other error is `server`.
    void refresh(const Account& account, QObject* context, Finished done) const;
    // Never fails: `done` runs when the transfer ends, whatever its outcome.
    void signOut(const Account& account, QObject* context, std::function<void()> done) const;
    void deleteAccount(const Account& account, QObject* context, Finished done) const;
    void setPasscode(const QString& passcode, const RecoveryCode& code, const Account& account,
                     QObject* context, Finished done) const;
    void openWithPasscode(const QString& passcode, const Account& account, QObject* context,
                          Done<RecoveryCode> done) const;
    void hasPasscode(const Account& account, QObject* context, Done<bool> done) const;
    void putHandover(const QString& pairingID, const QString& sealed, const Account& account, QObject* context,
                     Finished done) const;
    // Nothing while no handover waits under the id.
    void takeHandover(const QString& pairingID, const Account& account, QObject* context,
                      Done<std::optional<QString>> done) const;
    void putSignIn(const QString& pairingID, const QString& sealed, const Account& account, QObject* context,
                   Finished done) const;
    // From a device that is not signed in: nothing while the other device has not put the sign-in.
    void joinSignIn(const QString& pairingID, QObject* context, Done<std::optional<JoinedSignIn>> done) const;

private:
    using Replied = std::function<void(Outcome<JsonValue, Failure>)>;

    // Posts the body as compact JSON and hands back the reply's top-level
    // object; the HTTP status is never read.
    void post(const QString& path, JsonObject body, QObject* context, Replied replied) const;
    QUrl address(const QString& path) const;
    Failure offline() const;
    Outcome<SignIn, Failure> signIn(const JsonValue& reply) const;

    QUrl m_base;
    QNetworkAccessManager* m_session;
    const Clock* m_clock;
};
