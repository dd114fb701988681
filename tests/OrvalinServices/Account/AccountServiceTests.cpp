#include "OrvalinServices/Account/AccountServer.h"
#include "OrvalinServices/Account/AccountService.h"

#include "OrvalinCore/Models/Account/Server.h"

#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Network/LoopbackNetwork.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/TemporaryFolder.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <map>

namespace {

using AccountFail = AccountFailure;
using SignIn = AccountService::SignIn;

const QByteArray signInReply =
    R"({"token":"tok-1","account":{"id":"acc-1","email":"sam@example.com"},"isNewAccount":true})";

// The body's members by key, so that key order does not matter.
std::map<QString, JsonValue> membersOf(const QByteArray& body)
{
    std::map<QString, JsonValue> members;
    const auto parsed = JsonValue::parse(body);
    if (parsed)
        for (const auto& [key, value] : parsed->object())
            members[key] = value;
    return members;
}

class AccountServiceTest : public ::testing::Test {
protected:
    // Runs one operation and waits for its answer; nothing when none came.
    template <class T, class Start>
    std::optional<Outcome<T, AccountFail>> await(Start start)
    {
        std::optional<Outcome<T, AccountFail>> answer;
        int calls = 0;
        start([&](Outcome<T, AccountFail> given) {
            ++calls;
            answer.emplace(std::move(given));
        });
        waitUntil([&] { return answer.has_value(); });
        EXPECT_LE(calls, 1);
        return answer;
    }

    std::optional<AccountFail> awaitFinished(const std::function<void(AccountService::Finished)>& start)
    {
        bool finished = false;
        std::optional<AccountFail> failure;
        start([&](std::optional<AccountFail> given) {
            finished = true;
            failure = given;
        });
        EXPECT_TRUE(waitUntil([&] { return finished; }));
        return failure;
    }

    void reply(const QByteArray& path, const QByteArray& body, int status = 200)
    {
        server.route(path, {status, {{"Content-Type", "application/json"}}, body});
    }

    static QString messageOf(const std::optional<AccountFail>& failure)
    {
        return failure ? failure->message() : QStringLiteral("no failure");
    }

