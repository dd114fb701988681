/*
 * Exercises the token vault and the recovery code store over one kind of fake keychain, whose
 * items are keyed by service and account. Tests plant entries in that map or read them back, so
 * they check what was stored as well as what the classes answer. Saving a token and loading a code
 * answer through callbacks, which two helpers turn into return values by waiting, while reading a
 * token returns directly. One test goes through the repository and its file on disk to show where
 * the token ends up.
 */
#include "OrvalinServices/Account/KeychainTokenVault.h"
#include "OrvalinServices/Account/RecoveryCodeStore.h"

#include "OrvalinCore/Repository/VanelRepository.h"
#include "Platform/Fakes/FakeKeychain.h"

#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/TemporaryFolder.h"

#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QString recoveryService = QStringLiteral("com.orvalin.recovery-code");
const QString sessionService = QStringLiteral("com.orvalin.session");

// A keyring that takes every call and never answers, like one stuck behind an unlock prompt.
class SilentKeychain final : public Keychain {
public:
    void write(const QString&, const QString&, const QByteArray&, Written) override {}
    void read(const QString&, const QString&, Found) override {}
    void remove(const QString&, const QString&, Removed) override {}
};

// Waits for the store's callback and returns what it gave. The separate flag is needed because an
// empty code is a valid answer and could not be told from no answer yet. On a timeout the
// expectation fails and the result is empty.
std::optional<RecoveryCode> loaded(RecoveryCodeStore& store, const QString& accountID)
{
    bool answered = false;
    std::optional<RecoveryCode> code;
    store.load(accountID, [&](std::optional<RecoveryCode> given) {
        answered = true;
        code = given;
    });
    EXPECT_TRUE(waitUntil([&] { return answered; }));
    return code;
}

// What the vault answered a save: nothing when it kept the token.
std::optional<QString> tokenSaveAnswer(KeychainTokenVault& vault, const QString& token, const QString& accountID)
{
    // The outer optional says whether the vault answered, the inner one carries the failure. A
    // successful save therefore leaves an engaged outer value holding nullopt.
    std::optional<std::optional<QString>> answer;
    vault.save(token, accountID, [&](std::optional<QString> failure) { answer = failure; });
    EXPECT_FALSE(answer.has_value()) << "answered before the save returned";
    EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
    // A timeout must not look like success, which is nullopt, so it comes back as a text that no
    // caller expects.
    return answer.value_or(QStringLiteral("no answer"));
}

