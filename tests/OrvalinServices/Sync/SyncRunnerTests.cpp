/*
 * Checks, without running a sync, how a SyncRunner settles its route from the state around it. The
 * fixture's helpers write the account and the folder switch into a repository, the tests set flags
 * on a fake cloud store, and the runner built over both is then asked for its path, its folder
 * problem or its box. Since runner, repository and cloud live for a whole test, state set in one
 * step carries into the next unless it is set again.
 */
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/IsoDate.h"
#include "OrvalinCore/Sync/SyncBox.h"
#include "OrvalinServices/Sync/SyncRunner.h"
#include "Platform/Fakes/FakeCloudKeyValueStore.h"
#include "tests/OrvalinServices/Sync/SyncComputer.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <gtest/gtest.h>

namespace {

const QString installMessage = QStringLiteral(
    "Install Orvalin from orvalin.app or your software store to carry your prompts through your sync folder.");
const QString chooseFolderMessage =
    QStringLiteral("Choose your sync folder in Settings to carry your prompts between your computers.");

class SyncRunnerTest : public ::testing::Test {
protected:
    // Declared in the order they depend on each other: the repository is built on the store, and
    // the runner on the repository and the cloud, so reordering these members would hand out
    // references to objects not yet constructed.
    TemporaryStore temporary;
    VanelRepository repository{temporary.store};
    std::shared_ptr<FakeCloudKeyValueStore> cloud = std::make_shared<FakeCloudKeyValueStore>();
    SyncRunner runner{repository, cloud, QStringLiteral("On this computer")};

    void signIn()
    {
        repository.update(Account{QStringLiteral("acc-1"), QStringLiteral("ada@example.com"),
                                  QStringLiteral("session-token"), IsoDate::fromSecondsSinceEpoch(1767225600)});
    }
    void switchFolderSync(bool on)
    {
        // Starts from the saved settings so that only the folder switch differs when they are
        // written back.
        Settings settings = repository.settings();
        settings.iCloudSyncEnabled = on;
        repository.update(settings);
    }
};

TEST_F(SyncRunnerTest, ChoosesTheRouteFromTheAccountTheLockAndTheFolderSwitch)
{
    struct Case {
        const char* name;
        bool signedIn;
        bool unlocked;
        bool switchedOn;
        bool available;
        bool entitled;
        SyncPath expected;
    };
    // The account is decisive first: signed in but locked gives no route even with a usable
    // folder, and signed in and unlocked gives the account route even with the folder off. The
    // folder counts only when signed out, and a message comes only when the switch is on.
    const Case cases[] = {
        {"signed in but locked", true, false, true, true, true, SyncPath::none()},
        {"signed in and unlocked", true, true, true, true, true, SyncPath::ours(u"session-token"_qs)},
        {"signed in and unlocked, switch off", true, true, false, false, false,
         SyncPath::ours(u"session-token"_qs)},
        {"signed out, switch off", false, false, false, true, true, SyncPath::none()},
        {"signed out, switch on", false, true, true, true, true, SyncPath::iCloud()},
        {"no folder in this build", false, false, true, false, false, SyncPath::none(installMessage)},
        {"no folder chosen", false, false, true, false, true, SyncPath::none(chooseFolderMessage)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the account and code left by the row before; otherwise the signed-out rows would
        // still see the earlier sign-in.
        repository.update(std::optional<Account>());
        if (c.signedIn)
            signIn();
        runner.lock();
        if (c.unlocked)
            runner.unlock(recoveryCode("0123456789ABCDEFGHJKMNPQRS"));
        switchFolderSync(c.switchedOn);
        cloud->available = c.available;
        cloud->entitled = c.entitled;
        EXPECT_EQ(runner.path(), c.expected);
    }
}

TEST_F(SyncRunnerTest, TellsWhyTheFolderCannotBeUsedOnlyWhenItCannot)
{
    for (const bool on : {true, false}) {
        switchFolderSync(on);
        cloud->available = true;
        EXPECT_EQ(runner.iCloudProblem(), std::nullopt);
        cloud->available = false;
        EXPECT_EQ(runner.iCloudProblem(), chooseFolderMessage);
    }
    EXPECT_TRUE(runner.iCloudIsBuiltIn());
    // The folder is still unavailable from the loop's last step, so this also shows that the
    // install message takes precedence over the one asking to choose a folder.
    cloud->entitled = false;
    EXPECT_FALSE(runner.iCloudIsBuiltIn());
    EXPECT_EQ(runner.iCloudProblem(), installMessage);
}

TEST_F(SyncRunnerTest, UnlockingKeepsTheLastCodeAndLockingForgetsIt)
{
    EXPECT_FALSE(runner.isUnlocked());
    EXPECT_FALSE(runner.isRunning());
    EXPECT_EQ(runner.thisDevice(), u"On this computer");

    const QByteArray payload = R"({"name":"Daily"})";
    runner.unlock(recoveryCode("0123456789ABCDEFGHJKMNPQRS"));
    runner.unlock(recoveryCode("ZYXWVTSRQPNMKJHGFEDCBA9876"));
    ASSERT_TRUE(runner.isUnlocked());
    EXPECT_EQ(runner.recoveryCode(), recoveryCode("ZYXWVTSRQPNMKJHGFEDCBA9876"));
    // The box is compared by the version it gives a payload, against a fresh box made from the
    // second code.
    EXPECT_EQ(runner.box()->version(payload), SyncBox(recoveryCode("ZYXWVTSRQPNMKJHGFEDCBA9876")).version(payload));

    runner.lock();
    EXPECT_FALSE(runner.isUnlocked());
    EXPECT_EQ(runner.box(), nullptr);
    EXPECT_EQ(runner.recoveryCode(), std::nullopt);
    EXPECT_TRUE(runner.pending().empty());
}

} // namespace