    Account account{QStringLiteral("acc-1"), QStringLiteral("sam@example.com"), QStringLiteral("tok-1"), {}};
    LocalHttpServer server;
    LoopbackNetwork network{server};
    ManualClock clock;
    AccountService service = AccountService::onRoot(QUrl(QStringLiteral("https://accounts.example")), network, clock);
    QObject context;
};

TEST_F(AccountServiceTest, EveryRequestIsACompactJsonPostToItsPath)
{
    const RecoveryCode code = *RecoveryCode::fromText(QStringLiteral("0123456789ABCDEFGHJKMNPQRS"));
    struct Case {
        const char* name;
        QByteArray path;
        std::function<void(AccountService::Finished)> send;
        std::map<QString, JsonValue> body;
    };
    const QString token = QStringLiteral("tok-1");
    const Case cases[] = {
        {"requestCode", "/api/account/start",
         [&](auto done) { service.requestCode("a@b.co", "de", &context, [done](auto) { done({}); }); },
         {{"email", "a@b.co"}, {"lang", "de"}}},
        {"verify", "/api/account/verify",
         [&](auto done) { service.verify("a@b.co", "123456", &context, [done](auto) { done({}); }); },
         {{"email", "a@b.co"}, {"code", "123456"}}},
        {"begin", "/api/auth/begin", [&](auto done) { service.beginProviderSignIn(&context, [done](auto) { done({}); }); },
         {}},
        {"poll", "/api/auth/poll",
         [&](auto done) { service.collectProviderSignIn("L1", &context, [done](auto) { done({}); }); },
         {{"login", "L1"}}},
        {"apple", "/api/auth/apple/native",
         [&](auto done) { service.appleSignIn("idt", "n1", &context, [done](auto) { done({}); }); },
         {{"idToken", "idt"}, {"nonce", "n1"}}},
        {"refresh", "/api/account/session", [&](auto done) { service.refresh(account, &context, done); },
         {{"token", token}}},
        {"signOut", "/api/account/signout",
         [&](auto done) { service.signOut(account, &context, [done] { done({}); }); }, {{"token", token}}},
        {"delete", "/api/account/delete", [&](auto done) { service.deleteAccount(account, &context, done); },
         {{"token", token}}},
        {"setPasscode", "/api/account/passcode/set",
         [&](auto done) { service.setPasscode("1234", code, account, &context, done); },
         {{"token", token}, {"passcode", "1234"}, {"recoveryCode", code.value()}}},
        {"openWithPasscode", "/api/account/passcode/open",
         [&](auto done) { service.openWithPasscode("1234", account, &context, [done](auto) { done({}); }); },
         {{"token", token}, {"passcode", "1234"}}},
        {"hasPasscode", "/api/account/passcode/status",
         [&](auto done) { service.hasPasscode(account, &context, [done](auto) { done({}); }); }, {{"token", token}}},
        {"putHandover", "/api/account/pair/put",
         [&](auto done) { service.putHandover("p1", "box", account, &context, done); },
         {{"token", token}, {"pairingId", "p1"}, {"sealed", "box"}}},
        {"takeHandover", "/api/account/pair/take",
         [&](auto done) { service.takeHandover("p1", account, &context, [done](auto) { done({}); }); },
         {{"token", token}, {"pairingId", "p1"}}},
        {"putSignIn", "/api/account/pair/put",
         [&](auto done) { service.putSignIn("p1", "box", account, &context, done); },
         {{"token", token}, {"pairingId", "p1"}, {"sealed", "box"}, {"signIn", true}}},
        {"joinSignIn", "/api/account/pair/join",
         [&](auto done) { service.joinSignIn("p1", &context, [done](auto) { done({}); }); }, {{"pairingId", "p1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply(c.path, "{}");
        server.requests.clear();
        awaitFinished(c.send);
        ASSERT_EQ(server.requests.size(), 1u);
        const LocalHttpServer::Request& sent = server.requests.front();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.path, c.path);
        EXPECT_EQ(network.askedFor.last().host(), QStringLiteral("accounts.example"));
        EXPECT_EQ(sent.header("content-type"), "application/json");
        EXPECT_FALSE(sent.hasHeader("Authorization"));
        EXPECT_FALSE(sent.body.contains('\n'));
        EXPECT_EQ(membersOf(sent.body), c.body);
    }
}

TEST_F(AccountServiceTest, TheNonceIsAPlainGet)
{
    reply("/api/auth/apple/nonce", R"({"nonce":"n-42"})");
    const auto nonce = await<QString>([&](auto done) { service.appleNonce(&context, done); });
    ASSERT_TRUE(nonce && nonce->ok());
    EXPECT_EQ(nonce->value(), QStringLiteral("n-42"));
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests.front().method, "GET");
    EXPECT_TRUE(server.requests.front().body.isEmpty());

    reply("/api/auth/apple/nonce", R"({"nonce":7})");
    const auto wrongType = await<QString>([&](auto done) { service.appleNonce(&context, done); });
    ASSERT_TRUE(wrongType);
    EXPECT_EQ(wrongType->error(), AccountFail::server());
}

TEST_F(AccountServiceTest, ServerErrorCodesBecomeTheirFailures)
{
    struct Case {
        const char* name;
        QByteArray path;
        QByteArray body;
        std::function<void(AccountService::Finished)> send;
        QString message;
    };
    auto failureOnly = [](AccountService::Finished done) {
        return [done](auto outcome) { done(outcome.ok() ? std::nullopt : outcome.error()); };
    };
    const RecoveryCode code = *RecoveryCode::fromText(QStringLiteral("0123456789ABCDEFGHJKMNPQRS"));
    auto verify = [&](auto done) { service.verify("a@b.co", "1", &context, failureOnly(done)); };
    auto requestCode = [&](auto done) { service.requestCode("a@b.co", "en", &context, failureOnly(done)); };
    auto open = [&](auto done) { service.openWithPasscode("1234", account, &context, failureOnly(done)); };
    auto setPasscode = [&](auto done) { service.setPasscode("1234", code, account, &context, done); };
    auto putHandover = [&](auto done) { service.putHandover("p", "s", account, &context, done); };
    auto takeHandover = [&](auto done) { service.takeHandover("p", account, &context, failureOnly(done)); };
    auto putSignIn = [&](auto done) { service.putSignIn("p", "s", account, &context, done); };
    auto refresh = [&](auto done) { service.refresh(account, &context, done); };
    auto remove = [&](auto done) { service.deleteAccount(account, &context, done); };
    auto hasPasscode = [&](auto done) { service.hasPasscode(account, &context, failureOnly(done)); };
    auto poll = [&](auto done) { service.collectProviderSignIn("L", &context, failureOnly(done)); };
    auto apple = [&](auto done) { service.appleSignIn("t", "n", &context, failureOnly(done)); };
    auto join = [&](auto done) { service.joinSignIn("p", &context, failureOnly(done)); };
    const QString noFailure = QStringLiteral("no failure");
    const QString server = AccountFail::server().message();
    const QString signedOut = QStringLiteral("You have been signed out. Sign in again to carry on.");
    const Case cases[] = {
        {"code: bad address", "/api/account/start", R"({"error":"invalid_email"})", requestCode,
         QStringLiteral("An email address needs an @ and a dot, like name@example.com.")},
        {"code: too many, no minutes", "/api/account/start", R"({"error":"too_many_codes"})", requestCode,
         QStringLiteral("Too many tries with this address. Try again in 60 minutes.")},
        {"code: too many, 1 minute", "/api/account/start", R"({"error":"too_many_codes","retryAfterMinutes":1})",
         requestCode, QStringLiteral("Too many tries with this address. Try again in 1 minute.")},
        {"code: unknown code is no failure", "/api/account/start", R"({"error":"whatever"})", requestCode, noFailure},
        {"verify: wrong, no count", "/api/account/verify", R"({"error":"wrong_code"})", verify,
         QStringLiteral("That code is not right.")},
        {"verify: wrong, 1 left", "/api/account/verify", R"({"error":"wrong_code","attemptsLeft":1})", verify,
         QStringLiteral("That code is not right. 1 more try.")},
        {"verify: wrong, 3 left", "/api/account/verify", R"({"error":"wrong_code","attemptsLeft":3})", verify,
         QStringLiteral("That code is not right. 3 more tries.")},
        {"verify: invalid", "/api/account/verify", R"({"error":"invalid_code","attemptsLeft":3})", verify,
         QStringLiteral("That code is not right.")},
        {"verify: expired", "/api/account/verify", R"({"error":"code_expired"})", verify,
         QStringLiteral("That code no longer works. Tap Resend code for a new one.")},
        {"verify: too many", "/api/account/verify", R"({"error":"too_many_attempts","retryAfterMinutes":5})", verify,
         QStringLiteral("Too many tries with this address. Try again in 5 minutes.")},
        {"verify: other", "/api/account/verify", R"({"error":"boom"})", verify, server},
        {"open: wrong, 0 left", "/api/account/passcode/open", R"({"error":"wrong_passcode","attemptsLeft":0})", open,
         QStringLiteral("That passcode is not right. 0 more tries before it is erased.")},
        {"open: wrong, 1 left", "/api/account/passcode/open", R"({"error":"wrong_passcode","attemptsLeft":1})", open,
         QStringLiteral("That passcode is not right. 1 more try before it is erased.")},
        {"open: erased", "/api/account/passcode/open", R"({"error":"passcode_erased"})", open,
         AccountFail::passcodeErased().message()},
        {"open: none", "/api/account/passcode/open", R"({"error":"no_passcode"})", open,
         AccountFail::noPasscode().message()},
        {"open: invalid", "/api/account/passcode/open", R"({"error":"invalid_passcode"})", open,
         QStringLiteral("A passcode is 4 to 6 digits.")},
        {"open: signed out", "/api/account/passcode/open", R"({"error":"signed_out"})", open, signedOut},
        {"open: code of 25 characters", "/api/account/passcode/open",
         R"({"recoveryCode":"0123456789ABCDEFGHJKMNPQR"})", open, server},
        {"set: invalid", "/api/account/passcode/set", R"({"error":"invalid_passcode"})", setPasscode,
         QStringLiteral("A passcode is 4 to 6 digits.")},
        {"set: other", "/api/account/passcode/set", R"({"error":"x"})", setPasscode, server},
        {"set: error not a text", "/api/account/passcode/set", R"({"error":5})", setPasscode, noFailure},
        {"put: signed out despite status 500", "/api/account/pair/put", R"({"error":"signed_out"})", putHandover,
         signedOut},
        {"put: error not a text", "/api/account/pair/put", R"({"error":null})", putHandover, noFailure},
        {"put sign-in: error not a text", "/api/account/pair/put", R"({"error":{}})", putSignIn, noFailure},
        {"take: error not a text", "/api/account/pair/take", R"({"error":true})", takeHandover, noFailure},
        {"take: other", "/api/account/pair/take", R"({"error":"gone"})", takeHandover, server},
        {"refresh: the session is gone", "/api/account/session", R"({"error":"signed_out"})", refresh, signedOut},
        {"refresh: an outage is no sign-out", "/api/account/session", R"({"error":"internal"})", refresh, server},
        {"refresh: null error", "/api/account/session", R"({"error":null})", refresh, server},
        {"delete: any error", "/api/account/delete", R"({"error":"nope"})", remove, signedOut},
        {"status: any error", "/api/account/passcode/status", R"({"error":0})", hasPasscode, signedOut},
        {"poll: not pending, no sign-in", "/api/auth/poll", R"({"pending":false})", poll, server},
        {"poll: error", "/api/auth/poll", R"({"error":null})", poll, server},
        {"apple: error", "/api/auth/apple/native", R"({"error":"x","token":"t"})", apple, server},
        {"join: error", "/api/account/pair/join", R"({"error":1})", join, server},
        {"sign-in without token", "/api/account/verify", R"({"account":{"id":"a","email":"e"}})", verify, server},
        {"sign-in without email", "/api/account/verify", R"({"token":"t","account":{"id":"a"}})", verify, server},
        {"sign-in with account not an object", "/api/account/verify", R"({"token":"t","account":"a"})", verify,
         server},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply(c.path, c.body, 500);
        EXPECT_EQ(messageOf(awaitFinished(c.send)), c.message);
    }
}

TEST_F(AccountServiceTest, AReplyThatIsNotAJsonObjectIsTheServersFault)
{
    const QByteArray bodies[] = {"<html><body>Bad gateway</body></html>", "", "[1,2]", "\"text\"", "{\"a\":"};
    for (const QByteArray& body : bodies) {
        SCOPED_TRACE(body.constData());
        server.route("/api/account/pair/put", {500, {{"Content-Type", "text/html"}}, body});
        EXPECT_EQ(awaitFinished([&](auto done) { service.putHandover("p", "s", account, &context, done); }),
                  AccountFail::server());
    }
}

TEST_F(AccountServiceTest, NoReplyAtAllIsOfflineAndNamesTheServer)
{
    server.route("/api/account/session", {200, {}, {}, false, true});
    const auto failure = awaitFinished([&](auto done) { service.refresh(account, &context, done); });
    EXPECT_EQ(messageOf(failure), QStringLiteral("We could not reach accounts.example."));

    bool signedOut = false;
    server.route("/api/account/signout", {200, {}, {}, false, true});
    service.signOut(account, &context, [&] { signedOut = true; });
    EXPECT_TRUE(waitUntil([&] { return signedOut; }));
}

TEST_F(AccountServiceTest, SignInsAndResultsAreReadFromTheReply)
{
    reply("/api/account/verify", signInReply);
    const auto verified = await<SignIn>([&](auto done) { service.verify("sam@example.com", "1", &context, done); });
    ASSERT_TRUE(verified && verified->ok());
    EXPECT_EQ(verified->value(), (SignIn{Account{"acc-1", "sam@example.com", "tok-1", clock.now()}, true}));

    const QByteArray notNew[] = {R"({"token":"t","account":{"id":"a","email":"e"}})",
                                 R"({"token":"t","account":{"id":"a","email":"e"},"isNewAccount":"yes"})"};
    for (const QByteArray& body : notNew) {
        reply("/api/auth/apple/native", body);
        const auto signIn = await<SignIn>([&](auto done) { service.appleSignIn("t", "n", &context, done); });
        ASSERT_TRUE(signIn && signIn->ok());
        EXPECT_FALSE(signIn->value().isNewAccount);
    }

    reply("/api/auth/poll", R"({"pending":true,"error":"x"})");
    const auto pending =
        await<std::optional<SignIn>>([&](auto done) { service.collectProviderSignIn("L", &context, done); });
    ASSERT_TRUE(pending && pending->ok());
    EXPECT_FALSE(pending->value().has_value());

    reply("/api/account/pair/join", R"({"token":"t","account":{"id":"a","email":"e"}})");
    const auto joined = await<std::optional<AccountService::JoinedSignIn>>(
        [&](auto done) { service.joinSignIn("p", &context, done); });
    ASSERT_TRUE(joined && joined->ok() && joined->value());
    EXPECT_EQ(joined->value()->signIn.account.token, QStringLiteral("t"));
    EXPECT_FALSE(joined->value()->sealed.has_value());
    EXPECT_FALSE(server.requests.back().body.contains("token"));

    reply("/api/account/passcode/open", R"({"recoveryCode":"0123-4567-89ab-cdef-ghjk-mnpq-rs"})");
    const auto opened =
        await<RecoveryCode>([&](auto done) { service.openWithPasscode("1234", account, &context, done); });
    ASSERT_TRUE(opened && opened->ok());
    EXPECT_EQ(opened->value().value(), QStringLiteral("0123456789ABCDEFGHJKMNPQRS"));

    struct FlagCase {
        const char* name;
        QByteArray path;
        QByteArray body;
        bool expected;
        std::function<void(AccountService::Done<bool>)> send;
    };
    auto requestCode = [&](auto done) { service.requestCode("a@b.co", "en", &context, done); };
    auto hasPasscode = [&](auto done) { service.hasPasscode(account, &context, done); };
    const FlagCase flags[] = {
        {"code: empty reply", "/api/account/start", "{}", false, requestCode},
        {"code: delivered", "/api/account/start", R"({"delivered":true})", true, requestCode},
        {"code: unknown error keeps delivered", "/api/account/start", R"({"error":"x","delivered":true})", true,
         requestCode},
        {"passcode: empty reply", "/api/account/passcode/status", "{}", false, hasPasscode},
        {"passcode: set", "/api/account/passcode/status", R"({"hasPasscode":true})", true, hasPasscode},
    };
    for (const FlagCase& c : flags) {
        SCOPED_TRACE(c.name);
        reply(c.path, c.body);
        const auto answer = await<bool>(c.send);
        ASSERT_TRUE(answer && answer->ok());
        EXPECT_EQ(answer->value(), c.expected);
    }

    reply("/api/account/pair/take", "{}");
    const auto empty =
        await<std::optional<QString>>([&](auto done) { service.takeHandover("p", account, &context, done); });
    ASSERT_TRUE(empty && empty->ok());
    EXPECT_FALSE(empty->value().has_value());
}

TEST_F(AccountServiceTest, TheProviderPageCarriesTheLoginUnchanged)
{
    EXPECT_EQ(service.providerStartURL(SignInProvider::google, QStringLiteral("L-9"), true).toString(),
              QStringLiteral("https://accounts.example/api/auth/google/start?login=L-9&back=app"));
    EXPECT_EQ(service.providerStartURL(SignInProvider::microsoft, QStringLiteral("L-9"), false).toString(),
              QStringLiteral("https://accounts.example/api/auth/microsoft/start?login=L-9"));
    EXPECT_EQ(service.base().toString(), QStringLiteral("https://accounts.example/api/account"));
}

TEST(AccountServerTest, TheSettingNamesAnotherServerOnlyWhenItIsAWebAddress)
{
    TemporaryFolder folder;
    QSettings defaults(folder.path() + QStringLiteral("/defaults.ini"), QSettings::IniFormat);
    const QUrl maker(Server::root());
    struct Case {
        const char* name;
        QVariant setting;
        QUrl expected;
    };
    const Case cases[] = {
        {"unset", QVariant(), maker},
        {"own server", QStringLiteral("https://sync.home.example:8443/ignored/path?q=1"),
         QUrl(QStringLiteral("https://sync.home.example:8443"))},
        {"plain http", QStringLiteral("http://127.0.0.1:9000"), QUrl(QStringLiteral("http://127.0.0.1:9000"))},
        {"other scheme", QStringLiteral("file:///etc/passwd"), maker},
        {"no host", QStringLiteral("https://"), maker},
        {"not an address", QStringLiteral("sync server"), maker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.setting.isValid())
            defaults.setValue(AccountServer::settingKey, c.setting);
        else
            defaults.remove(AccountServer::settingKey);
        EXPECT_EQ(AccountServer::root(defaults), c.expected);
    }
}

} // namespace
