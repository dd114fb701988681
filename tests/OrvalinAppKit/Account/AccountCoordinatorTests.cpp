/*
 * Drives an AccountCoordinator through its model's callbacks and checks what comes out in the
 * model, the repository, the fake sync side, the keychain and the requests a local HTTP server
 * received. The fixture builds the coordinator at its first use, so a test first puts in place
 * what the start should find: account, keychain items, server replies. Network answers arrive
 * through the event loop and are awaited with settle(), while timed polls wait in a
 * ManualScheduler until the test advances it. The fake sync side logs its calls as text, which
 * lets a test check their order as well as their presence.
 */
#include "OrvalinAppKit/Account/AccountCoordinator.h"

#include "OrvalinCore/Models/Account/PairHandover.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Account/RecoveryCodeStore.h"
#include "Platform/Fakes/FakeKeychain.h"
#include "Platform/Fakes/FakeProviderSignInSheet.h"

#include "tests/OrvalinAppKit/Account/FakeAccountSyncing.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Network/LoopbackNetwork.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/FakeSessionTokenVault.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Purpose = AccountModel::QRPurpose;

// 26 characters, already in the normalised form, so the same text can be compared with what sync
// and the keychain hold.
const QString codeText = QStringLiteral("0123456789ABCDEFGHJKMNPQRS");
const QString otherCodeText = QStringLiteral("ZYXWVTSRQPNMKJHGFEDCBA9876");
// First half of the keychain key; the account's id is the second, so a code belongs to one
// account.
const QString recoveryService = QStringLiteral("com.orvalin.recovery-code");

// The success body shared by the mailed code, browser poll, native sheet and pairing join. The
// extra text is spliced in raw before the closing brace, so it must bring its own leading comma,
// as in ,"sealed":"...".
QByteArray signInReply(bool isNew, const QByteArray& extra = {})
{
    return R"({"token":"tok-1","account":{"id":"acc-1","email":"sam@example.com"},"isNewAccount":)"
        + QByteArray(isNew ? "true" : "false") + extra + "}";
}

// Dereferences the parse result unchecked, so the text must be a valid recovery code.
RecoveryCode code(const QString& text = codeText)
{
    return *RecoveryCode::fromText(text);
}

// One coordinator with its surroundings, of which the sync side, keychain, scheduler and server
// are under the test's control. The members it is handed stay reachable, so a test can change a
// reply or a flag between two steps.
class AccountCoordinatorTest : public ::testing::Test {
protected:
    // A signed-in coordinator asks for this by itself, so there is a default answer; a test that
    // needs another one routes the path again.
    void SetUp() override { server.route("/api/account/passcode/status", {200, {}, R"({"hasPasscode":false})"}); }

    // Built at the first call, because the constructor already acts on a stored account: it reads
    // the keyring and asks for the passcode status. Anything the start should see has to be set
    // before this or model() is first called.
    AccountCoordinator& coordinator()
    {
        if (!m_coordinator) {
            m_coordinator = std::make_unique<AccountCoordinator>(
                repository, sync, ThisDevice::mac,
                AccountService::onRoot(QUrl(QStringLiteral("https://accounts.example")), network), confirmDelete,
                codes, scheduler);
            // Records the page in place of opening a browser.
            m_coordinator->openSignInPage = [this](const QUrl& page) { opened.append(page); };
        }
        return *m_coordinator;
    }
    // Even reading the model builds the coordinator, so this counts as the start.
    AccountModel& model() { return coordinator().model(); }

    // Puts an account straight into the repository, as an earlier sign-in would have left it. The
    // coordinator is not told, and sync stays locked.
    void signInStored()
    {
        repository.update(Account{QStringLiteral("acc-1"), QStringLiteral("sam@example.com"), QStringLiteral("tok-1"),
                                  QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC)});
    }

    // Counts since the test began and is not reset between cases, so looped tests compare with a
    // count taken beforehand.
    int requestsTo(const QByteArray& path) const
    {
        return static_cast<int>(std::count_if(server.requests.begin(), server.requests.end(),
                                              [&](const auto& request) { return request.path == path; }));
    }

    // Serves the loop until the condition holds; fails the test when it never does.
    template <class Condition>
    void settle(Condition condition)
    {
        // A fatal failure here leaves settle() alone, not the calling test, which goes on with its
        // next line.
        ASSERT_TRUE(waitUntil(condition, 5s));
    }

    // Serves the loop a little, for asserting that nothing happens.
    void idle() { waitUntil([] { return false; }, 50ms); }

    // Sends status 200 whatever the body says, so a test that replies with an "error" member also
    // shows that the refusal is read from the body.
    void reply(const QByteArray& path, const QByteArray& body) { server.route(path, {200, {}, body}); }

    // The body of the last request to the path, read as JSON.
    JsonValue lastBodyTo(const QByteArray& path) const
    {
        // Searches from the newest request back, since polls and repeated cases hit the same path
        // many times.
        for (auto it = server.requests.rbegin(); it != server.requests.rend(); ++it) {
            if (it->path == path)
                return JsonValue::parse(it->body).value_or(JsonValue());
        }
        // With no such request, or a body that is not JSON, the caller gets an empty value, whose
        // members are then missing.
        return {};
    }

    // The code kept for acc-1, or nullopt when there is none. Keychain writes may finish after the
    // model has changed, so tests often await this.
    std::optional<QString> keychainCode() const
    {
        const auto found = keychain.items.find({recoveryService, QStringLiteral("acc-1")});
        return found == keychain.items.end() ? std::nullopt : std::optional(QString::fromUtf8(found->second));
    }

    TemporaryFolder folder;
    // Keeps its files in the folder above, so a second repository on the same path shows what
    // really reached the disk.
    VanelRepository repository{JSONFileStore(folder.path())};
    // Shared with the coordinator, so the test can read its calls and set its code while the
    // coordinator uses it.
    std::shared_ptr<FakeAccountSyncing> sync = std::make_shared<FakeAccountSyncing>();
    FakeKeychain keychain;
    // Works on the keychain above, which therefore has to be declared first; the network and its
    // server below stand in the same order.
    RecoveryCodeStore codes{keychain};
    // Time moves only when a test advances it, so 600 seconds of polling pass without waiting.
    ManualScheduler scheduler;
    LocalHttpServer server;
    LoopbackNetwork network{server};
    QList<QUrl> opened;
    QStringList deletionsAsked;
    // Read when the question is asked, so a test can change the answer after the coordinator is
    // built.
    bool confirmsDeletion = true;
    // Stands for the confirmation dialog. A refusal is simply never calling back, so the
    // coordinator must do nothing until it is called.
    AccountCoordinator::ConfirmDelete confirmDelete = [this](const QString& email, std::function<void()> confirmed) {
        deletionsAsked.append(email);
        if (confirmsDeletion)
            confirmed();
    };

