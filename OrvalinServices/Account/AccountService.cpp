/*
 * Talks to the account server in JSON and turns each reply into a value or an AccountFailure.
 * Nearly every operation builds a body, adds the account's token where one is needed, and goes
 * through post, which settles transport failures and unreadable replies. What is left is a JSON
 * object that may still hold an "error" key, so each operation reads that with the mapping that
 * fits it before it takes its result. Replies that sign someone in end in signIn. Callbacks that
 * need the service keep a copy of it, so the caller's object need not outlive the request.
 */
#include "OrvalinServices/Account/AccountService.h"

#include "OrvalinCore/AI/HttpRequest.h"
#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Support/EnumTraits.h"
#include "OrvalinCore/Support/JsonWriter.h"
#include "OrvalinServices/Network/HttpClient.h"

#include <QLocale>

#include <algorithm>
#include <climits>

namespace {

// address() tells the two groups of endpoints apart by this prefix: paths that start with it hang
// off the server root, the others off m_base.
const QString authPrefix = QStringLiteral("/api/auth");

// A key of another JSON type than asked for counts as absent.
std::optional<QString> text(const JsonValue& reply, QStringView key)
{
    const JsonValue* member = reply.member(key);
    return member && member->isString() ? member->toString() : std::nullopt;
}

// Clamps before narrowing, so a huge number cannot wrap round: 5000000000 becomes 2147483647, not
// some unrelated value. A missing key or a number that is not an integer gives nullopt, and the
// caller picks the default.
std::optional<int> integer(const JsonValue& reply, QStringView key)
{
    const JsonValue* member = reply.member(key);
    if (!member || !member->isInteger())
        return std::nullopt;
    return static_cast<int>(std::clamp<qint64>(*member->toInteger(), INT_MIN, INT_MAX));
}

std::optional<bool> flag(const JsonValue& reply, QStringView key)
{
    const JsonValue* member = reply.member(key);
    return member && member->isBool() ? member->toBool() : std::nullopt;
}

// True for a key of whatever type, where text() would call a non-string value absent. The checks
// for "error" that use this therefore also catch an error given as an object or a number.
bool has(const JsonValue& reply, QStringView key)
{
    return reply.member(key) != nullptr;
}

// Only "signed_out" has a case of its own; any other code is the server's fault.
std::optional<AccountFailure> handoverFailure(const JsonValue& reply)
{
    const auto error = text(reply, u"error");
    if (!error)
        return std::nullopt;
    return *error == u"signed_out" ? AccountFailure::signedOut() : AccountFailure::server();
}

// No "error" text means the code was accepted. A wrong_code without attemptsLeft counts as 0, for
// which the message names no number of tries; too_many_attempts without a time counts as 60
// minutes.
std::optional<AccountFailure> verifyFailure(const JsonValue& reply)
{
    const auto error = text(reply, u"error");
    if (!error)
        return std::nullopt;
    if (*error == u"wrong_code")
        return AccountFailure::wrongCode(integer(reply, u"attemptsLeft").value_or(0));
    if (*error == u"code_expired")
        return AccountFailure::codeExpired();
    if (*error == u"too_many_attempts")
        return AccountFailure::tooManyTries(integer(reply, u"retryAfterMinutes").value_or(60));
    // The server refused the code's form and gives no count, so it is shown as a wrong code
    // without one.
    if (*error == u"invalid_code")
        return AccountFailure::wrongCode(0);
    return AccountFailure::server();
}

// Codes not listed here, new ones from the server included, end as server().
std::optional<AccountFailure> setPasscodeFailure(const JsonValue& reply)
{
    const auto error = text(reply, u"error");
    if (!error)
        return std::nullopt;
    if (*error == u"invalid_passcode")
        return AccountFailure::badPasscode();
    if (*error == u"signed_out")
        return AccountFailure::signedOut();
    return AccountFailure::server();
}

// Keeps a wrong passcode, which may be tried again, apart from an erased or absent one, where the
// message sends the user to the recovery code or a QR code instead.
std::optional<AccountFailure> openPasscodeFailure(const JsonValue& reply)
{
    const auto error = text(reply, u"error");
    if (!error)
        return std::nullopt;
    if (*error == u"wrong_passcode")
        return AccountFailure::wrongPasscode(integer(reply, u"attemptsLeft").value_or(0));
    if (*error == u"passcode_erased")
        return AccountFailure::passcodeErased();
    if (*error == u"no_passcode")
        return AccountFailure::noPasscode();
    if (*error == u"invalid_passcode")
        return AccountFailure::badPasscode();
    if (*error == u"signed_out")
        return AccountFailure::signedOut();
    return AccountFailure::server();
}

// For the operations where the mere presence of "error" is the failure.
std::optional<AccountFailure> sessionFailure(const JsonValue& reply)
{
    return has(reply, u"error") ? std::optional(AccountFailure::signedOut()) : std::nullopt;
}

// Signing out wipes the account, its token and its ledger here: only the
// server's own word that the session is gone does it. Any other error is an
// outage, which must not sign out everyone who opens the app meanwhile.
std::optional<AccountFailure> sessionCheckFailure(const JsonValue& reply)
{
    if (!has(reply, u"error"))
        return std::nullopt;
    // An "error" that is not a string makes text() return nullopt, which is unequal to
    // "signed_out", so it counts as an outage and the account stays.
    return text(reply, u"error") == u"signed_out" ? AccountFailure::signedOut() : AccountFailure::server();
}

// Used on the branch where post itself failed, to hand its offline or server failure to a Finished
// callback.
std::optional<AccountFailure> accountFailureOf(const Outcome<JsonValue, AccountFailure>& replied)
{
    return replied.ok() ? std::nullopt : replied.error();
}

// Adds the token after the operation's own keys; body is taken by value, so callers can move
// theirs in.
JsonObject withToken(const Account& account, JsonObject body = {})
{
    body.emplace_back(QStringLiteral("token"), account.token);
    return body;
}

// Gives nullopt for a transport failure, a body over the size bound, text that is not JSON, and
// JSON that is not an object. The HTTP status is not looked at, so an error reply with a JSON
// object still reaches the mappings above.
std::optional<JsonValue> objectIn(const HttpResult& result)
{
    const auto* reply = std::get_if<HttpReply>(&result);
    if (!reply || reply->bodyOverBound)
        return std::nullopt;
    auto parsed = JsonValue::parse(reply->body);
    if (!parsed || !parsed->isObject())
        return std::nullopt;
    return parsed;
}

} // namespace

