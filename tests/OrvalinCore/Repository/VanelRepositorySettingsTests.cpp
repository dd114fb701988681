/*
 * Follows the settings through the repository: loading with defaults, seeding, local changes,
 * synced records, backups and writes by other programs. Most tests compare the settings in memory
 * with the file, because the two have to agree after each accepted change. A local change runs the
 * hook, and the synced revision rises only if a synced choice differs. A record from another
 * device is stored with the revision it brings and does not run the hook.
 */
#include "OrvalinCore/ImportExport/VanelTransfer.h"
#include "tests/OrvalinCore/Repository/RepositoryFixture.h"

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

const QString settingsFile = QStringLiteral("settings");

// Goes past the repository to the file, so a change that was made in memory but not written is
// noticed.
std::optional<Settings> settingsOnDisk(const JSONFileStore& store)
{
    return store.load<Settings>(settingsFile);
}

// The board and the vanel keep the repository from seeding starter content, which would also
// change the settings. Stored settings are optional; without them a test starts from the defaults.
RepositoryFixture homeStore(const std::optional<Settings>& stored = std::nullopt)
{
    return RepositoryFixture({board("home", 0, true)}, {vanel("mine", idOf("home"), 0)}, stored);
}

TEST(VanelRepositorySettingsTest, LoadsTheStoredSettingsOrTheirDefaults)
{
    Settings stored;
    stored.clipboardHistoryEnabled = true;
    stored.buttonDiameter = 52;
    RepositoryFixture s = homeStore(stored);
    EXPECT_EQ(s->settings(), stored);
    EXPECT_TRUE(s->clipboardHistoryOn());

    // The text has no closing brace and holds a word where a number belongs. The settings fall
    // back to the defaults as a whole, so the clipboard history that was on before reads as off.
    s.t.folder.write(QStringLiteral("settings.json"), "{\"buttonDiameter\": \"wide\"");
    const VanelRepository unreadable = s.reopened();
    EXPECT_EQ(unreadable.settings(), Settings{});
    EXPECT_FALSE(unreadable.clipboardHistoryOn());
}

TEST(VanelRepositorySettingsTest, SeedingPointsTheSettingsAtTheStarterBoard)
{
    Settings stored;
    stored.clipboardHistoryEnabled = true;
    TemporaryStore t;
    t.store.save(stored, settingsFile);
    // The store holds settings but no boards, so the constructor seeds it. That adds the starter
    // board's ID to the settings, in memory and in the file, and leaves the stored choices alone.
    const VanelRepository repository(t.store);

    Settings expected = stored;
    expected.defaultBoardID = DefaultVanels::boardID;
    EXPECT_EQ(repository.settings(), expected);
    EXPECT_EQ(settingsOnDisk(t.store), expected);
}

