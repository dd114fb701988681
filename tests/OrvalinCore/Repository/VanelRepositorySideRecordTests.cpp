/*
 * Covers the records that lie beside boards and vanels: usage counts, usage shared between
 * computers, the two sync ledgers and the signed-in account. Tests often open a second repository
 * on the same store, which stands for a restart and shows what really reached the disk. For the
 * account, the repository, its file and a fake token vault have to agree. The vault answers saves
 * when a test tells it to, so the state between a request and its answer can be checked as well.
 */
#include "OrvalinCore/Repository/VanelRepository.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"
#include "tests/Support/FakeSessionTokenVault.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/TemporaryStore.h"

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

// The creation time is fixed, so whole accounts can be compared with one another. The default
// e-mail makes the account usable; a test passes an empty one to get an account that is not.
Account account(const char* id, const char* token, const char* email = "ada@example.org")
{
    return Account{QString::fromUtf8(id), QString::fromUtf8(email), QString::fromUtf8(token),
                   DefaultVanels::seededAt};
}

// A ledger for the server route and one for the sync folder, stored.
std::pair<SyncLedger, SyncLedger> storeLedgers(VanelRepository& repository)
{
    // The two ledgers differ in cursor and content, 42 with one agreement against 7 with none, so
    // storing one in place of the other would be noticed.
    SyncLedger server;
    server.agree(idOf("a"), QStringLiteral("v1"));
    server.cursor = 42;
    SyncLedger cloud;
    cloud.cursor = 7;
    repository.updateSyncLedger(server);
    repository.updateICloudSyncLedger(cloud);
    return {server, cloud};
}

// Shows the account as the file holds it. With a vault in use its token is empty there, while the
// repository may hold the full one in memory.
std::optional<Account> accountOnDisk(const TemporaryStore& t)
{
    return t.store.load<Account>(QStringLiteral("account"));
}

