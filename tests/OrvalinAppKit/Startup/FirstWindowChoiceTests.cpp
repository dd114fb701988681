/*
 * Checks how the first windows at launch are chosen from four inputs: the walkthrough version,
 * whether onboarding was completed, the command line and whether the app is in front. Rows of a
 * table go through FirstWindowChoice::decide, and each result is compared with a complete expected
 * choice. A second test covers settingsTabFrom on its own, which picks the tab named after the
 * flag.
 */
#include "OrvalinAppKit/Startup/FirstWindowChoice.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    // The rows treat 4 and above as seen, while 0 asks for the whole walkthrough and 3 for its new
    // pages only.
    qint64 walkthrough;
    bool completed;
    QStringList arguments;
    bool active;
    FirstWindowChoice expected;
};

// The values are passed on by position, so their order must follow the members of
// FirstWindowChoice; swapping the neighbouring twins and settings would still compile.
FirstWindowChoice choice(std::optional<bool> whatsNew, bool twins, bool settings, std::optional<QString> tab,
                         std::optional<bool> walkthroughOnlyNew, FirstWindowChoice::AfterWalkthrough after)
{
    return {whatsNew, twins, settings, std::move(tab), walkthroughOnlyNew, after};
}

const FirstWindowChoice::AfterWalkthrough toSettings{true, false};
// Expected where onboarding was completed but the version is below 4, here 3 and 2. The row with 2
// expects it even though its flag suppresses the walkthrough.
const FirstWindowChoice::AfterWalkthrough toWhatsNew{false, true};
const QString settingsFlag = QStringLiteral("--settings");

TEST(FirstWindowChoiceTest, FollowsTheWalkthroughOnboardingCommandLineAndFront)
{
    // The flag replaces the walkthrough and opens settings even in the background: version 0 with
    // "--settings AI" expects settings true and no walkthrough.
    const Case cases[] = {
        {"first launch: its version noted, the whole walkthrough, then settings", 0, false, {}, true,
         choice(true, false, false, std::nullopt, false, toSettings)},
        {"returning user with new pages: only those, what's new after", 3, true, {}, true,
         choice(std::nullopt, true, false, std::nullopt, true, toWhatsNew)},
        {"version 3 never completed: a first run, only the new pages, settings after", 3, false, {}, true,
         choice(true, false, false, std::nullopt, true, toSettings)},
        {"seen and completed, in front: what's new, twins, settings", 4, true, {}, true,
         choice(false, true, true, std::nullopt, std::nullopt, toSettings)},
        {"seen and completed, in the background: no settings", 4, true, {}, false,
         choice(false, true, false, std::nullopt, std::nullopt, toSettings)},
        {"seen but not completed: first-run note, no twins", 4, false, {}, true,
         choice(true, false, true, std::nullopt, std::nullopt, toSettings)},
        {"a later walkthrough version counts as seen", 7, true, {}, false,
         choice(false, true, false, std::nullopt, std::nullopt, toSettings)},
        {"--settings AI opens the AI tab instead of the walkthrough", 0, false, {settingsFlag, QStringLiteral("AI")},
         false, choice(true, false, true, QStringLiteral("AI"), std::nullopt, toSettings)},
        {"--settings with a lower-case tab keeps the current tab", 2, true, {settingsFlag, QStringLiteral("ai")},
         true, choice(std::nullopt, true, true, std::nullopt, std::nullopt, toWhatsNew)},
        {"--settings last keeps the current tab", 4, true, {QStringLiteral("x"), settingsFlag}, false,
         choice(false, true, true, std::nullopt, std::nullopt, toSettings)},
        {"only the first --settings names the tab", 4, true,
         {settingsFlag, QStringLiteral("Nope"), settingsFlag, QStringLiteral("Packs")}, false,
         choice(false, true, true, std::nullopt, std::nullopt, toSettings)},
        {"the flag is matched exactly", 0, false, {QStringLiteral("--Settings"), QStringLiteral("AI")}, true,
         choice(true, false, false, std::nullopt, false, toSettings)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstWindowChoice::decide(c.walkthrough, c.completed, c.arguments, c.active), c.expected)
            << c.name;
    }
}

TEST(FirstWindowChoiceTest, NamesOnlyTheTabsAsTheyAreCalled)
{
    for (const QString& tab : FirstWindowChoice::settingsTabs())
        EXPECT_EQ(FirstWindowChoice::settingsTabFrom({settingsFlag, tab}), tab);
    // Near misses in case, spacing or spelling give no tab, as does an empty name, because nothing
    // is trimmed or folded before matching.
    for (const char* other : {"vanels", "GENERAL", " AI", "Settings", ""})
        EXPECT_EQ(FirstWindowChoice::settingsTabFrom({settingsFlag, QString::fromUtf8(other)}), std::nullopt) << other;
    // The first loop would pass on an empty list, so the count is pinned too and has to change
    // along with the tabs.
    EXPECT_EQ(FirstWindowChoice::settingsTabs().size(), 8);
}

} // namespace