TEST(KeychainTokenVaultTest, KeepsOneTokenPerAccountInTheSessionService)
{
    FakeKeychain keychain;
    KeychainTokenVault vault(keychain);
    EXPECT_EQ(vault.token(QStringLiteral("a")), std::nullopt);

    EXPECT_EQ(tokenSaveAnswer(vault, QStringLiteral("first"), QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(tokenSaveAnswer(vault, QStringLiteral("second"), QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(tokenSaveAnswer(vault, QStringLiteral("other"), QStringLiteral("b")), std::nullopt);
    // The second save for "a" replaces the first, so three saves leave two items, one for each
    // account.
    EXPECT_EQ(vault.token(QStringLiteral("a")), QStringLiteral("second"));
    EXPECT_EQ(keychain.items.size(), 2u);
    EXPECT_EQ(keychain.items.count({sessionService, QStringLiteral("a")}), 1u);

    vault.delete_(QStringLiteral("a"));
    EXPECT_EQ(vault.token(QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(vault.token(QStringLiteral("b")), QStringLiteral("other"));
}

TEST(KeychainTokenVaultTest, AFailedOrDamagedItemReadsAsNothing)
{
    FakeKeychain keychain;
    KeychainTokenVault vault(keychain);
    // The length is given so that exactly these eight bytes are stored. The byte 0xff never occurs
    // in valid UTF-8, so the item exists but cannot be read as text, and the vault is expected to
    // report no token.
    keychain.items[{sessionService, QStringLiteral("a")}] = QByteArray("\xff\xfe token", 8);
    EXPECT_EQ(vault.token(QStringLiteral("a")), std::nullopt);

    // The old token is planted directly and the write error set afterwards. The failed save must
    // then pass on the keychain's message and leave "kept" readable.
    keychain.items[{sessionService, QStringLiteral("a")}] = "kept";
    keychain.writeError = QStringLiteral("No keyring");
    EXPECT_EQ(tokenSaveAnswer(vault, QStringLiteral("new"), QStringLiteral("a")), QStringLiteral("No keyring"));
    EXPECT_EQ(vault.token(QStringLiteral("a")), QStringLiteral("kept"));
}

TEST(KeychainTokenVaultTest, AKeyringThatDoesNotAnswerCountsAsFailedAfterTheBoundAndASaveWaitsForNothing)
{
    SilentKeychain keychain;
    // This keychain never calls back, so only the 50 ms bound can end the read on the next line.
    KeychainTokenVault vault(keychain, 50ms);
    EXPECT_EQ(vault.token(QStringLiteral("a")), std::nullopt);
    // A save that waited would serve the event loop and run this timer.
    bool loopServed = false;
    // Started after the read above, because a wait there could serve the event loop and fire the
    // timer before the save is tested.
    QTimer::singleShot(0, [&] { loopServed = true; });
    bool answered = false;
    vault.save(QStringLiteral("t"), QStringLiteral("a"), [&](std::optional<QString>) { answered = true; });
    EXPECT_FALSE(loopServed);
    EXPECT_FALSE(answered);
}

TEST(KeychainTokenVaultTest, TheRepositoryKeepsTheTokenOutOfTheAccountFile)
{
    TemporaryFolder folder;
    FakeKeychain keychain;
    const Account account{QStringLiteral("acc-1"), QStringLiteral("sam@example.com"), QStringLiteral("secret-token"),
                          QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC)};
    {
        // The inner scope destroys this repository before the file is checked, so the one opened
        // later has to build the account from the file and the keychain.
        VanelRepository repository{JSONFileStore(folder.path())};
        repository.adopt(std::make_shared<KeychainTokenVault>(keychain));
        bool answered = false;
        repository.update(account, [&](std::optional<QString> failure) {
            EXPECT_EQ(failure, std::nullopt);
            answered = true;
        });
        // The update answers later, so the file and the keychain are inspected only once the
        // callback has run.
        ASSERT_TRUE(waitUntil([&] { return answered; }));
    }
    QFile file(folder.path() + QStringLiteral("/account.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("secret-token"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((keychain.items[{sessionService, QStringLiteral("acc-1")}]), "secret-token");

    // The file was just shown not to contain the token, so finding it in the reopened account
    // means it was joined in again from the vault.
    VanelRepository reopened{JSONFileStore(folder.path())};
    reopened.adopt(std::make_shared<KeychainTokenVault>(keychain));
    ASSERT_TRUE(reopened.account());
    EXPECT_EQ(reopened.account()->token, QStringLiteral("secret-token"));
}

TEST(RecoveryCodeStoreTest, LoadsOnlyWhatNormalisesToARecoveryCode)
{
    FakeKeychain keychain;
    RecoveryCodeStore store(keychain);
    const QString id = QStringLiteral("acc-1");
    struct Case {
        const char* name;
        std::optional<QByteArray> stored;
        std::optional<QString> expected;
    };
    // The canonical code has 26 characters. The dashed form has six groups of four and one of two,
    // again 26 once the dashes are dropped, and must load as the same upper-case text. The "wrong
    // length" entry stops at 25 and loads as nothing.
    const Case cases[] = {
        {"none", std::nullopt, std::nullopt},
        {"canonical", QByteArray("0123456789ABCDEFGHJKMNPQRS"), QStringLiteral("0123456789ABCDEFGHJKMNPQRS")},
        {"lower case with dashes", QByteArray("0123-4567-89ab-cdef-ghjk-mnpq-rs"),
         QStringLiteral("0123456789ABCDEFGHJKMNPQRS")},
        {"wrong length", QByteArray("0123456789ABCDEFGHJKMNPQR"), std::nullopt},
        {"not UTF-8", QByteArray("\xff\xfe", 2), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one keychain, so a case without a stored value removes the item instead
        // of relying on an empty start.
        if (c.stored)
            keychain.items[{recoveryService, id}] = *c.stored;
        else
            keychain.items.erase({recoveryService, id});
        const auto code = loaded(store, id);
        EXPECT_EQ(code ? std::optional(code->value()) : std::nullopt, c.expected);
    }
}

TEST(RecoveryCodeStoreTest, TheCodeAndTheTokenOfOneAccountAreSeparateItems)
{
    FakeKeychain keychain;
    RecoveryCodeStore store(keychain);
    KeychainTokenVault vault(keychain);
    const RecoveryCode code = *RecoveryCode::fromText(QStringLiteral("0123456789ABCDEFGHJKMNPQRS"));
    // No answer is awaited here; the load below is what shows that the code was kept.
    store.save(code, QStringLiteral("acc-1"));
    ASSERT_EQ(tokenSaveAnswer(vault, QStringLiteral("tok"), QStringLiteral("acc-1")), std::nullopt);
    EXPECT_EQ(loaded(store, QStringLiteral("acc-1")), code);

    // Both items use the account "acc-1" and differ only in their service, so deleting the code
    // must leave the token in place.
    store.delete_(QStringLiteral("acc-1"));
    EXPECT_EQ(loaded(store, QStringLiteral("acc-1")), std::nullopt);
    EXPECT_EQ(vault.token(QStringLiteral("acc-1")), QStringLiteral("tok"));
}

} // namespace
