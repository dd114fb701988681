/*
 * Checks how Settings is read from JSON, written back and queried for derived values. Reading has
 * three outcomes for a field: a bad value fails the whole read, falls back to that field's
 * default, or is well formed but replaced by a rule such as the offered clipboard limits. The
 * tables of keys and the key counts are tied to Settings::codingKeys(), so adding a field means
 * updating several tests here together. The last tests cover the values computed from stored
 * fields: the model for a provider, the ring diameter and the usage look.
 */
#include "OrvalinCore/Models/Settings/AppLanguage.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinCore/Support/JsonWriter.h"

#include <gtest/gtest.h>

namespace {

// Empty when the read as a whole fails, which is different from settings that fell back to
// defaults.
std::optional<Settings> read(const QString& json)
{
    return Json::decode<Settings>(json.toUtf8());
}

TEST(SettingsTest, EmptyObjectReadsAsEveryDefault)
{
    const auto settings = read(QStringLiteral("{}"));
    ASSERT_TRUE(settings);
    // Shows that the reader and the default constructor agree. The lines below pin the values
    // themselves, since a default changed in both places would still pass this comparison.
    EXPECT_EQ(*settings, Settings());
    EXPECT_TRUE(settings->iCloudSyncEnabled);
    EXPECT_TRUE(settings->showsEnterKey);
    EXPECT_TRUE(settings->showsPreviewOnHover);
    EXPECT_TRUE(settings->hideFlowerInFullScreen);
    EXPECT_TRUE(settings->usageCountsDown);
    EXPECT_EQ(settings->schemaVersion, 1);
    EXPECT_EQ(settings->buttonAnchor, ButtonAnchor::default_);
    EXPECT_EQ(settings->lockCoverage, (LockCoverage{false, true, true}));
    EXPECT_EQ(settings->presence, (Presence{true, true}));
    EXPECT_EQ(settings->ringStyle, RingStyle{});
    EXPECT_EQ(settings->clipboardHistoryLimit, 5);
    // The window managers keep Alt+Space; Ctrl+Alt+Space is left free.
    EXPECT_EQ(settings->summonShortcut, SummonShortcut::controlOptionSpace);
    EXPECT_EQ(read(QStringLiteral(R"({"summonShortcut": "optionSpace"})"))->summonShortcut,
              SummonShortcut::optionSpace);
    // Valid JSON that is not an object fails instead of reading as all defaults.
    EXPECT_FALSE(read(QStringLiteral("[]")));
    EXPECT_FALSE(read(QStringLiteral("null")));
}

// One row per field: a value of the wrong kind under its key either fails the
// whole read (strict) or leaves that field at its default (lenient).
TEST(SettingsTest, StrictAndLenientFields)
{
    struct Case {
        const char* key;
        const char* badValue;
        bool strict;
    };
    // badValue is JSON text, so R"("46")" is a string and 1 is a number. The value may also have
    // the right type and still be unusable: syncRevision gets 1.5, and vanelLabels gets a string
    // with the wrong capital.
    const Case cases[] = {
        {"buttonAnchor", R"({"normalizedX":0.1,"normalizedY":0.2})", true},
        {"buttonDiameter", R"("46")", true},
        {"opacity", "true", true},
        {"vanelDiameter", R"("big")", true},
        {"vanelLabels", R"("IconOnly")", true},
        {"animationDuration", "[]", true},
        {"selectionFallback", R"("clipboard")", true},
        {"launchAtLogin", "1", true},
        {"defaultBoardID", R"("not-a-uuid")", true},
        {"hasCompletedOnboarding", R"("yes")", true},
        {"requireBiometricsForSettings", "0", true},
        {"bloom", R"({"kind":3})", true},
        {"clipboardHistoryEnabled", R"("on")", true},
        {"iCloudSyncEnabled", "{}", true},
        {"alsoCopyWhenInserting", "1", true},
        {"lockAfter", R"("afterTwoMinutes")", true},
        {"lockCoverage", R"({"ring":"yes"})", true},
        {"presence", R"({"menuBar":true})", true},
        {"appearance", R"("sepia")", true},
        {"appIcon", R"("golden")", false},
        {"textSize", R"("huge")", true},
        {"clipboardHistoryLimit", R"("10")", true},
        {"clipboardVanelSlot", R"("3")", false},
        {"sendsRightAway", R"("yes")", false},
        {"showsEnterKey", "0", false},
        {"keyboardLayout", R"("grid")", false},
        {"aiProvider", R"("mistral")", false},
        {"aiModel", "4", false},
        {"aiModels", R"({"openai":5})", false},
        {"buttonLocked", R"("no")", true},
        {"showsPreviewOnHover", "0", true},
        {"hideFlowerInFullScreen", "[]", true},
        {"ringStyle", R"("glass")", false},
        {"summonShortcut", "7", false},
        {"schemaVersion", R"("1")", true},
        {"syncRevision", "1.5", true},
        {"syncUpdatedAt", R"("yesterday")", true},
        {"language", "5", true},
        {"walkthroughVersion", R"("4")", false},
        {"clickPeeks", "1", false},
        {"keepsFlowerOpen", R"("true")", false},
        {"usageMeterOn", "{}", false},
        {"usageFlowers", R"({"claude":3})", false},
        {"usageMeterSpan", R"("month")", false},
        {"usageOneFlower", "1", false},
        {"usageMainService", R"("Claude")", false},
        {"usageSameEverywhere", "1", false},
        {"usageCountsDown", R"("1")", false},
        {"usageStyle", R"("dots")", false},
        {"usageSyncCarried", "[]", false},
        {"syncFolder", "7", false},
    };
    // A key added to Settings without a row here stops the test at this point, so its strictness
    // has to be decided.
    ASSERT_EQ(std::size(cases), size_t(Settings::codingKeys().size()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(Settings::codingKeys().contains(QString::fromUtf8(c.key)));
        // Neighbour fields set away from their defaults show that reading went on.
        JsonValue object(JsonObject{{QStringLiteral("unknownKey"), 1}, {QStringLiteral("buttonDiameter"), 50.0},
                                    {QStringLiteral("clickPeeks"), true}});
        const QString key = QString::fromUtf8(c.key);
        // Set after the neighbours, so that in the rows for buttonDiameter and clickPeeks the bad
        // value replaces the good one already there.
        object.set(key, *JsonValue::parse(c.badValue));
        const auto settings = read(QString::fromUtf8(JsonWriter::write(object)));
        // A strict field fails the read even though the other keys in the object are fine.
        if (c.strict) {
            EXPECT_FALSE(settings);
            continue;
        }
        ASSERT_TRUE(settings);
        Settings expected;
        expected.buttonDiameter = 50;
        // In its own row clickPeeks holds the bad value and is expected at its default, false; in
        // the other lenient rows it is the neighbour that must arrive as true.
        expected.clickPeeks = key != u"clickPeeks";
        // Comparing the whole object also shows that unknownKey was ignored and that no other
        // field moved.
        EXPECT_EQ(*settings, expected);
    }
}

// These values have the right type but are not kept as they stand. A limit of 7 becomes 5, a
// coverage with all three parts off becomes the standard one, and a presence with both switches
// off becomes both on. A partial coverage such as ring alone is kept.
TEST(SettingsTest, ReaderRulesBeyondPlainDefaults)
{
    struct Case {
        const char* json;
        qint64 limit;
        LockCoverage coverage;
        Presence presence;
    };
    const LockCoverage standardCoverage{false, true, true};
    const Case cases[] = {
        {R"({"clipboardHistoryLimit":7})", 5, standardCoverage, {true, true}},
        {R"({"clipboardHistoryLimit":25})", 25, standardCoverage, {true, true}},
        {R"({"clipboardHistoryLimit":100})", 100, standardCoverage, {true, true}},
        {R"({"clipboardHistoryLimit":null})", 5, standardCoverage, {true, true}},
        {R"({"lockCoverage":{"ring":false,"changes":false,"prompts":false}})", 5, standardCoverage, {true, true}},
        {R"({"lockCoverage":{"ring":true,"changes":false,"prompts":false}})", 5, {true, false, false}, {true, true}},
        {R"({"lockCoverage":{"ring":true}})", 5, {true, true, true}, {true, true}},
        {R"({"presence":{"menuBar":false,"floatingButton":false}})", 5, standardCoverage, {true, true}},
        {R"({"presence":{"menuBar":false,"floatingButton":true}})", 5, standardCoverage, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto settings = read(QString::fromUtf8(c.json));
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->clipboardHistoryLimit, c.limit);
        EXPECT_EQ(settings->lockCoverage, c.coverage);
        EXPECT_EQ(settings->presence, c.presence);
    }
    // Setting a field stores it as given: only the reader normalises.
    Settings assigned;
    assigned.clipboardHistoryLimit = 7;
    assigned.presence = {false, false};
    EXPECT_EQ(assigned.clipboardHistoryLimit, 7);
    // The 7 held in memory comes back as 5, so a limit that is not offered does not survive being
    // saved and read.
    EXPECT_EQ(read(QString::fromUtf8(Json::encode(assigned)))->clipboardHistoryLimit, 5);
}

// The initializer normalises the limit as the reader does and keeps every other
// field as given.
TEST(SettingsTest, TheInitializerAllowsOnlyTheOfferedClipboardLimits)
{
    struct Case {
        qint64 given;
        qint64 kept;
    };
    // The limits kept are 5, 10, 25, 50 and 100. Anything else tried here becomes 5 and is not
    // moved to the nearest offer: 1000 gives 5, not 100.
    const Case cases[] = {{5, 5}, {10, 10}, {25, 25}, {50, 50}, {100, 100},
                          {7, 5}, {0, 5}, {-10, 5}, {1000, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        const Settings made = Settings::withFields(
            {.buttonDiameter = 50.0, .clipboardHistoryLimit = c.given, .sendsRightAway = true});
        EXPECT_EQ(made.clipboardHistoryLimit, c.kept);
        EXPECT_EQ(made.buttonDiameter, 50.0);
        EXPECT_TRUE(made.sendsRightAway);
        // opacity was not named in the call, so it must hold its default.
        EXPECT_EQ(made.opacity, Settings().opacity);
    }
}

TEST(SettingsTest, WritesEveryFieldAndReadsItBack)
{
    // Fewer than the 51 coding keys, because seven fields have no value by default and are left
    // out of the object instead of being written as null.
    EXPECT_EQ(Json::toValue(Settings()).object().size(), 44u);

    // Each field that a default object leaves out must be given a value here, or the count of 51
    // and the loop over the keys fail. Changing other fields from their defaults makes the round
    // trip prove that they are really stored.
    Settings s;
    s.buttonAnchor = {QStringLiteral("2"), 0.25, 0.75};
    s.vanelLabels = VanelLabels::textOnly;
    s.defaultBoardID = QUuid::createUuid();
    s.bloom = {FlowerKind::pansy, FlowerTint::purple};
    s.lockAfter = LockDelay::whenIQuit;
    s.lockCoverage = {true, false, false};
    s.presence = {false, true};
    s.clipboardHistoryLimit = 50;
    s.clipboardVanelSlot = 3;
    s.aiProvider = AIProvider::gemini;
    s.aiModel = QStringLiteral("gemini-x");
    s.aiModels = {{QStringLiteral("openai"), QStringLiteral("gpt-y")}};
    s.ringStyle = {RingStyle::Fill::color, RingStyle::Label::white};
    s.summonShortcut = SummonShortcut::off;
    s.syncRevision = 12;
    s.syncUpdatedAt = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
    s.language = QStringLiteral("ja");
    s.usageFlowers = {{QStringLiteral("gemini"), UsageFlower{true, FlowerKind::lily, FlowerTint::blue, false,
                                                              UsageLimit::week, false}}};
    s.usageMeterSpan = UsageWindow::Span::week;
    s.usageMainService = AIService::chatgpt;
    s.usageStyle = UsageStyle::both;
    s.usageSyncCarried = QStringLiteral("style:bars");
    s.syncFolder = QStringLiteral("/home/ana/Dropbox/Orvalin");
    const QByteArray written = Json::encode(s, JsonWriter::storeFile());
    EXPECT_EQ(Json::toValue(s).object().size(), 51u);
    // Looks for the key, its closing quote and the colon with nothing between them, so a change to
    // the spacing in the store file format would fail here even if the JSON stayed valid.
    for (const QString& key : Settings::codingKeys())
        EXPECT_TRUE(written.contains('"' + key.toUtf8() + "\":")) << key.toStdString();
    EXPECT_EQ(Json::decode<Settings>(written), s);
}

// aiModel counts for the provider in aiProvider and is trimmed of spaces and tabs first. For
// another provider the entry in aiModels is used, and when that gives nothing the provider's
// default model is.
TEST(SettingsTest, ModelForAProvider)
{
    Settings s;
    s.aiModels = {{QStringLiteral("openai"), QString()}};
    s.aiProvider = AIProvider::openai;
    s.aiModel = QStringLiteral(" \tgpt-custom \t");
    // The chosen provider's aiModel wins over the empty openai entry in the map.
    EXPECT_EQ(s.aiModelFor(AIProvider::openai), "gpt-custom");
    s.aiModel = QStringLiteral("gpt-custom\n");
    EXPECT_EQ(s.aiModelFor(AIProvider::openai), "gpt-custom\n"); // line breaks are not trimmed
    s.aiProvider = AIProvider::gemini;
    // With gemini chosen, aiModel no longer applies to openai, and the empty string stored for
    // openai counts as no model.
    EXPECT_EQ(s.aiModelFor(AIProvider::openai), defaultModel(AIProvider::openai));
    s.aiModels[QStringLiteral("openai")] = QStringLiteral(" stored ");
    // Text from the map is returned as stored, spaces included, unlike aiModel.
    EXPECT_EQ(s.aiModelFor(AIProvider::openai), " stored ");
    s.aiModel = QStringLiteral("   ");
    // Nothing is left of aiModel after trimming and gemini has no entry in the map, so the default
    // is used.
    EXPECT_EQ(s.aiModelFor(AIProvider::gemini), defaultModel(AIProvider::gemini));
    EXPECT_EQ(Settings().aiModelFor(AIProvider::anthropic), defaultModel(AIProvider::anthropic));
}

// When labels show text the ring diameter has a floor of 96: 58 is raised to 96 while 120 stays.
// With icons alone the set diameter is used as it is, so 58 stays 58.
TEST(SettingsTest, RingVanelDiameterAndUsageLook)
{
    struct Case {
        double diameter;
        VanelLabels labels;
        double ring;
    };
    const Case cases[] = {
        {58, VanelLabels::iconAndText, 96}, {58, VanelLabels::textOnly, 96}, {58, VanelLabels::iconOnly, 58},
        {120, VanelLabels::iconAndText, 120}, {120, VanelLabels::textOnly, 120}, {120, VanelLabels::iconOnly, 120},
    };
    for (const Case& c : cases) {
        Settings s;
        s.vanelDiameter = c.diameter;
        s.vanelLabels = c.labels;
        EXPECT_EQ(s.ringVanelDiameter(), c.ring) << c.diameter;
    }

    Settings s;
    EXPECT_EQ(s.usageLook().flowers.size(), 2u);
    const UsageFlower own{false, FlowerKind::pansy, FlowerTint::pink, true, UsageLimit::session, false};
    // One service that belongs to the usage look and one that does not, both with the same custom
    // flower.
    s.usageFlowers = {{QStringLiteral("chatgpt"), own}, {QStringLiteral("gemini"), own}};
    s.usageStyle = UsageStyle::bars;
    s.usageCountsDown = false;
    const UsageLook look = s.usageLook();
    EXPECT_EQ(look.style, UsageStyle::bars);
    EXPECT_FALSE(look.countsDown);
    // The look holds claude and chatgpt; the gemini entry does not add a third. claude has no
    // stored flower and gets its standard one.
    ASSERT_EQ(look.flowers.size(), 2u);
    EXPECT_EQ(look.flowers.at(QStringLiteral("claude")), UsageFlower::standard(AIService::claude));
    EXPECT_EQ(look.flowers.at(QStringLiteral("chatgpt")), own);
    // Asking for a single service does reach the gemini entry that the look left out, and a
    // service without an entry gets its standard flower.
    EXPECT_EQ(s.usageFlower(AIService::gemini), own);
    EXPECT_EQ(s.usageFlower(AIService::copilot), UsageFlower::standard(AIService::copilot));
}

} // namespace