// The network manager and the clock are kept as pointers and not owned. Copies of the service made
// for pending callbacks share them, so both must outlive every request.
AccountService::AccountService(QUrl base, QNetworkAccessManager& session, const Clock& clock)
    : m_base(std::move(base)), m_session(&session), m_clock(&clock)
{
}

// Whatever path, query or fragment root has is dropped before the fixed account path is set.
AccountService AccountService::onRoot(const QUrl& root, QNetworkAccessManager& session, const Clock& clock)
{
    QUrl base = root.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    base.setPath(QStringLiteral("/api/account"));
    return AccountService(base, session, clock);
}

// Undoes what onRoot added, leaving the server's origin for the sign-in endpoints.
QUrl AccountService::root() const
{
    return m_base.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                           | QUrl::StripTrailingSlash);
}

// Only the first of the system's languages is considered, with "en" when the system names none.
QString AccountService::currentLanguage()
{
    const QStringList preferred = QLocale::system().uiLanguages();
    return AppLanguage::resolve(preferred.isEmpty() ? QStringLiteral("en") : preferred.first());
}

// The address of a provider's sign-in page. login is the id that beginProviderSignIn got from the
// server; the same id goes to collectProviderSignIn to ask for the outcome.
QUrl AccountService::providerStartURL(SignInProvider provider, const QString& login, bool inApp) const
{
    QString address = root().toString() + authPrefix + u'/' + rawValue(provider) + QStringLiteral("/start?login=")
        + login;
    if (inApp)
        address += QStringLiteral("&back=app");
    return QUrl(address);
}

// With the base path /api/account, "verify" becomes /api/account/verify, while "/api/auth/poll"
// replaces the whole path and stays /api/auth/poll.
QUrl AccountService::address(const QString& path) const
{
    if (path.startsWith(authPrefix))
        return QUrl(root().toString() + path);
    QUrl url = m_base;
    QString basePath = url.path();
    // Exactly one slash must stand between the two parts, whether or not the base already ends in
    // one.
    if (!basePath.endsWith(u'/'))
        basePath += u'/';
    url.setPath(basePath + path);
    return url;
}