TEST(VanelRepositorySideRecordTest, UsageStartsNowAndOnlyGrows)
{
    TemporaryStore t;
    ManualClock clock;
    clock.advance(3600);
    VanelRepository repository(t.store, clock);
    EXPECT_EQ(repository.usage().firstLaunch, clock.now());
    EXPECT_EQ(repository.usage().executions, 0);
    // Asking for the usage does not write it. The file appears with the first recorded event.
    EXPECT_FALSE(t.folder.exists(QStringLiteral("usage.json")));

    repository.recordExecution();
    repository.recordExecution();
    repository.recordFeedbackPrompt(true);
    clock.advance(60);
    // A later prompt without feedback moves the prompt time on but must not clear the feedback
    // given earlier.
    repository.recordFeedbackPrompt(false);
    const auto stored = t.store.load<UsageStats>(QStringLiteral("usage"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->executions, 2);
    EXPECT_TRUE(stored->hasGivenFeedback);
    EXPECT_EQ(stored->lastPromptedForFeedback, clock.now());
    // The clock advanced 60 seconds between start and last prompt, so the first launch lies 60
    // seconds before now: recording events leaves it alone.
    EXPECT_EQ(stored->firstLaunch, clock.now().addSecs(-60));

    clock.advance(600);
    // Opened ten minutes later, the repository must take the first launch from the file and not
    // start again from the clock.
    VanelRepository later(t.store, clock);
    EXPECT_EQ(later.usage(), *stored);
}

TEST(VanelRepositorySideRecordTest, SharedUsageIsTakenOnlyWhenNewer)
{
    TemporaryStore t;
    VanelRepository repository(t.store);
    int hooks = 0;
    repository.setOnGlanceStoreChanged([&hooks] { ++hooks; });
    const QUuid computer = idOf("computer");
    const SharedUsage first(computer, SharedUsage::Computer::linux_,
                            {UsageWindow(UsageWindow::Span::session, 40)}, {}, DefaultVanels::seededAt);
    repository.update(first);
    // The same time with other contents: a tie goes to the record already held, so the same record
    // coming back does not write or announce anything.
    const SharedUsage same(computer, SharedUsage::Computer::mac, {}, {}, DefaultVanels::seededAt);
    const SharedUsage older(computer, SharedUsage::Computer::mac, {}, {}, DefaultVanels::seededAt.addSecs(-1));
    repository.update(same);
    repository.update(older);
    EXPECT_EQ(repository.sharedUsage(), first);
    // Three updates but one hook call, since the equal and the older record were both turned down.
    EXPECT_EQ(hooks, 1);
    const SharedUsage newer(computer, SharedUsage::Computer::mac, {}, {}, DefaultVanels::seededAt.addSecs(1));
    repository.update(newer);
    EXPECT_EQ(hooks, 2);
    EXPECT_EQ(t.store.load<SharedUsage>(QStringLiteral("shared-usage")), newer);
    EXPECT_EQ(VanelRepository(t.store).sharedUsage(), newer);
}

TEST(VanelRepositorySideRecordTest, LedgersAreReplacedWholeWithoutTheHook)
{
    TemporaryStore t;
    VanelRepository repository(t.store);
    int hooks = 0;
    repository.setOnGlanceStoreChanged([&hooks] { ++hooks; });
    const auto [server, cloud] = storeLedgers(repository);
    // Ledgers are private bookkeeping of the sync routes. Writing them must not look like a change
    // to the user's data.
    EXPECT_EQ(hooks, 0);
    const VanelRepository reread(t.store);
    EXPECT_EQ(reread.syncLedger(), server);
    EXPECT_EQ(reread.iCloudSyncLedger(), cloud);
    // Each route has a file of its own, so one ledger can be removed without touching the other.
    EXPECT_EQ(t.store.load<SyncLedger>(QStringLiteral("sync-ledger-icloud")), cloud);
}

TEST(VanelRepositorySideRecordTest, TheTokenLivesInTheVaultWhenThereIsOne)
{
    TemporaryStore t;
    auto vault = std::make_shared<FakeSessionTokenVault>();
    VanelRepository repository(t.store);
    repository.adopt(vault);

    std::vector<std::optional<QString>> told;
    repository.update(account("acc1", "secret"), [&](std::optional<QString> failure) { told.push_back(failure); });
    // The file is written at once with an empty token, before the vault has answered, while the
    // repository already offers the full account from memory.
    EXPECT_EQ(accountOnDisk(t), account("acc1", ""));
    EXPECT_EQ(repository.account(), account("acc1", "secret"));
    EXPECT_TRUE(told.empty()) << "answered before the vault did";
    vault->answerSaves();
    EXPECT_EQ(vault->tokens.at(QStringLiteral("acc1")), QStringLiteral("secret"));
    // An empty failure means the save worked. The caller is told once, and not before the vault's
    // answer.
    EXPECT_EQ(told, std::vector<std::optional<QString>>{std::nullopt});

    repository.update(account("acc1", "renewed"));
    vault->answerSaves();
    // A new token for the same ID overwrites the entry. Deleting first would leave a moment in
    // which the vault holds no token.
    EXPECT_FALSE(vault->calls.contains(QStringLiteral("delete acc1")));
    EXPECT_EQ(vault->tokens.at(QStringLiteral("acc1")), QStringLiteral("renewed"));

    // Restarted: the file alone is not a usable account until the vault fills it.
    VanelRepository restarted(t.store);
    EXPECT_FALSE(restarted.account());
    restarted.adopt(vault);
    EXPECT_EQ(restarted.account(), account("acc1", "renewed"));

    // Signing out clears all three places: the vault entry, the account file and the account in
    // memory.
    restarted.update(std::nullopt);
    EXPECT_TRUE(vault->calls.contains(QStringLiteral("delete acc1")));
    EXPECT_TRUE(vault->tokens.empty());
    EXPECT_FALSE(t.folder.exists(QStringLiteral("account.json")));
    EXPECT_FALSE(restarted.account());
}

TEST(VanelRepositorySideRecordTest, WithoutAVaultTheTokenStaysInThePrivateFile)
{
    TemporaryStore t;
    VanelRepository repository(t.store);
    repository.update(account("acc1", "secret"));
    EXPECT_EQ(accountOnDisk(t), account("acc1", "secret"));
    // The token lies in this file in plain form, so only the owner may read or write it. Qt
    // reports the rights of the owner and of the current user separately, which is why both pairs
    // are listed.
    EXPECT_EQ(QFile::permissions(t.store.filePath(QStringLiteral("account"))),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(VanelRepository(t.store).account(), account("acc1", "secret"));
}

// A token the keyring refuses is never written in the clear: it lasts for
// this run, and the next start is signed out.
TEST(VanelRepositorySideRecordTest, ATokenTheVaultRefusesLivesInMemoryOnly)
{
    TemporaryStore t;
    VanelRepository repository(t.store);
    auto vault = std::make_shared<FakeSessionTokenVault>();
    vault->refusesTokens = true;
    repository.adopt(vault);
    std::vector<std::optional<QString>> told;
    repository.update(account("acc1", "secret"), [&](std::optional<QString> failure) { told.push_back(failure); });
    vault->answerSaves();

    EXPECT_EQ(told, std::vector<std::optional<QString>>{QStringLiteral("refused")});
    // The refusal does not sign the user out: the token stays usable for as long as this
    // repository lives.
    EXPECT_EQ(repository.account(), account("acc1", "secret"));
    EXPECT_EQ(accountOnDisk(t), account("acc1", ""));
    QFile file(t.store.filePath(QStringLiteral("account")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searches the raw bytes, so the token would be found under any key of the file and not just
    // in the token field.
    EXPECT_FALSE(file.readAll().contains("secret"));
    VanelRepository restarted(t.store);
    // The file has an empty token and the vault took none, so nothing can complete the account.
    restarted.adopt(vault);
    EXPECT_FALSE(restarted.account());
}

// The keyring answers after the account changed: a token kept for an account
// that is gone is taken back out, and no one is told about an old save.
TEST(VanelRepositorySideRecordTest, ALateSaveOfAnAccountThatIsGoneIsUndone)
{
    struct Case {
        const char* what;
        std::optional<Account> then;
        QStringList callsAfterAnswers;
    };
    // Both times that acc1 is gone, its token is deleted twice: once when the account changes, and
    // again when the late save is answered and would otherwise leave the token behind. With the
    // same ID there are two saves and no delete, since the newer token simply replaces the older.
    const Case cases[] = {
        {"signed out", std::nullopt, {"save acc1", "delete acc1", "delete acc1"}},
        {"signed in as another", account("acc2", "two"), {"save acc1", "delete acc1", "save acc2", "delete acc1"}},
        {"same account, new token", account("acc1", "renewed"), {"save acc1", "save acc1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryStore t;
        VanelRepository repository(t.store);
        auto vault = std::make_shared<FakeSessionTokenVault>();
        repository.adopt(vault);
        int toldFirst = 0;
        repository.update(account("acc1", "one"), [&](std::optional<QString>) { ++toldFirst; });
        repository.update(c.then);
        vault->answerSaves();
        EXPECT_EQ(vault->calls, c.callsAfterAnswers);
        // Even where the account stayed the same, the first save was overtaken by a second one, so
        // its callback is not run.
        EXPECT_EQ(toldFirst, 0);
        // The token remains in the vault only in the case that still uses acc1.
        EXPECT_EQ(vault->tokens.count(QStringLiteral("acc1")), c.then && c.then->id == QStringLiteral("acc1") ? 1u : 0u);
    }
}

TEST(VanelRepositorySideRecordTest, AdoptingAVault)
{
    struct Case {
        const char* what;
        std::optional<Account> inFile;
        std::optional<QString> inVault;
        std::optional<Account> accountAfter;
        std::optional<Account> fileAfter;
        bool vaultRefuses = false;
        // Left empty, it means the vault is expected to hold the same as before. Only the case
        // that moves a token into the vault has to set it.
        std::optional<QString> inVaultAfter = std::nullopt;
    };
    // What happens depends on the account in the file. A token there is taken out and offered to
    // the vault; an empty one is filled from the vault, provided the account has an ID and an
    // e-mail. Where the account stays unusable, the file and the vault entry are left as they
    // were.
    const Case cases[] = {
        {"token still in the file moves into the vault", account("acc1", "secret"), std::nullopt,
         account("acc1", "secret"), account("acc1", ""), false, QStringLiteral("secret")},
        {"token still in the file, refused by the vault, leaves the file and stays in memory",
         account("acc1", "secret"), std::nullopt, account("acc1", "secret"), account("acc1", ""), true},
        {"empty token filled from the vault", account("acc1", ""), QStringLiteral("kept"),
         account("acc1", "kept"), account("acc1", "")},
        {"vault without the token leaves the account signed out", account("acc1", ""),
         std::nullopt, std::nullopt, account("acc1", "")},
        {"an account without e-mail stays unusable", account("acc1", "", ""), QStringLiteral("kept"),
         std::nullopt, account("acc1", "", "")},
        {"an account without id is left alone", account("", ""), QStringLiteral("kept"),
         std::nullopt, account("", "")},
        {"no account", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        TemporaryStore t;
        if (c.inFile)
            t.store.save(*c.inFile, QStringLiteral("account"));
        auto vault = std::make_shared<FakeSessionTokenVault>();
        if (c.inVault)
            vault->tokens[QStringLiteral("acc1")] = *c.inVault;
        vault->refusesTokens = c.vaultRefuses;
        VanelRepository repository(t.store);
        std::optional<QString> told;
        repository.adopt(vault, true, [&](std::optional<QString> failure) { told = failure; });
        // Out of the file before the vault has answered.
        EXPECT_EQ(accountOnDisk(t), c.fileAfter) << c.what;
        vault->answerSaves();
        // A caller hears of a failure only where the vault refused the token. A vault that merely
        // has no token for the account is not reported as one.
        EXPECT_EQ(told.has_value(), c.vaultRefuses) << c.what;
        const auto kept = vault->tokens.find(QStringLiteral("acc1"));
        EXPECT_EQ(kept == vault->tokens.end() ? std::nullopt : std::optional(kept->second), c.inVaultAfter ? c.inVaultAfter : c.inVault) << c.what;
        EXPECT_EQ(repository.tokenVault(), vault) << c.what;
        EXPECT_EQ(repository.account(), c.accountAfter) << c.what;
        EXPECT_EQ(accountOnDisk(t), c.fileAfter) << c.what;
    }
}

TEST(VanelRepositorySideRecordTest, SigningInAsAnotherAccountDropsThePreviousToken)
{
    TemporaryStore t;
    auto vault = std::make_shared<FakeSessionTokenVault>();
    VanelRepository repository(t.store);
    repository.adopt(vault);
    repository.update(account("acc1", "one"));
    vault->answerSaves();
    repository.update(account("acc2", "two"));
    vault->answerSaves();
    // The old token is deleted before the new one is saved. Here the first save was answered
    // before the switch, so no second delete follows, unlike in the late-save test.
    EXPECT_EQ(vault->calls, QStringList({"save acc1", "delete acc1", "save acc2"}));
    // An unusable account signs out; the vault entry goes only because the id changed.
    repository.update(account("acc2", ""));
    // Still the three calls from before: the ID is acc2 both times, so the vault is not asked to
    // delete anything, although the account and its file are gone.
    EXPECT_EQ(vault->calls.size(), 3);
    EXPECT_FALSE(t.folder.exists(QStringLiteral("account.json")));
    EXPECT_FALSE(repository.account());
}

// The server route's cursor and agreements belong to the account they were
// made with: signing out, deleting the account or signing in as another drops
// them; a new token for the same account keeps them. The folder's ledger stays.
TEST(VanelRepositorySideRecordTest, TheServerLedgerGoesWithItsAccount)
{
    const struct {
        const char* what;
        std::optional<Account> next;
        bool kept;
    } cases[] = {
        {"signed out or deleted", std::nullopt, false},
        {"another account", account("acc2", "two"), false},
        {"the same account with a new token", account("acc1", "renewed"), true},
    };
    // No vault is adopted here, because the ledger depends on the account ID alone. The ledgers
    // are stored after the first sign-in, so they belong to acc1 when the account changes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryStore t;
        VanelRepository repository(t.store);
        repository.update(account("acc1", "one"));
        const auto [server, cloud] = storeLedgers(repository);

        repository.update(c.next);
        EXPECT_EQ(repository.syncLedger(), c.kept ? server : SyncLedger());
        // The file is removed and not overwritten with an empty ledger. The reopened repository
        // below then starts from a default ledger with no cursor from the former account.
        EXPECT_EQ(t.folder.exists(QStringLiteral("sync-ledger.json")), c.kept);
        EXPECT_EQ(VanelRepository(t.store).syncLedger(), c.kept ? server : SyncLedger());
        EXPECT_EQ(repository.iCloudSyncLedger(), cloud);
    }
}

} // namespace