private:
    // Declared last and so destroyed first, while the repository, network, code store and
    // scheduler it was given still exist.
    std::unique_ptr<AccountCoordinator> m_coordinator;
};

// Follows the mailed code from the address to the protect step. The account is stored and its code
// kept as soon as the server accepts, but the model does not report a signed-in user until the
// protect step is over.
TEST_F(AccountCoordinatorTest, ANewAccountByMailedCodeGetsAFreshRecoveryCodeBeforeTheProtectStep)
{
    // An undelivered mail still leads to the code step, with a warning, so the user can type a
    // code or go back.
    reply("/api/account/start", R"({"delivered":false})");
    model().onRequestCode(QStringLiteral("sam@example.com"));
    // Set before the call returns. Without that the settle() below would pass at once, before the
    // reply came.
    EXPECT_TRUE(model().isWorking());
    settle([&] { return !model().isWorking(); });
    EXPECT_EQ(model().step(), SignInStep::code(QStringLiteral("sam@example.com")));
    EXPECT_EQ(model().message(), QStringLiteral("The code did not send. Check the address, or try again in a minute."));

    reply("/api/account/verify", signInReply(true));
    model().onVerify(QStringLiteral("123456"));
    settle([&] { return !model().isWorking(); });
    // The server's reply carried no recovery code, so this one was made on this computer.
    ASSERT_TRUE(sync->code);
    EXPECT_EQ(sync->code->value().size(), 26);
    EXPECT_EQ(model().step(), SignInStep::protect(*sync->code));
    EXPECT_EQ(model().message(), std::nullopt);
    EXPECT_EQ(model().signedInAs(), std::nullopt);
    ASSERT_TRUE(repository.account());
    EXPECT_EQ(repository.account()->email, QStringLiteral("sam@example.com"));
    // Exactly one write, under this account's id: a second would mean a code was replaced or
    // stored twice.
    EXPECT_EQ(keychain.calls.filter(QStringLiteral("write")), QStringList{QStringLiteral("write ") + recoveryService
                                                                           + QStringLiteral(" acc-1")});
    EXPECT_EQ(keychainCode(), sync->code->value());
    // No sync run has been asked for while the protect step is still open.
    EXPECT_FALSE(sync->calls.contains(QStringLiteral("run")));
}

TEST_F(AccountCoordinatorTest, ACodeCheckOutsideTheCodeStepOrRefusedKeepsTheStep)
{
    // The model is still at the email step, so there is no address to check a code for, and the
    // call is dropped.
    model().onVerify(QStringLiteral("123456"));
    // That nothing was sent can only be shown after the loop has had time to send it.
    idle();
    EXPECT_EQ(requestsTo("/api/account/verify"), 0);

    reply("/api/account/start", R"({"delivered":true})");
    model().onRequestCode(QStringLiteral("sam@example.com"));
    settle([&] { return !model().isWorking(); });
    EXPECT_EQ(model().message(), std::nullopt);

    // The count in the reply reaches the message: attemptsLeft 2 gives "2 more tries".
    reply("/api/account/verify", R"({"error":"wrong_code","attemptsLeft":2})");
    model().onVerify(QStringLiteral("000000"));
    settle([&] { return !model().isWorking() && model().message(); });
    EXPECT_EQ(model().message(), QStringLiteral("That code is not right. 2 more tries."));
    EXPECT_EQ(model().step(), SignInStep::code(QStringLiteral("sam@example.com")));
    EXPECT_FALSE(repository.account());

    // Going back to the email step is the user's choice; the wrong code alone did not cause it.
    model().onStartOver();
    EXPECT_EQ(model().step(), SignInStep::email());
}

// An account that is not new skips the protect step, since its code already exists and only has to
// be found.
TEST_F(AccountCoordinatorTest, AnExistingAccountUnlocksFromTheKeyringAndShowsItsPasscodeAnswer)
{
    // In place before the sign-in finishes, because that is when the keyring is read.
    keychain.items[{recoveryService, QStringLiteral("acc-1")}] = codeText.toUtf8();
    reply("/api/account/passcode/status", R"({"hasPasscode":true})");
    // Enters where the different ways of signing in meet, without a server round trip. The false
    // says the account is not new.
    coordinator().finishSignIn({Account{QStringLiteral("acc-1"), QStringLiteral("sam@example.com"),
                                        QStringLiteral("tok-1"), {}},
                                false});
    // The passcode status comes over the network, so it is what the test waits for.
    settle([&] { return model().hasPasscode().has_value(); });
    EXPECT_EQ(model().step(), SignInStep::signedIn());
    EXPECT_EQ(model().signedInAs(), QStringLiteral("sam@example.com"));
    EXPECT_TRUE(model().syncIsUnlocked());
    // A code from the keyring is unlocked directly. Codes that come from outside get a "check"
    // call first, and none is logged here.
    EXPECT_EQ(sync->calls, QStringList{QStringLiteral("unlock ") + codeText});
    EXPECT_EQ(model().hasPasscode(), true);
}