AccountFailure AccountService::offline() const
{
    return AccountFailure::offline(m_base.host());
}

// Answers in one of three ways: offline when the transport failed, server when the reply is no
// usable JSON object, and otherwise the object itself. That last case is ok() even if the object
// reports an error, so a caller must not take ok() for success.
void AccountService::post(const QString& path, JsonObject body, QObject* context, Replied replied) const
{
    HttpRequest request;
    request.method = "POST";
    request.url = address(path);
    request.timeoutSeconds = requestTimeoutSeconds;
    request.setHeader("content-type", "application/json");
    request.body = JsonWriter::write(JsonValue(std::move(body)), JsonWriter::compact());
    // The offline failure is built now and captured, so the callback needs neither this object nor
    // its base address later.
    HttpClient::send(*m_session, request, context,
                     [replied = std::move(replied), offline = offline()](HttpResult result) {
                         if (std::holds_alternative<HttpFailure>(result)) {
                             replied(offline);
                             return;
                         }
                         auto object = objectIn(result);
                         if (!object) {
                             replied(AccountFailure::server());
                             return;
                         }
                         replied(std::move(*object));
                     });
}

// Shared by every operation that ends in a signed-in account. The token stands at the top level,
// id and email inside "account"; if one of them is missing the reply is a server failure and no
// half-filled account comes out. The time in the account is this computer's clock, not the
// server's.
Outcome<AccountService::SignIn, AccountFailure> AccountService::signIn(const JsonValue& reply) const
{
    const auto token = text(reply, u"token");
    const JsonValue* account = reply.member(u"account");
    if (!token || !account || !account->isObject())
        return AccountFailure::server();
    const auto id = text(*account, u"id");
    const auto email = text(*account, u"email");
    if (!id || !email)
        return AccountFailure::server();
    return SignIn{Account{*id, *email, *token, m_clock->now()}, flag(reply, u"isNewAccount").value_or(false)};
}

void AccountService::requestCode(const QString& email, const QString& lang, QObject* context,
                                 Done<bool> done) const
{
    JsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("lang"), lang}};
    post(QStringLiteral("start"), std::move(body), context, [done = std::move(done)](auto replied) {
        if (!replied.ok())
            return done(*replied.error());
        const JsonValue& reply = replied.value();
        const auto error = text(reply, u"error");
        // error may be nullopt, which compares unequal to any text, so a reply without an error
        // passes both checks.
        if (error == u"invalid_email")
            return done(AccountFailure::badEmail());
        if (error == u"too_many_codes")
            return done(AccountFailure::tooManyTries(integer(reply, u"retryAfterMinutes").value_or(60)));
        // Any other reply is judged by "delivered" alone, and one without that key gives false,
        // not a failure.
        done(flag(reply, u"delivered").value_or(false));
    });
}

void AccountService::verify(const QString& email, const QString& code, QObject* context, Done<SignIn> done) const
{
    JsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("code"), code}};
    // signIn needs the clock, so the callback holds a copy of the service.
    post(QStringLiteral("verify"), std::move(body), context, [this_ = *this, done = std::move(done)](auto replied) {
        if (!replied.ok())
            return done(*replied.error());
        // Must come before signIn: an error reply has no token, so signIn would report server()
        // and the tries left would be lost.
        if (const auto failure = verifyFailure(replied.value()))
            return done(*failure);
        done(this_.signIn(replied.value()));
    });
}

// First step of signing in through a provider. It sends an empty body and needs both login and
// code back, or the attempt ends as a server failure.
void AccountService::beginProviderSignIn(QObject* context, Done<ProviderLogin> done) const
{
    post(authPrefix + QStringLiteral("/begin"), {}, context, [done = std::move(done)](auto replied) {
        if (!replied.ok())
            return done(*replied.error());
        const auto login = text(replied.value(), u"login");
        const auto code = text(replied.value(), u"code");
        if (!login || !code)
            return done(AccountFailure::server());
        done(ProviderLogin{*login, *code});
    });
}