TEST(VanelRepositorySettingsTest, OnlyAChangedSyncedChoiceRaisesTheSyncedRevision)
{
    Settings stored;
    stored.syncRevision = 7;
    stored.syncUpdatedAt = DefaultVanels::seededAt;
    struct Case {
        const char* what;
        std::function<void(Settings&)> change;
        bool synced;
    };
    // The flag says whether the choice travels between devices. Button size and clipboard history
    // belong to one computer and must not make its record look newer to the others.
    const Case cases[] = {
        {"button diameter", [](Settings& c) { c.buttonDiameter = 60; }, false},
        {"clipboard history", [](Settings& c) { c.clipboardHistoryEnabled = true; }, false},
        {"flower kind", [](Settings& c) { c.bloom.kind = FlowerKind::rose; }, true},
        {"also copy", [](Settings& c) { c.alsoCopyWhenInserting = true; }, true},
        {"language", [](Settings& c) { c.language = QStringLiteral("de"); }, true},
        {"usage style", [](Settings& c) { c.usageSameEverywhere = true; c.usageCountsDown = false; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RepositoryFixture s = homeStore(stored);
        Settings changed = s->settings();
        c.change(changed);
        // What the caller passes for the bookkeeping fields does not count.
        changed.syncRevision = 100;
        s->update(changed);

        const Settings now = s->settings();
        // A synced change counts on from the stored revision, 7 + 1 = 8, whatever the caller
        // passed. A change to a local choice raises nothing: the passed 100 stays, and the time is
        // the one stored before.
        EXPECT_EQ(now.syncRevision, c.synced ? 8 : 100);
        EXPECT_EQ(now.syncUpdatedAt, c.synced ? std::optional(s.clock.now()) : stored.syncUpdatedAt);
        EXPECT_EQ(now.buttonDiameter, changed.buttonDiameter);
        EXPECT_EQ(settingsOnDisk(s.t.store), now);
        // Local and synced changes alike run the hook once.
        EXPECT_EQ(s.hookCalls, 1);
    }
}

TEST(VanelRepositorySettingsTest, AReceivedRecordIsStoredWithItsRevisionAndNoHook)
{
    RepositoryFixture s = homeStore();
    // The raw bytes are kept to show that taking in settings does not rewrite the vanels file.
    const QByteArray vanels = s.t.folder.read(QStringLiteral("vanels.json"));
    // Starting from the repository's own record gives a complete one, in which the flower, the
    // revision and the time are the only differences.
    SyncedSettings received = s->settings().synced();
    received.flower = QStringLiteral("tulip");
    received.revision = 3;
    received.updatedAt = DefaultVanels::seededAt.addDays(2);
    s->apply(received);

    const SyncedSettings synced = s->settings().synced();
    EXPECT_EQ(synced.flower, QStringLiteral("tulip"));
    EXPECT_EQ(synced.revision, 3);
    EXPECT_EQ(synced.updatedAt, received.updatedAt);
    EXPECT_EQ(settingsOnDisk(s.t.store), s->settings());
    EXPECT_EQ(s.t.folder.read(QStringLiteral("vanels.json")), vanels);
    EXPECT_EQ(s.hookCalls, 0);
}

TEST(VanelRepositorySettingsTest, BackupsCarryTheSettingsAndRestoreMarksOnboardingDone)
{
    Settings exported;
    exported.buttonDiameter = 50;
    exported.hasCompletedOnboarding = false;
    exported.syncFolder = QStringLiteral("/home/ana/Sync/Orvalin");
    RepositoryFixture source = homeStore(exported);
    const QByteArray archive = source->exportArchive();
    const auto read = VanelTransfer().read(archive, source.clock.now());
    ASSERT_TRUE(std::holds_alternative<VanelArchive>(read));
    // The backup holds the settings unchanged, including the unfinished onboarding and the sync
    // folder. It is restore that treats those two differently.
    EXPECT_EQ(std::get<VanelArchive>(read).settings, exported);

    // The sync folder names a folder of the computer that made the backup.
    Settings here;
    here.syncFolder = QStringLiteral("/home/ben/Nextcloud/Orvalin");
    RepositoryFixture fresh({}, {}, here);
    ASSERT_TRUE(fresh->restore(archive));
    Settings restored = exported;
    // Everything comes from the backup except two fields: onboarding counts as done, since the
    // user has restored a set-up app, and the sync folder stays the one of this computer.
    restored.hasCompletedOnboarding = true;
    restored.syncFolder = here.syncFolder;
    EXPECT_EQ(fresh->settings(), restored);
    EXPECT_EQ(settingsOnDisk(fresh.t.store), restored);

    // An archive without settings leaves them; an import never uses them.
    Settings mine;
    mine.buttonDiameter = 40;
    RepositoryFixture other = homeStore(mine);
    const VanelArchive withoutSettings{2, DefaultVanels::seededAt, {board("a", 0)}, {vanel("v", idOf("a"), 0)}};
    ASSERT_TRUE(other->restore(Json::encode(withoutSettings)));
    EXPECT_EQ(other->settings(), mine);
    // This archive carries a button diameter of 50, so the 40 that remains shows that import
    // passed its settings by.
    ASSERT_TRUE(other->importArchive(archive));
    EXPECT_EQ(other->settings(), mine);
}

TEST(VanelRepositorySettingsTest, AnArchiveWithUnreadableSettingsIsRefused)
{
    // The vanel is valid, so the settings are the one reason to refuse. Unlike a bad settings file
    // at start, a bad archive gives an error instead of defaults.
    const QByteArray oneVanel = Json::encode(std::vector<Vanel>{vanel("v", idOf("b"), 0)});
    const auto read = VanelTransfer().read(
        "{\"settings\":{\"buttonDiameter\":\"wide\"},\"vanels\":" + oneVanel + "}", DefaultVanels::seededAt);
    ASSERT_TRUE(std::holds_alternative<TransferError>(read));
    EXPECT_EQ(std::get<TransferError>(read), TransferError::unreadable());
}

} // namespace

namespace {

// Another program (a script, a settings file shared by hand) writes the
// settings while the app runs.
TEST(VanelRepositorySettingsTest, SettingsAnotherProgramWroteAreTakenInAndKeptByTheNextChange)
{
    RepositoryFixture s = homeStore();
    ASSERT_FALSE(s->settings().sendsRightAway);
    EXPECT_FALSE(s->reloadSettingsIfChangedOnDisk()) << "nothing was written since";

    // Written through the store and not through the repository, as another program would do it.
    // The repository's memory is out of date until it reloads.
    Settings theirs = s->settings();
    theirs.sendsRightAway = true;
    theirs.summonShortcut = SummonShortcut::optionShiftSpace;
    ASSERT_EQ(s.t.store.save(theirs, settingsFile), std::nullopt);
    EXPECT_TRUE(s->reloadSettingsIfChangedOnDisk());
    EXPECT_TRUE(s->settings().sendsRightAway);
    EXPECT_EQ(s->settings().summonShortcut, SummonShortcut::optionShiftSpace);
    // The reload above took the file in, so a second call finds nothing new.
    EXPECT_FALSE(s->reloadSettingsIfChangedOnDisk());

    // A change made from what memory held before another write reached it:
    // its own choice goes over the file, the other program's stay.
    const Settings before = s->settings();
    // Memory and the caller's copy both say true for sendsRightAway, while the file now says
    // false. The caller changed just the diameter, so the result has to be 61 from the caller and
    // false from the file.
    Settings elsewhere = before;
    elsewhere.sendsRightAway = false;
    ASSERT_EQ(s.t.store.save(elsewhere, settingsFile), std::nullopt);
    Settings mine = before;
    mine.buttonDiameter = 61;
    ASSERT_EQ(s->update(mine), std::nullopt);
    const std::optional<Settings> written = settingsOnDisk(s.t.store);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->buttonDiameter, 61);
    EXPECT_FALSE(written->sendsRightAway) << "the other program's change was put back";
    // Memory takes the merged result too, not the settings the caller passed.
    EXPECT_EQ(s->settings(), *written);

    // A file that does not read changes nothing in memory.
    s.t.folder.write(QStringLiteral("settings.json"), "{\"buttonDiameter\": \"wide\"");
    EXPECT_FALSE(s->reloadSettingsIfChangedOnDisk());
    EXPECT_EQ(s->settings().buttonDiameter, 61);
}

} // namespace