// The constructor alone does this work; refresh() is not called, and it is refresh() that leads to
// a run.
TEST_F(AccountCoordinatorTest, AtStartAStoredAccountUnlocksFromTheKeyringWithoutARun)
{
    struct Case {
        const char* name;
        bool codeInKeyring;
        bool unlocked;
    };
    for (const Case c : {Case{"code kept", true, true}, Case{"no code", false, false}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a folder, keyring, sync side and coordinator of its own, because what is
        // tested happens once, at construction.
        TemporaryFolder store;
        VanelRepository signedIn{JSONFileStore(store.path())};
        signedIn.update(Account{QStringLiteral("acc-1"), QStringLiteral("sam@example.com"), QStringLiteral("tok-1"), {}});
        FakeKeychain ring;
        if (c.codeInKeyring)
            ring.items[{recoveryService, QStringLiteral("acc-1")}] = codeText.toUtf8();
        RecoveryCodeStore store2(ring);
        auto side = std::make_shared<FakeAccountSyncing>();
        AccountCoordinator made(signedIn, side, ThisDevice::mac,
                                AccountService::onRoot(QUrl(QStringLiteral("https://accounts.example")), network),
                                confirmDelete, store2, scheduler);
        settle([&] { return made.model().hasPasscode().has_value(); });
        // Gives an unwanted run time to show up before its absence is checked.
        idle();
        EXPECT_EQ(side->isUnlocked(), c.unlocked);
        EXPECT_EQ(made.model().syncIsUnlocked(), c.unlocked);
        EXPECT_FALSE(side->calls.contains(QStringLiteral("run")));
        // Holds for both cases: being signed in does not depend on sync being unlocked.
        EXPECT_EQ(made.model().step(), SignInStep::signedIn());
    }
}

// The keyring answers when it is unlocked, long after the start: whatever it
// hands over late brings sync back by itself. The session token coming late
// makes the account sign in, unlock and check its session, which asks for a
// run; the code coming after the session check asks for the run itself.
TEST_F(AccountCoordinatorTest, WhatTheKeyringHandsOverLateBringsSyncBackByItself)
{
    // An empty object is enough for the session to count as accepted.
    reply("/api/account/session", "{}");
    keychain.items[{recoveryService, QStringLiteral("acc-1")}] = codeText.toUtf8();
    // Reads are kept unanswered from here on, like those of a keyring that is still locked.
    keychain.holdsReads = true;

    // The token is there at the start; the code comes after the session check.
    signInStored();
    coordinator().refresh();
    // The session check asks for its run without waiting for the keyring, so this run comes while
    // sync is still locked.
    settle([&] { return sync->calls.contains(QStringLiteral("run")); });
    EXPECT_FALSE(sync->isUnlocked());
    // Forgets the first run, so the next wait can only be met by a second one.
    sync->calls.clear();
    keychain.holdsReads = false;
    keychain.answerHeldReads();
    settle([&] { return sync->calls.contains(QStringLiteral("run")); });
    // The order matters: the unlock has to come before the run, or that run would still find sync
    // locked.
    EXPECT_EQ(sync->calls, (QStringList{QStringLiteral("unlock ") + codeText, QStringLiteral("run")}));
    EXPECT_TRUE(model().syncIsUnlocked());
}

// The restart is played with a second repository on the same folder. The account file is there but
// its token is not, and the coordinator has to behave as signed out until the token comes.
TEST_F(AccountCoordinatorTest, ASessionTokenThatComesLateSignsInUnlocksAndSyncs)
{
    reply("/api/account/session", "{}");
    keychain.items[{recoveryService, QStringLiteral("acc-1")}] = codeText.toUtf8();
    // The account file of a computer whose keyring keeps the token.
    auto vault = std::make_shared<FakeSessionTokenVault>();
    vault->tokens[QStringLiteral("acc-1")] = QStringLiteral("tok-1");
    repository.adopt(vault);
    signInStored();
    // The fake vault confirms a save only when told to, so the move of the token into it is
    // finished here.
    vault->answerSaves();
    VanelRepository restarted{JSONFileStore(folder.path())};
    restarted.adopt(vault, false);
    // An account whose token is missing is not reported at all, though its file exists.
    ASSERT_FALSE(restarted.account());
    // Uses the fixture's sync side, so coordinator() and model() must not be called in this test:
    // a second coordinator would add calls of its own.
    AccountCoordinator started(restarted, sync, ThisDevice::mac,
                               AccountService::onRoot(QUrl(QStringLiteral("https://accounts.example")), network),
                               confirmDelete, codes, scheduler);
    started.refresh();
    idle();
    EXPECT_EQ(started.model().step(), SignInStep::email());
    // Without a token there is nothing to check, so refresh() sends no request.
    EXPECT_EQ(requestsTo("/api/account/session"), 0);
    EXPECT_TRUE(sync->calls.isEmpty());

    // Two steps: the repository gets the token, then the coordinator is told to look again.
    restarted.takeToken(QStringLiteral("acc-1"), QStringLiteral("tok-1"));
    started.sessionArrived();
    settle([&] { return sync->isUnlocked() && sync->calls.contains(QStringLiteral("run")); });
    EXPECT_EQ(started.model().step(), SignInStep::signedIn());
    EXPECT_EQ(started.model().signedInAs(), QStringLiteral("sam@example.com"));
    // The check skipped at the start is made up for once, not once for each of the two calls.
    EXPECT_EQ(requestsTo("/api/account/session"), 1);
    // The late sign-in reads the keyring and unlocks before it asks for a run.
    EXPECT_EQ(sync->calls.first(), QStringLiteral("unlock ") + codeText);
}

// The login id ties the page in the browser to the polls, while the short code is what the user
// sees.
TEST_F(AccountCoordinatorTest, ABrowserSignInShowsItsCodeOpensThePageAndPollsUntilSignedIn)
{
    reply("/api/auth/begin", R"({"login":"L-1","code":"WXYZ"})");
    reply("/api/auth/poll", R"({"pending":true})");
    model().onSignInWith(SignInProvider::google);
    settle([&] { return model().signInCode().has_value(); });
    EXPECT_EQ(model().signInCode(), QStringLiteral("WXYZ"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().toString(), QStringLiteral("https://accounts.example/api/auth/google/start?login=L-1"));

    for (int poll = 1; poll <= 3; ++poll) {
        scheduler.advance(2s);
        // A pending timer means the reply was handled and the next poll is set. Advancing before
        // that would find no timer, and the poll count would fall behind.
        settle([&] { return requestsTo("/api/auth/poll") == poll && scheduler.pendingCount() == 1; });
    }
    reply("/api/auth/poll", signInReply(false));
    scheduler.advance(2s);
    settle([&] { return model().step() == SignInStep::signedIn(); });
    EXPECT_EQ(model().signInCode(), std::nullopt);
    EXPECT_EQ(model().message(), std::nullopt);
    // Three pending answers and the one that signed in.
    EXPECT_EQ(requestsTo("/api/auth/poll"), 4);
    // Success leaves no timer behind that could poll again.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

// At 2 seconds a poll, 150 tries give the user 300 seconds to finish in the browser.
TEST_F(AccountCoordinatorTest, ABrowserSignInGivesUpAfter150Polls)
{
    reply("/api/auth/begin", R"({"login":"L-1","code":"WXYZ"})");
    reply("/api/auth/poll", R"({"pending":true})");
    model().onSignInWith(SignInProvider::microsoft);
    settle([&] { return model().signInCode().has_value(); });
    for (int poll = 1; poll <= AccountCoordinator::browserPollTries; ++poll) {
        scheduler.advance(2s);
        // After the last try no timer is set and the message appears, so either one shows that the
        // reply was handled.
        settle([&] { return requestsTo("/api/auth/poll") == poll && (scheduler.pendingCount() == 1 || model().message()); });
    }
    EXPECT_EQ(model().message(), QStringLiteral("That sign in timed out. Try again."));
    EXPECT_EQ(model().signInCode(), std::nullopt);
    // Fires whatever might still be scheduled, to show that a timer left over does not send poll
    // 151.
    scheduler.runAll();
    idle();
    EXPECT_EQ(requestsTo("/api/auth/poll"), 150);
}

// The first sign-in still has its poll scheduled when the second starts. If it were not ended it
// would poll with L-1, or clear the code that now belongs to the second.
TEST_F(AccountCoordinatorTest, ANewProviderSignInEndsTheOneThatPollsWithoutWipingItsOwnCode)
{
    reply("/api/auth/begin", R"({"login":"L-1","code":"MSFT"})");
    reply("/api/auth/poll", R"({"pending":true})");
    model().onSignInWith(SignInProvider::microsoft);
    settle([&] { return model().signInCode() == QStringLiteral("MSFT"); });

    reply("/api/auth/begin", R"({"login":"L-2","code":"GOOG"})");
    model().onSignInWith(SignInProvider::google);
    settle([&] { return model().signInCode() == QStringLiteral("GOOG"); });
    // Both timers would be due now, so a single request, carrying L-2, shows that the first was
    // dropped.
    scheduler.advance(2s);
    settle([&] { return requestsTo("/api/auth/poll") == 1; });
    idle();
    EXPECT_EQ(lastBodyTo("/api/auth/poll").stringMember(u"login"), QStringLiteral("L-2"));
    EXPECT_EQ(model().signInCode(), QStringLiteral("GOOG"));
    EXPECT_EQ(model().message(), std::nullopt);

    // A page where JSON is expected is reported as the server not being reached, even with status
    // 200.
    reply("/api/auth/begin", "<html>down</html>");
    model().onSignInWith(SignInProvider::apple);
    settle([&] { return model().message().has_value(); });
    EXPECT_EQ(model().message(), QStringLiteral("We could not reach accounts.example. Try again in a minute."));
}

// With a sheet set, the sign-in fetches a nonce, hands it to the sheet and sends the resulting
// token to the server; no browser page is opened.
TEST_F(AccountCoordinatorTest, TheProviderSheetSignsInOrStaysQuietWhenCancelled)
{
    FakeProviderSignInSheet sheet;
    coordinator().appleSheet = [&](const QString& nonce, ProviderSignInSheet::Done done) {
        sheet.signIn(nonce, std::move(done));
    };
    reply("/api/auth/apple/nonce", R"({"nonce":"n-1"})");
    // Left over from before, to show that a cancelled sheet neither clears nor replaces what the
    // user was reading.
    model().setMessage(QStringLiteral("earlier"));
    model().onSignInWith(SignInProvider::apple);
    settle([&] { return sheet.isWaiting(); });
    EXPECT_EQ(sheet.calls, QStringList{QStringLiteral("signIn n-1")});
    sheet.finish(ProviderSignInSheet::Cancelled{});
    idle();
    EXPECT_EQ(model().message(), QStringLiteral("earlier"));
    EXPECT_EQ(model().step(), SignInStep::email());

    model().onSignInWith(SignInProvider::apple);
    settle([&] { return sheet.isWaiting(); });
    // The error is handled inside this call, so the message can be checked without serving the
    // loop.
    sheet.finish(ProviderSignInSheet::Error{QStringLiteral("failed")});
    EXPECT_EQ(model().message(), QStringLiteral("Something went wrong. Try again."));

    reply("/api/auth/apple/native", signInReply(false));
    model().onSignInWith(SignInProvider::apple);
    settle([&] { return sheet.isWaiting(); });
    sheet.finish(ProviderSignInSheet::Token{QStringLiteral("id-token")});
    settle([&] { return model().step() == SignInStep::signedIn(); });
    EXPECT_EQ(model().message(), std::nullopt);
    ASSERT_EQ(requestsTo("/api/auth/apple/native"), 1);
    const JsonValue sent = lastBodyTo("/api/auth/apple/native");
    EXPECT_EQ(sent.stringMember(u"idToken"), QStringLiteral("id-token"));
    // The same nonce goes to the sheet and back to the server, which can then match the token with
    // this attempt.
    EXPECT_EQ(sent.stringMember(u"nonce"), QStringLiteral("n-1"));
    EXPECT_TRUE(opened.isEmpty());
}

// Whichever way a code comes (typed, handed back for the passcode, or from
// another device's QR code), it is tried on what is already synced first;
// until sync answers nothing is unlocked or kept, and a refused code never is.
TEST_F(AccountCoordinatorTest, ACodeIsTriedOnTheSyncedRecordsBeforeItIsKept)
{
    // The keyring stays empty, so a code found there later could only have been kept by one of the
    // ways below.
    signInStored();
    const QString refusal = QStringLiteral("That recovery code does not open these prompts. Check it and try again.");
    reply("/api/account/passcode/open", R"({"recoveryCode":")" + codeText.toUtf8() + R"("})");
    // Each way delivers the same code, so one set of checks can follow them all.
    const struct {
        const char* way;
        std::function<void()> give;
    } ways[] = {
        {"typed", [&] { model().onUnlockSync(codeText); }},
        {"by passcode", [&] { model().onUnlockWithPasscode(QStringLiteral("2222")); }},
        {"by QR code", [&] {
             // Starts with an empty take, because the sealed reply cannot be made yet: it needs
             // the secret of the invite that showing the code creates.
             reply("/api/account/pair/take", "{}");
             model().onShowQR(Purpose::unlockThisDevice);
             const auto invite = PairInvite::fromLink(*model().qrLink());
             reply("/api/account/pair/take",
                   R"({"sealed":")" + PairHandover::seal(codeText, invite->secret)->toUtf8() + R"("})");
             scheduler.advance(2s);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        sync->calls.clear();
        // Keeps the answer to the check back until the test calls it, so the state in between can
        // be looked at.
        sync->holdsChecks = true;
        sync->refusal = refusal;
        way.give();
        settle([&] { return !sync->heldChecks.empty(); });
        // The check has been asked for and nothing else: no unlock and no run while the answer is
        // open.
        EXPECT_EQ(sync->calls, QStringList{QStringLiteral("check ") + codeText});
        EXPECT_EQ(keychainCode(), std::nullopt);
        // Answers the held check, here with the refusal set above.
        sync->heldChecks.front()();
        sync->heldChecks.clear();
        EXPECT_FALSE(sync->isUnlocked());
        EXPECT_EQ(keychainCode(), std::nullopt);
        EXPECT_EQ(model().message(), refusal);
        EXPECT_FALSE(model().isWorking());
        EXPECT_FALSE(sync->calls.contains(QStringLiteral("run")));
        // Takes down the code the last way showed, so its polling cannot go on beside later
        // checks.
        model().onHideQR();
    }
}

// Typed text is normalised before its length is judged. Dashes, spaces and case do not count, and
// the letter O is read as zero, so "O123 4567 ..." becomes the same 26 characters as codeText.
TEST_F(AccountCoordinatorTest, ATypedRecoveryCodeUnlocksWhenItNormalises)
{
    signInStored();
    struct Case {
        const char* name;
        QString typed;
        bool unlocks;
    };
    const Case cases[] = {
        {"lower case with dashes", QStringLiteral("0123-4567-89ab-cdef-ghjk-mnpq-rs"), true},
        {"spaces and look-alikes", QStringLiteral("O123 4567 89AB CDEF GHJK MNPQ RS"), true},
        {"25 characters", codeText.left(25), false},
        {"27 characters", codeText + u'0', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sync, its log and the keychain start empty in each case, or the unlock of one case would
        // pass for that of the next.
        sync->code.reset();
        sync->calls.clear();
        keychain.items.clear();
        model().setTypedRecovery(c.typed);
        model().onUnlockSync(c.typed);
        // The fake answers its check at once here, so no waiting is needed.
        EXPECT_EQ(sync->isUnlocked(), c.unlocks);
        if (c.unlocks) {
            // The log shows the normalised code, not the typed text, and the full order: check,
            // unlock, run.
            EXPECT_EQ(sync->calls, (QStringList{QStringLiteral("check ") + codeText, QStringLiteral("unlock ") + codeText,
                                     QStringLiteral("run")}));
            EXPECT_EQ(model().typedRecovery(), QString());
            EXPECT_EQ(model().message(), std::nullopt);
            // The keychain write is finished later than the unlock, so it is awaited.
            settle([&] { return keychainCode() == codeText; });
        } else {
            EXPECT_EQ(model().message(), QStringLiteral("A recovery code is 26 characters. Check it and try again."));
            // A refused code stays in the field to be corrected; an accepted one is cleared.
            EXPECT_EQ(model().typedRecovery(), c.typed);
        }
    }
}

// Length, digits and confirmation are judged on this computer, so a bad passcode costs no request.
TEST_F(AccountCoordinatorTest, APasscodeIsCheckedHereBeforeItIsSent)
{
    signInStored();
    // Setting a passcode needs sync unlocked, since the recovery code is sent along with it.
    sync->code = code();
    reply("/api/account/passcode/set", "{}");
    struct Case {
        const char* name;
        QString passcode;
        QString confirmation;
        std::optional<QString> message;
    };
    const QString bad = QStringLiteral("A passcode is 4 to 6 digits.");
    // Three and seven digits lie just outside the allowed 4 to 6. Digits of another script count
    // as digits; a letter does not.
    const Case cases[] = {
        {"three digits", QStringLiteral("123"), QStringLiteral("123"), bad},
        {"seven digits", QStringLiteral("1234567"), QStringLiteral("1234567"), bad},
        {"a letter", QStringLiteral("12a4"), QStringLiteral("12a4"), bad},
        {"different confirmation", QStringLiteral("1234"), QStringLiteral("1235"),
         QStringLiteral("The two passcodes are different. Type the same one twice.")},
        {"Arabic-Indic digits", QStringLiteral("١٢٣٤"), QStringLiteral("١٢٣٤"), std::nullopt},
        {"five digits", QStringLiteral("12345"), QStringLiteral("12345"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken afresh for each case, as the server's list of requests keeps growing.
        const int sent = requestsTo("/api/account/passcode/set");
        model().setNewPasscode(c.passcode);
        model().setConfirmPasscode(c.confirmation);
        // The passcode is passed in, but the confirmation it is compared with is read from the
        // model, so both have to be set first.
        model().onSetPasscode(c.passcode);
        if (c.message) {
            idle();
            EXPECT_EQ(model().message(), c.message);
            EXPECT_EQ(requestsTo("/api/account/passcode/set"), sent);
            // Kept after a refusal so it can be corrected, and cleared after a save.
            EXPECT_EQ(model().newPasscode(), c.passcode);
        } else {
            settle([&] { return !model().isWorking(); });
            EXPECT_EQ(requestsTo("/api/account/passcode/set"), sent + 1);
            EXPECT_EQ(model().message(),
                      QStringLiteral("Passcode saved. Type it on your other devices to unlock your prompts."));
            EXPECT_EQ(model().hasPasscode(), true);
            EXPECT_EQ(model().newPasscode(), QString());
        }
    }

    // Locked again. The confirmation in the model no longer matches "1234" either, yet the message
    // is about unlocking, so that is checked first.
    sync->code.reset();
    model().onSetPasscode(QStringLiteral("1234"));
    EXPECT_EQ(model().message(), QStringLiteral("Unlock your synced prompts on this computer first."));
}

// A saved passcode ends the protect step without a separate confirmation that the recovery code
// was written down.
TEST_F(AccountCoordinatorTest, APasscodeSavedInTheProtectStepEndsIt)
{
    reply("/api/account/verify", signInReply(true));
    reply("/api/account/start", R"({"delivered":true})");
    reply("/api/account/passcode/set", "{}");
    model().onRequestCode(QStringLiteral("sam@example.com"));
    settle([&] { return !model().isWorking(); });
    model().onVerify(QStringLiteral("1"));
    // A new account comes here with its fresh code already in sync, which is what allows the
    // passcode to be set.
    settle([&] { return model().step().kind() == SignInStep::Kind::protect; });
    model().setNewPasscode(QStringLiteral("2468"));
    model().setConfirmPasscode(QStringLiteral("2468"));
    model().onSetPasscode(QStringLiteral("2468"));
    settle([&] { return !model().isWorking(); });
    EXPECT_EQ(model().step(), SignInStep::signedIn());
    EXPECT_EQ(model().signedInAs(), QStringLiteral("sam@example.com"));
    EXPECT_EQ(model().message(), QStringLiteral("Passcode saved. Type it on your other devices to unlock your prompts."));
    // The server receives the recovery code with the passcode, so it can return it to another
    // device that types the passcode.
    EXPECT_EQ(lastBodyTo("/api/account/passcode/set").stringMember(u"recoveryCode"), sync->code->value());
}

// Goes through a wrong passcode, an erased one and a right one on the same coordinator, so each
// step also shows what the one before left behind.
TEST_F(AccountCoordinatorTest, UnlockingWithThePasscode)
{
    signInStored();
    reply("/api/account/passcode/status", R"({"hasPasscode":true})");
    // Called only to build the coordinator, which then asks for the passcode status by itself.
    coordinator();
    settle([&] { return model().hasPasscode() == true; });

    reply("/api/account/passcode/open", R"({"error":"wrong_passcode","attemptsLeft":2})");
    model().setTypedPasscode(QStringLiteral("1111"));
    model().onUnlockWithPasscode(QStringLiteral("1111"));
    settle([&] { return !model().isWorking(); });
    EXPECT_EQ(model().message(), QStringLiteral("That passcode is not right. 2 more tries before it is erased."));
    EXPECT_EQ(model().hasPasscode(), true);
    // The typed passcode stays after a wrong try.
    EXPECT_EQ(model().typedPasscode(), QStringLiteral("1111"));

    reply("/api/account/passcode/open", R"({"error":"passcode_erased"})");
    model().onUnlockWithPasscode(QStringLiteral("1111"));
    settle([&] { return !model().isWorking(); });
    // Erasure by the server also changes what the model offers, as there is no passcode left to
    // unlock with.
    EXPECT_EQ(model().hasPasscode(), false);
    EXPECT_EQ(model().message(), AccountFailure::passcodeErased().message());
    EXPECT_FALSE(sync->isUnlocked());

    // The server may return the code with dashes and in lower case; it is normalised like a typed
    // one before it is tried.
    reply("/api/account/passcode/open", R"({"recoveryCode":"0123-4567-89ab-cdef-ghjk-mnpq-rs"})");
    model().onUnlockWithPasscode(QStringLiteral("2222"));
    settle([&] { return !model().isWorking(); });
    // The log was not cleared in this test, so it also shows that the two failed tries never
    // reached sync.
    EXPECT_EQ(sync->calls, (QStringList{QStringLiteral("check ") + codeText, QStringLiteral("unlock ") + codeText,
                                     QStringLiteral("run")}));
    EXPECT_EQ(model().typedPasscode(), QString());
    EXPECT_TRUE(model().syncIsUnlocked());
    settle([&] { return keychainCode() == codeText; });
}

// Works with no account signed in. Switching off is stored without a sync call, while switching on
// asks for one run at once.
TEST_F(AccountCoordinatorTest, TheSyncFolderSwitchIsStoredAndOnlySwitchingOnRuns)
{
    model().onToggleICloud(false);
    EXPECT_FALSE(repository.settings().iCloudSyncEnabled);
    EXPECT_FALSE(model().iCloudSync());
    EXPECT_TRUE(sync->calls.isEmpty());
    model().onToggleICloud(true);
    EXPECT_TRUE(repository.settings().iCloudSyncEnabled);
    EXPECT_TRUE(model().iCloudSync());
    EXPECT_EQ(sync->calls, QStringList{QStringLiteral("run")});
}

// With sync locked there is no code to show, so the request leaves the step as it was.
TEST_F(AccountCoordinatorTest, TheRecoveryStepShowsTheCodeOnlyWhileSyncHoldsOne)
{
    signInStored();
    model().onShowRecoveryCode();
    EXPECT_EQ(model().step(), SignInStep::signedIn());
    sync->code = code();
    model().onShowRecoveryCode();
    EXPECT_EQ(model().step(), SignInStep::recovery(code()));
    model().setHasWrittenItDown(true);
    model().onFinishedRecovery();
    EXPECT_EQ(model().step(), SignInStep::signedIn());
    // The tick is cleared on leaving, so the next showing asks for it again.
    EXPECT_FALSE(model().hasWrittenItDown());
}

// The link appears after the server has accepted the sealed code, so nobody can scan an invite
// that has nothing behind it.
TEST_F(AccountCoordinatorTest, AnAddDeviceCodeShowsOnlyOnceTheServerHoldsTheHandoverAndLasts600Seconds)
{
    signInStored();
    model().onShowQR(Purpose::addAnotherDevice);
    idle();
    EXPECT_EQ(model().message(), QStringLiteral("Unlock your synced prompts on this computer first."));
    EXPECT_EQ(model().qrLink(), std::nullopt);
    // A locked device has no code to hand over and stops before sending anything.
    EXPECT_EQ(requestsTo("/api/account/pair/put"), 0);

    sync->code = code();
    // A refused put must leave no link on the screen, only the reason.
    reply("/api/account/pair/put", R"({"error":"signed_out"})");
    model().onShowQR(Purpose::addAnotherDevice);
    settle([&] { return requestsTo("/api/account/pair/put") == 1 && model().message(); });
    EXPECT_EQ(model().message(), AccountFailure::signedOut().message());
    EXPECT_EQ(model().qrLink(), std::nullopt);

    reply("/api/account/pair/put", "{}");
    model().onShowQR(Purpose::addAnotherDevice);
    settle([&] { return model().qrLink().has_value(); });
    EXPECT_EQ(model().qrPurpose(), Purpose::addAnotherDevice);
    const auto invite = PairInvite::fromLink(*model().qrLink());
    ASSERT_TRUE(invite);
    const JsonValue sent = lastBodyTo("/api/account/pair/put");
    EXPECT_EQ(sent.stringMember(u"pairingId"), invite->id);
    // What was sent opens with the secret from the link, so a device that scans the link can read
    // the code.
    EXPECT_EQ(PairHandover::open(sent.stringMember(u"sealed").value_or(QString()), invite->secret), codeText);

    // 599 seconds keep the code up and one more takes it down. The scheduler has not moved before
    // this, so the 600 are counted from the showing.
    scheduler.advance(599s);
    EXPECT_TRUE(model().qrLink().has_value());
    scheduler.advance(1s);
    EXPECT_EQ(model().qrLink(), std::nullopt);
    EXPECT_EQ(model().qrPurpose(), std::nullopt);
}

// Here the locked device shows the code and asks the server again and again until the other device
// has put its sealed answer there.
TEST_F(AccountCoordinatorTest, AnUnlockCodeUnlocksAtTheFirstTakeAfterTheOtherDevicePutsItsCode)
{
    signInStored();
    reply("/api/account/pair/take", "{}");
    model().onShowQR(Purpose::unlockThisDevice);
    ASSERT_TRUE(model().qrLink());
    const auto invite = PairInvite::fromLink(*model().qrLink());
    ASSERT_TRUE(invite);
    // The first take goes out at once, without advancing the time; the empty answer then sets the
    // timer for the next.
    settle([&] { return requestsTo("/api/account/pair/take") == 1 && scheduler.pendingCount() == 1; });

    // Sealed with this invite's secret, as the scanning device would do it.
    const QString sealed = *PairHandover::seal(codeText, invite->secret);
    reply("/api/account/pair/take", R"({"sealed":")" + sealed.toUtf8() + R"("})");
    scheduler.advance(2s);
    settle([&] { return sync->isUnlocked(); });
    // A code handed over takes the same path as a typed one: check, unlock, run.
    EXPECT_EQ(sync->calls, (QStringList{QStringLiteral("check ") + codeText, QStringLiteral("unlock ") + codeText,
                                     QStringLiteral("run")}));
    EXPECT_EQ(model().qrLink(), std::nullopt);
    EXPECT_EQ(model().message(), QStringLiteral("Unlocked. Your synced prompts are here."));
    settle([&] { return keychainCode() == codeText; });
}

// Hiding the code and running out of tries both end the polling, and neither leaves a message.
TEST_F(AccountCoordinatorTest, APollEndsWhenItsCodeIsHiddenOrAfter300Tries)
{
    signInStored();
    reply("/api/account/pair/take", "{}");
    model().onShowQR(Purpose::unlockThisDevice);
    settle([&] { return scheduler.pendingCount() == 1; });
    model().onHideQR();
    // Fires the timer that was set before the code was hidden; the count staying at 1 shows that
    // it no longer takes.
    scheduler.runAll();
    idle();
    EXPECT_EQ(requestsTo("/api/account/pair/take"), 1);

    model().onShowQR(Purpose::unlockThisDevice);
    // Starts at 2 because the hidden code made one take. With 300 tries the loop ends at 301,
    // which is the total checked below.
    for (int take = 2; take <= AccountCoordinator::pairingPollTries + 1; ++take) {
        // The 300th take still sets a timer. It is the firing of that timer, not the last reply,
        // that ends the showing, so a pending timer is expected in every round.
        settle([&] { return requestsTo("/api/account/pair/take") == take && scheduler.pendingCount() == 1; });
        scheduler.advance(2s);
    }
    EXPECT_EQ(model().qrLink(), std::nullopt);
    EXPECT_EQ(model().message(), std::nullopt);
    idle();
    EXPECT_EQ(requestsTo("/api/account/pair/take"), 301);
}

// Signing in and unlocking are separate results of one reply: the account is taken on even when no
// usable code came with it.
TEST_F(AccountCoordinatorTest, ASignInCodeJoinsTheAccountAndOpensTheHandover)
{
    struct Case {
        const char* name;
        bool sealsTheCode;
        bool unlocked;
        std::optional<QString> message;
    };
    const Case cases[] = {
        {"code handed over", true, true, QStringLiteral("Unlocked. Your synced prompts are here.")},
        {"the other device held no code", false, false,
         QStringLiteral("That QR code did not work. Show a new one and scan it again.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to signed out and locked for each case, since the case before left an account
        // behind.
        repository.update(std::nullopt);
        sync->code.reset();
        keychain.items.clear();
        reply("/api/account/pair/join", R"({"waiting":true})");
        model().onShowQR(Purpose::signInThisDevice);
        ASSERT_EQ(model().qrPurpose(), Purpose::signInThisDevice);
        const auto invite = PairInvite::fromLink(*model().qrLink());
        // The link itself says that it is for signing in, which tells the scanning device what to
        // send.
        ASSERT_TRUE(invite && invite->isSignIn);
        settle([&] { return scheduler.pendingCount() == 1; });

        // An empty sealed text is what arrives when the other device had no code to give.
        const QString sealed = c.sealsTheCode ? *PairHandover::seal(codeText, invite->secret) : QString();
        reply("/api/account/pair/join", signInReply(false, R"(,"sealed":")" + sealed.toUtf8() + "\""));
        scheduler.advance(2s);
        settle([&] { return model().message().has_value(); });
        EXPECT_TRUE(repository.account());
        EXPECT_EQ(sync->isUnlocked(), c.unlocked);
        EXPECT_EQ(model().message(), c.message);
        EXPECT_EQ(model().qrLink(), std::nullopt);
        // The joining device has no session yet, so its request carries no token.
        EXPECT_FALSE(lastBodyTo("/api/account/pair/join").member(u"token"));
    }
}

// What a scan leads to depends on the link, on whether this device is signed in and on whether its
// sync is unlocked. The steps go through these in turn on one coordinator.
TEST_F(AccountCoordinatorTest, TheScanningSideAnswersEachKindOfCode)
{
    // An invite for unlocking; make(true) further down gives one for signing in.
    const PairInvite pairing = PairInvite::make(false);
    model().onScanned(QStringLiteral("https://example.com"));
    EXPECT_EQ(model().message(), QStringLiteral("That is not a Orvalin QR code."));
    model().onScanned(pairing.link());
    EXPECT_EQ(model().message(), QStringLiteral("Sign in on this phone first, then scan the code again."));
    idle();
    // A foreign link and a scan while signed out are both answered without a request.
    EXPECT_TRUE(server.requests.empty());

    signInStored();
    // A signed-in but locked device looks for a code to take. An empty answer means that neither
    // side has one.
    reply("/api/account/pair/take", "{}");
    model().setMessage(std::nullopt);
    model().onScanned(pairing.link());
    settle([&] { return model().message().has_value(); });
    EXPECT_EQ(model().message(), QStringLiteral("Scan this with a device that is already set up."));

    // Now unlocked, the device puts its own code for the same kind of invite instead of taking
    // one.
    sync->code = code();
    reply("/api/account/pair/put", "{}");
    // Cleared before each scan, as the wait below would otherwise be met by the previous message.
    model().setMessage(std::nullopt);
    model().onScanned(pairing.link());
    settle([&] { return model().message().has_value(); });
    EXPECT_EQ(model().message(), QStringLiteral("Sent. The other device unlocks in a moment."));
    EXPECT_EQ(PairHandover::open(lastBodyTo("/api/account/pair/put").stringMember(u"sealed").value_or(QString()),
                                 pairing.secret),
              codeText);

    const PairInvite signIn = PairInvite::make(true);
    model().setMessage(std::nullopt);
    model().onScanned(signIn.link());
    settle([&] { return model().message().has_value(); });
    EXPECT_EQ(model().message(), QStringLiteral("Sent. The other device signs in to your account in a moment."));
    const JsonValue putSignIn = lastBodyTo("/api/account/pair/put");
    ASSERT_TRUE(putSignIn.member(u"signIn"));
    // The flag asks the server to sign the other device in as well, beyond handing over the code.
    EXPECT_EQ(putSignIn.member(u"signIn")->toBool(), true);

    // Sealed with the secret of a different invite, so it cannot be opened with the scanned one.
    const QString foreign = *PairHandover::seal(codeText, PairInvite::make(false).secret);
    reply("/api/account/pair/take", R"({"sealed":")" + foreign.toUtf8() + R"("})");
    // Locked again, so that the scan takes a code instead of putting one.
    sync->code.reset();
    model().setMessage(std::nullopt);
    model().onScanned(pairing.link());
    settle([&] { return model().message().has_value(); });
    EXPECT_EQ(model().message(), QStringLiteral("That QR code did not work. Show a new one and scan it again."));
    EXPECT_FALSE(sync->isUnlocked());
}

// Signing out must work with no connection, so the local part does not wait for the server or
// depend on its answer.
TEST_F(AccountCoordinatorTest, SigningOutIsLocalAtOnceWhateverTheServerSays)
{
    signInStored();
    sync->code = code();
    keychain.items[{recoveryService, QStringLiteral("acc-1")}] = codeText.toUtf8();
    // The same failing reply that the start check's cases call "no network".
    server.route("/api/account/signout", {200, {}, {}, false, true});
    coordinator().signOutFromMenu();
    // These checks run before the loop is served, so the account, its file and the unlocked state
    // are gone by the time the call returns.
    EXPECT_EQ(model().step(), SignInStep::email());
    EXPECT_FALSE(sync->isUnlocked());
    EXPECT_FALSE(repository.account());
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/account.json")));
    // Removing the code from the keychain and telling the server follow through the loop. More
    // than one request is accepted.
    settle([&] { return !keychainCode() && requestsTo("/api/account/signout") >= 1; });

    sync->calls.clear();
    // With no account left, signing out again and deleting do nothing, and deletion does not even
    // ask.
    model().onSignOut();
    model().onDelete();
    idle();
    EXPECT_TRUE(sync->calls.isEmpty());
    EXPECT_TRUE(deletionsAsked.isEmpty());
}

// Nothing is sent before the user confirms, and nothing local is removed before the server agrees.
TEST_F(AccountCoordinatorTest, DeletionAsksFirstAndKeepsTheAccountWhenRefused)
{
    signInStored();
    sync->code = code();
    confirmsDeletion = false;
    model().onDelete();
    idle();
    EXPECT_EQ(deletionsAsked, QStringList{QStringLiteral("sam@example.com")});
    EXPECT_EQ(requestsTo("/api/account/delete"), 0);

    confirmsDeletion = true;
    // An error name the server does not normally send is shown as the signed-out message, yet the
    // account and its unlocked state stay.
    reply("/api/account/delete", R"({"error":"nope"})");
    model().onDelete();
    settle([&] { return model().message().has_value(); });
    EXPECT_EQ(model().message(), AccountFailure::signedOut().message());
    EXPECT_TRUE(repository.account());
    EXPECT_TRUE(sync->isUnlocked());

    reply("/api/account/delete", "{}");
    model().onDelete();
    settle([&] { return !repository.account(); });
    EXPECT_FALSE(sync->isUnlocked());
    EXPECT_EQ(model().step(), SignInStep::email());
    // The message from the failed try is gone after the deletion succeeds.
    EXPECT_EQ(model().message(), std::nullopt);
}

// Only a clear "signed out" from the server ends the session. No connection, a server error or an
// HTML page says nothing about the account, so it is kept without a message and without a run.
TEST_F(AccountCoordinatorTest, TheStartCheckRunsSyncSignsOutOrStaysQuiet)
{
    struct Case {
        const char* name;
        LocalHttpServer::Reply reply;
        bool signedIn;
        bool runs;
        std::optional<QString> message;
    };
    const Case cases[] = {
        {"accepted", {200, {}, "{}"}, true, true, std::nullopt},
        {"signed out", {401, {}, R"({"error":"signed_out"})"}, false, false,
         QStringLiteral("You were signed out. Sign in again to carry on.")},
        {"no network", {200, {}, {}, false, true}, true, false, std::nullopt},
        {"the server fails with an error of its own", {500, {}, R"({"error":"internal"})"}, true, false,
         std::nullopt},
        {"the server fails with a page", {503, {{"Content-Type", "text/html"}}, "<html>Down</html>"}, true, false,
         std::nullopt},
    };
    // Filled with an agreed record and a cursor, so that keeping the ledger can be told from
    // resetting it to an empty one.
    SyncLedger agreed;
    agreed.agree(QUuid::createUuid(), QStringLiteral("v1"));
    agreed.cursor = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored again for each case, because the signed-out case removes the account and its
        // ledger.
        signInStored();
        ASSERT_EQ(repository.updateSyncLedger(agreed), std::nullopt);
        sync->code = code();
        sync->calls.clear();
        model().setMessage(std::nullopt);
        server.route("/api/account/session", c.reply);
        const int checks = requestsTo("/api/account/session");
        coordinator().refresh();
        settle([&] { return requestsTo("/api/account/session") > checks; });
        // The server has counted the request before the coordinator has handled the reply, so the
        // loop is served a little longer.
        idle();
        EXPECT_EQ(repository.account().has_value(), c.signedIn);
        // Signing out takes the account's ledger with it; anything else keeps both, on disk too.
        EXPECT_EQ(VanelRepository(JSONFileStore(folder.path())).account().has_value(), c.signedIn);
        EXPECT_EQ(repository.syncLedger(), c.signedIn ? agreed : SyncLedger());
        EXPECT_EQ(sync->calls.contains(QStringLiteral("run")), c.runs);
        EXPECT_EQ(model().message(), c.message);
        // Holds in the signed-out case too: the check leaves the sync side's code alone, where
        // signing out from the menu clears it.
        EXPECT_TRUE(sync->isUnlocked());
    }
}

// The menu passes its request on with no account and no code; whether there is anything to do is
// left to the sync side.
TEST_F(AccountCoordinatorTest, TheMenuRunsSyncEvenWhileLockedAndStatusFollowsTheSyncSide)
{
    coordinator().syncNowFromMenu();
    EXPECT_EQ(sync->calls, QStringList{QStringLiteral("run")});
    EXPECT_FALSE(coordinator().syncIsUnlocked());

    sync->statusLine = QStringLiteral("Synced.");
    sync->percent = 0;
    // The coordinator installs this callback; calling it makes the coordinator read the status
    // line and percentage again.
    ASSERT_TRUE(sync->statusChanged);
    sync->statusChanged();
    EXPECT_EQ(model().syncStatus(), QStringLiteral("Synced."));
    // A progress of 0 has to reach the model as a value, not be taken for no progress at all.
    EXPECT_EQ(model().syncProgress(), 0);
}

} // namespace