// Asks once how a provider sign-in stands; it does not repeat by itself. An empty optional is a
// success that means "not yet", so the caller can ask again, while a failure ends the attempt.
void AccountService::collectProviderSignIn(const QString& login, QObject* context,
                                           Done<std::optional<SignIn>> done) const
{
    JsonObject body{{QStringLiteral("login"), login}};
    post(authPrefix + QStringLiteral("/poll"), std::move(body), context,
         [this_ = *this, done = std::move(done)](auto replied) {
             if (!replied.ok())
                 return done(*replied.error());
             const JsonValue& reply = replied.value();
             // Tested first, because a pending reply has no account and signIn would turn it into
             // a server failure.
             if (flag(reply, u"pending").value_or(false))
                 return done(std::optional<SignIn>());
             if (has(reply, u"error"))
                 return done(AccountFailure::server());
             auto signIn = this_.signIn(reply);
             if (!signIn.ok())
                 return done(*signIn.error());
             done(std::optional(signIn.value()));
         });
}

// Sends its request without post, as it has no JSON body, but sorts the outcome alike: a transport
// failure is offline, and a reply without a "nonce" text is a server failure.
void AccountService::appleNonce(QObject* context, Done<QString> done) const
{
    HttpRequest request;
    request.url = address(authPrefix + QStringLiteral("/apple/nonce"));
    HttpClient::send(*m_session, request, context, [done = std::move(done), offline = offline()](HttpResult result) {
        if (std::holds_alternative<HttpFailure>(result))
            return done(offline);
        const auto object = objectIn(result);
        const auto nonce = object ? text(*object, u"nonce") : std::nullopt;
        if (!nonce)
            return done(AccountFailure::server());
        done(*nonce);
    });
}

void AccountService::appleSignIn(const QString& idToken, const QString& nonce, QObject* context,
                                 Done<SignIn> done) const
{
    JsonObject body{{QStringLiteral("idToken"), idToken}, {QStringLiteral("nonce"), nonce}};
    post(authPrefix + QStringLiteral("/apple/native"), std::move(body), context,
         [this_ = *this, done = std::move(done)](auto replied) {
             if (!replied.ok())
                 return done(*replied.error());
             // Error codes are not told apart here; whichever one came, the user sees the server
             // sentence.
             if (has(replied.value(), u"error"))
                 return done(AccountFailure::server());
             done(this_.signIn(replied.value()));
         });
}

// Answers nullopt when the session still stands. Callers have to look at the kind of failure,
// since offline and server say nothing about the session and only signedOut ends it.
void AccountService::refresh(const Account& account, QObject* context, Finished done) const
{
    post(QStringLiteral("session"), withToken(account), context, [done = std::move(done)](auto replied) {
        done(replied.ok() ? sessionCheckFailure(replied.value()) : accountFailureOf(replied));
    });
}

// The reply is ignored, failures included, so done also runs when the server could not be reached
// and signing out here need not wait for it to succeed. done may be empty.
void AccountService::signOut(const Account& account, QObject* context, std::function<void()> done) const
{
    post(QStringLiteral("signout"), withToken(account), context, [done = std::move(done)](auto) {
        if (done)
            done();
    });
}

// Answers nullopt only when a JSON object without an "error" key came back; a lost connection is
// reported as offline.
void AccountService::deleteAccount(const Account& account, QObject* context, Finished done) const
{
    post(QStringLiteral("delete"), withToken(account), context, [done = std::move(done)](auto replied) {
        done(replied.ok() ? sessionFailure(replied.value()) : accountFailureOf(replied));
    });
}

// Sends the recovery code along with the passcode; openWithPasscode is the way to get that code
// back with the passcode alone.
void AccountService::setPasscode(const QString& passcode, const RecoveryCode& code, const Account& account,
                                 QObject* context, Finished done) const
{
    JsonObject body{{QStringLiteral("passcode"), passcode}, {QStringLiteral("recoveryCode"), code.value()}};
    post(QStringLiteral("passcode/set"), withToken(account, std::move(body)), context,
         [done = std::move(done)](auto replied) {
             done(replied.ok() ? setPasscodeFailure(replied.value()) : accountFailureOf(replied));
         });
}

