#include "OrvalinCore/Models/Settings/Settings.h"
#include "tests/Platform/AppRoadTest.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/ProgramOutput.h"
#include "tests/Platform/Xdotool.h"

namespace {

using namespace std::chrono_literals;

// How many of the app's icons the tray holds.
int appIconsIn(const QString& tray)
{
    // A line of `xwininfo -tree` names each window's class: ("orvalin" "Orvalin").
    return int(programOutput(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), tray})
                   .count(QStringLiteral("\" \"Orvalin\")")));
}

TEST_F(AppRoadTest, AUsageFlowerSwitchedOnStandsInTheTrayBesideTheAppsIcon)
{
    // Other tools' sign-ins are looked for in the home folder: the test's own, which has none.
    environment.insert(QStringLiteral("HOME"), home.path());
    storeSettings([](Settings& s) {
        s.usageMeterOn = true;
        UsageFlower gemini = s.usageFlower(AIService::gemini);
        gemini.on = true;
        s.usageFlowers[rawValue(AIService::gemini)] = gemini;
    });
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    const std::optional<QString> tray = trayWindow();
    ASSERT_TRUE(tray);
    int icons = 0;
    EXPECT_TRUE(waitUntil([&] { return (icons = appIconsIn(*tray)) == 2; }, 10s))
        << icons << " icons of the app in the tray\n" << qPrintable(appLog());
}

} // namespace
