/*
 * Checks how Settings become a SyncedSettings record and how a received record is merged back into
 * them. synced() takes the record's usage text from usageForRecord(), which picks between the
 * device's own choices, written by usageSyncText(), and the text last received, held in
 * usageSyncCarried. In the other direction applying() returns merged settings and hands the usage
 * text to applyUsageSyncText() when usageSameEverywhere is on. In both directions unknown names
 * leave the local value alone, and the tests pin that field by field.
 */
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Sync/SyncedSettings.h"

#include <gtest/gtest.h>

namespace {

// Entries are split by semicolons and a name is split from its value by a colon. A flower entry
// holds six comma-separated values in the field order of UsageFlower, with flags written as 1 or
// 0. The text is compared exactly, so changing a default, the order or a spelling breaks the tests
// that use it.
const QString defaultUsageText = QStringLiteral(
    "style:flowers;down:1;main:claude;claude:1,sunflower,orange,1,higher,1;chatgpt:1,rose,red,1,higher,1;"
    "gemini:0,lily,blue,1,higher,1;copilot:0,tulip,green,1,higher,1");

// Gives the default choices with a revision and date that differ from those of fresh settings.
// Usage is absent, because default settings write none, so a test sets just the fields it studies.
SyncedSettings receivedSettings()
{
    SyncedSettings record = Settings().synced();
    record.revision = 7;
    record.updatedAt = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
    return record;
}

TEST(SettingsSyncTest, SyncedOfTheDefaults)
{
    const SyncedSettings record = Settings().synced();
    EXPECT_EQ(record.id, SyncedSettings::recordID);
    EXPECT_EQ(record.revision, 0);
    // Settings that hold no syncUpdatedAt use the fixed seed date, not the current time, so
    // untouched settings on two devices carry the same stamp.
    EXPECT_EQ(record.updatedAt, DefaultVanels::seededAt);
    EXPECT_EQ(record.updatedAt, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_FALSE(record.deletedAt);
    EXPECT_EQ(record.flower, "daisy");
    EXPECT_EQ(record.tint, "graphite");
    EXPECT_EQ(record.selectionFallback, "insertBare");
    EXPECT_FALSE(record.alsoCopyWhenInserting);
    EXPECT_FALSE(record.language);
    EXPECT_FALSE(record.usage);

    Settings s;
    s.syncRevision = 4;
    s.syncUpdatedAt = QDateTime(QDate(2026, 2, 2), QTime(2, 2), Qt::UTC);
    s.bloom = {FlowerKind::lily, FlowerTint::blue};
    s.selectionFallback = SelectionFallback::useClipboard;
    s.alsoCopyWhenInserting = true;
    s.language = QStringLiteral("ko");
    const SyncedSettings changed = s.synced();
    EXPECT_EQ(changed.revision, 4);
    EXPECT_EQ(changed.updatedAt, *s.syncUpdatedAt);
    EXPECT_EQ(changed.flower, "lily");
    EXPECT_EQ(changed.tint, "blue");
    EXPECT_EQ(changed.selectionFallback, "useClipboard");
    EXPECT_TRUE(changed.alsoCopyWhenInserting);
    EXPECT_EQ(changed.language, "ko");
}

TEST(SettingsSyncTest, UsageTextOfTheDefaultsIsExact)
{
    EXPECT_EQ(Settings().usageSyncText(), defaultUsageText);
    Settings s;
    s.usageStyle = UsageStyle::both;
    s.usageCountsDown = false;
    s.usageMainService = AIService::siri;
    s.usageFlowers[QStringLiteral("chatgpt")] =
        UsageFlower{false, FlowerKind::forgetMeNot, FlowerTint::pink, false, UsageLimit::week, false};
    // This entry does not show up in the expected text below, even though siri is also the main
    // service there.
    s.usageFlowers[QStringLiteral("siri")] = UsageFlower{};
    EXPECT_EQ(s.usageSyncText(),
              "style:both;down:0;main:siri;claude:1,sunflower,orange,1,higher,1;"
              "chatgpt:0,forgetMeNot,pink,0,week,0;gemini:0,lily,blue,1,higher,1;copilot:0,tulip,green,1,higher,1");
    // Read back onto fresh settings, the text gives the same choices.
    Settings copy;
    // Texts are compared here rather than whole Settings, since the siri entry above is not in the
    // text and cannot travel through it.
    copy.applyUsageSyncText(s.usageSyncText());
    EXPECT_EQ(copy.usageSyncText(), s.usageSyncText());
}

TEST(SettingsSyncTest, ApplyingUsageText)
{
    struct Case {
        const char* text;
        std::function<void(Settings&)> expect; // the change from fresh settings
    };
    const UsageFlower claude = UsageFlower::standard(AIService::claude);
    // Names are matched by exact case, so "style:Bars" and "main:Claude" do nothing, and of two
    // entries with one name the later wins. For "down", a value other than 1, such as "yes", turns
    // the flag off, but a missing value is ignored. A leading colon is skipped, while a doubled
    // colon after the name spoils the entry. A flower entry needs six filled values: with five, or
    // with an empty one among six, it is dropped whole and not even its rose is taken.
    const Case cases[] = {
        {"", [](Settings&) {}},
        {";;;", [](Settings&) {}},
        {"style:bars", [](Settings& s) { s.usageStyle = UsageStyle::bars; }},
        {"style:Bars;style:dots", [](Settings&) {}},
        {"style:bars;style:both", [](Settings& s) { s.usageStyle = UsageStyle::both; }},
        {"down:0", [](Settings& s) { s.usageCountsDown = false; }},
        {"down:yes", [](Settings& s) { s.usageCountsDown = false; }},
        {"down:1", [](Settings&) {}},
        {"down:", [](Settings&) {}},
        {"main:siri", [](Settings& s) { s.usageMainService = AIService::siri; }},
        {"main:Claude", [](Settings&) {}},
        {":main:gemini", [](Settings& s) { s.usageMainService = AIService::gemini; }},
        {"main::gemini", [](Settings&) {}},
        {"claude:1,rose,red,1,week", [](Settings&) {}},
        {"claude:1,rose,,red,1,week", [](Settings&) {}},
        {"siri:0,daisy,red,0,session,0",
         [](Settings& s) {
             // The reader accepts a siri entry although the writer test above shows none being
             // written.
             s.usageFlowers[QStringLiteral("siri")] =
                 UsageFlower{false, FlowerKind::daisy, FlowerTint::red, false, UsageLimit::session, false};
         }},
        {"claude:0,orchid,red,0,week,1",
         [claude](Settings& s) {
             // "orchid" is no known flower, so the kind stays at claude's standard while the other
             // five values are taken. One unknown name costs its own field and not the whole
             // entry.
             s.usageFlowers[QStringLiteral("claude")] =
                 UsageFlower{false, claude.kind, FlowerTint::red, false, UsageLimit::week, true};
         }},
        {"claude:1,rose,teal,1,month,0",
         [claude](Settings& s) {
             // "teal" and "month" are both unknown, so tint and limit keep the standard values,
             // while rose and the three flags still apply.
             s.usageFlowers[QStringLiteral("claude")] =
                 UsageFlower{true, FlowerKind::rose, claude.tint, true, claude.limit, false};
         }},
        {"Claude:0,rose,red,0,week,0;extra:1;style", [](Settings&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings applied;
        applied.applyUsageSyncText(QString::fromUtf8(c.text));
        Settings expected;
        c.expect(expected);
        // Comparing whole Settings also catches a text that changes a field it does not name.
        EXPECT_EQ(applied, expected);
    }

    // Nothing is removed, and fields the text does not name keep their values.
    Settings s;
    s.usageFlowers[QStringLiteral("copilot")] = UsageFlower{};
    s.usageStyle = UsageStyle::bars;
    s.applyUsageSyncText(QStringLiteral("down:0"));
    EXPECT_EQ(s.usageFlowers.count(QStringLiteral("copilot")), 1u);
    EXPECT_EQ(s.usageStyle, UsageStyle::bars);
}

// With usageSameEverywhere off, the record repeats the carried text, or has no usage if nothing
// was carried. With it on, the device's own text is written once there is a carried text to
// replace or a choice that differs from the defaults.
TEST(SettingsSyncTest, UsageForRecord)
{
    Settings s;
    EXPECT_FALSE(s.usageForRecord());
    s.usageSyncCarried = QStringLiteral("style:bars");
    EXPECT_EQ(s.usageForRecord(), "style:bars"); // passed on unchanged

    Settings same;
    same.usageSameEverywhere = true;
    // Sharing default choices with nothing received still gives no usage, so switching sharing on
    // does not by itself alter the record.
    EXPECT_FALSE(same.usageForRecord());
    same.usageSyncCarried = QStringLiteral("style:bars");
    // The defaults are now spelled out in full. Leaving usage absent would change nothing on a
    // receiver, so the older "style:bars" could not be replaced that way.
    EXPECT_EQ(same.usageForRecord(), defaultUsageText);
    same.usageSyncCarried = std::nullopt;
    same.usageStyle = UsageStyle::bars;
    EXPECT_EQ(same.usageForRecord(), same.usageSyncText());
}

TEST(SettingsSyncTest, ApplyingAReceivedRecord)
{
    Settings local;
    local.bloom = {FlowerKind::tulip, FlowerTint::green};
    local.selectionFallback = SelectionFallback::useClipboard;
    local.language = QStringLiteral("fr");
    local.syncRevision = 2;

    SyncedSettings record = receivedSettings();
    record.flower = QStringLiteral("rose");
    record.tint = QStringLiteral("teal");
    record.selectionFallback = QStringLiteral("InsertBare");
    record.alsoCopyWhenInserting = true;
    record.language = QStringLiteral("nb");
    // applying() leaves local as it was, which the tintOnly check at the end of this test depends
    // on: it expects tulip again.
    const Settings applied = local.applying(record);
    // Flower and tint are judged separately: "rose" is known and taken, "teal" is not, so the
    // local green stays. The miscased "InsertBare" and the language "nb" are likewise passed over
    // below.
    EXPECT_EQ(applied.bloom, (Bloom{FlowerKind::rose, FlowerTint::green}));
    EXPECT_EQ(applied.selectionFallback, SelectionFallback::useClipboard);
    EXPECT_TRUE(applied.alsoCopyWhenInserting);
    EXPECT_EQ(applied.language, "fr");
    // Revision and date come from the record even though some of its values were not accepted.
    EXPECT_EQ(applied.syncRevision, 7);
    EXPECT_EQ(applied.syncUpdatedAt, record.updatedAt);

    struct LanguageCase {
        std::optional<QString> received;
        std::optional<QString> local;
        std::optional<QString> result;
    };
    // A received language replaces the local one only if it is accepted: "pt-BR" and "ar" are,
    // "pt-PT" and "zh-hans" are not. An absent language keeps the local one, so a record cannot
    // clear the choice.
    const LanguageCase languages[] = {
        {std::nullopt, QStringLiteral("fr"), QStringLiteral("fr")},
        {std::nullopt, std::nullopt, std::nullopt},
        {QStringLiteral("pt-BR"), QStringLiteral("fr"), QStringLiteral("pt-BR")},
        {QStringLiteral("pt-PT"), QStringLiteral("fr"), QStringLiteral("fr")},
        {QStringLiteral("zh-hans"), std::nullopt, std::nullopt},
        {QStringLiteral("ar"), std::nullopt, QStringLiteral("ar")},
    };
    for (const LanguageCase& c : languages) {
        Settings s;
        s.language = c.local;
        SyncedSettings r = receivedSettings();
        r.language = c.received;
        EXPECT_EQ(s.applying(r).language, c.result) << c.received.value_or("<absent>").toStdString();
    }

    // The reverse of the earlier bloom case: the unknown flower keeps the local tulip while the
    // known tint is taken.
    SyncedSettings tintOnly = receivedSettings();
    tintOnly.flower = QStringLiteral("orchid");
    tintOnly.tint = QStringLiteral("pink");
    EXPECT_EQ(local.applying(tintOnly).bloom, (Bloom{FlowerKind::tulip, FlowerTint::pink}));
}

TEST(SettingsSyncTest, ReceivedUsageIsCarriedAndAppliedOnlyWhenSameEverywhere)
{
    SyncedSettings record = receivedSettings();
    record.usage = QStringLiteral("style:bars;down:0;main:chatgpt");

    // With sharing off, the text is stored for passing on but the device's own style and countdown
    // stay at their defaults.
    const Settings keeping = Settings().applying(record);
    EXPECT_EQ(keeping.usageSyncCarried, record.usage);
    EXPECT_EQ(keeping.usageStyle, UsageStyle::flowers);
    EXPECT_TRUE(keeping.usageCountsDown);
    EXPECT_EQ(keeping.synced().usage, record.usage); // passed on exactly

    Settings sharing;
    sharing.usageSameEverywhere = true;
    const Settings following = sharing.applying(record);
    EXPECT_EQ(following.usageSyncCarried, record.usage);
    EXPECT_EQ(following.usageStyle, UsageStyle::bars);
    EXPECT_FALSE(following.usageCountsDown);
    EXPECT_EQ(following.usageMainService, AIService::chatgpt);
    // The received text names three fields, but what goes out is the full text of the merged
    // choices, including the flower entries, so it is not the string that came in.
    EXPECT_EQ(following.synced().usage, following.usageSyncText());

    Settings carried;
    carried.usageSyncCarried = QStringLiteral("style:both");
    EXPECT_EQ(carried.applying(receivedSettings()).usageSyncCarried, "style:both"); // absent usage changes nothing
}

TEST(SettingsSyncTest, LocalChangesThatAlterTheSyncedChoices)
{
    const Settings base;
    // Runs the change on a fresh copy of base and tells whether the two records differ in
    // sameChoices(). Changes do not add up from one call to the next.
    const auto changesChoices = [&](auto change) {
        Settings s = base;
        change(s);
        return !base.synced().sameChoices(s.synced());
    };
    EXPECT_TRUE(changesChoices([](Settings& s) { s.bloom.tint = FlowerTint::red; }));
    EXPECT_TRUE(changesChoices([](Settings& s) { s.language = QStringLiteral("en"); }));
    // Sharing is off and nothing is carried, so usage is absent in both records and the new style
    // stays on this device.
    EXPECT_FALSE(changesChoices([](Settings& s) { s.usageStyle = UsageStyle::bars; }));
    EXPECT_TRUE(changesChoices([](Settings& s) {
        s.usageSameEverywhere = true;
        s.usageStyle = UsageStyle::bars;
    }));
    // Usage stays absent while the shared choices equal the defaults, as in UsageForRecord, so the
    // switch alone is no synced change.
    EXPECT_FALSE(changesChoices([](Settings& s) { s.usageSameEverywhere = true; }));
    EXPECT_FALSE(changesChoices([](Settings& s) { s.buttonDiameter = 80; }));
}

} // namespace