void AccountService::openWithPasscode(const QString& passcode, const Account& account, QObject* context,
                                      Done<RecoveryCode> done) const
{
    JsonObject body{{QStringLiteral("passcode"), passcode}};
    post(QStringLiteral("passcode/open"), withToken(account, std::move(body)), context,
         [done = std::move(done)](auto replied) {
             if (!replied.ok())
                 return done(*replied.error());
             // Read before the recovery code, so that a wrong or erased passcode keeps its own
             // message.
             if (const auto failure = openPasscodeFailure(replied.value()))
                 return done(*failure);
             const auto typed = text(replied.value(), u"recoveryCode");
             // The text from the server is parsed like any other input; a missing or malformed
             // code is a server failure, so done never gets an unusable one.
             const auto code = typed ? RecoveryCode::fromText(*typed) : std::nullopt;
             if (!code)
                 return done(AccountFailure::server());
             done(*code);
         });
}

void AccountService::hasPasscode(const Account& account, QObject* context, Done<bool> done) const
{
    post(QStringLiteral("passcode/status"), withToken(account), context, [done = std::move(done)](auto replied) {
        if (!replied.ok())
            return done(*replied.error());
        if (const auto failure = sessionFailure(replied.value()))
            return done(*failure);
        // A reply without the key counts as having no passcode.
        done(flag(replied.value(), u"hasPasscode").value_or(false));
    });
}

// Leaves sealed text under a pairing id for another device of the same account, which fetches it
// with takeHandover and the same id.
void AccountService::putHandover(const QString& pairingID, const QString& sealed, const Account& account,
                                 QObject* context, Finished done) const
{
    JsonObject body{{QStringLiteral("pairingId"), pairingID}, {QStringLiteral("sealed"), sealed}};
    post(QStringLiteral("pair/put"), withToken(account, std::move(body)), context,
         [done = std::move(done)](auto replied) {
             done(replied.ok() ? handoverFailure(replied.value()) : accountFailureOf(replied));
         });
}

void AccountService::takeHandover(const QString& pairingID, const Account& account, QObject* context,
                                  Done<std::optional<QString>> done) const
{
    JsonObject body{{QStringLiteral("pairingId"), pairingID}};
    post(QStringLiteral("pair/take"), withToken(account, std::move(body)), context,
         [done = std::move(done)](auto replied) {
             if (!replied.ok())
                 return done(*replied.error());
             if (const auto failure = handoverFailure(replied.value()))
                 return done(*failure);
             // A reply with neither an error nor "sealed" is a success with an empty optional, so
             // the caller must check for a value.
             done(text(replied.value(), u"sealed"));
         });
}

// The same endpoint as putHandover, with "signIn" set in addition. The counterpart is joinSignIn,
// which asks with the same pairing id.
void AccountService::putSignIn(const QString& pairingID, const QString& sealed, const Account& account,
                               QObject* context, Finished done) const
{
    JsonObject body{{QStringLiteral("pairingId"), pairingID},
                    {QStringLiteral("sealed"), sealed},
                    {QStringLiteral("signIn"), true}};
    post(QStringLiteral("pair/put"), withToken(account, std::move(body)), context,
         [done = std::move(done)](auto replied) {
             done(replied.ok() ? handoverFailure(replied.value()) : accountFailureOf(replied));
         });
}

// Carries no token, since the joining device has no account yet and the pairing id is all it can
// show. As with collectProviderSignIn, an empty optional means that the other side has not
// answered and the caller may ask again.
void AccountService::joinSignIn(const QString& pairingID, QObject* context,
                                Done<std::optional<JoinedSignIn>> done) const
{
    JsonObject body{{QStringLiteral("pairingId"), pairingID}};
    post(QStringLiteral("pair/join"), std::move(body), context, [this_ = *this, done = std::move(done)](auto replied) {
        if (!replied.ok())
            return done(*replied.error());
        const JsonValue& reply = replied.value();
        // Comes before the checks for an error and an account, because a waiting reply has no
        // account to read.
        if (flag(reply, u"waiting").value_or(false))
            return done(std::optional<JoinedSignIn>());
        if (has(reply, u"error"))
            return done(AccountFailure::server());
        auto signIn = this_.signIn(reply);
        if (!signIn.ok())
            return done(*signIn.error());
        // The sealed text is optional: without it the device is still signed in, and the caller
        // finds that field empty.
        done(std::optional(JoinedSignIn{signIn.value(), text(reply, u"sealed")}));
    });
}
