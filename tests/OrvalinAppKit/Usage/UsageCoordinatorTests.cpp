/*
 * Drives the usage coordinator through polls with scripted answers and checks the lines, status
 * words, dots, flower images and shared record it derives from them. A test sets the reader's
 * answers, polls, and then asks the coordinator; the reader answers inside the call, so a poll has
 * finished when it returns. Statuses are read with the meter on or off, but usage only with the
 * meter on and outside a sandbox. Settings reach the coordinator through the repository, and timed
 * polls happen only when a test advances the manual scheduler.
 */
#include "OrvalinAppKit/Usage/UsageCoordinator.h"

#include "Platform/Fakes/FakeOnDeviceModel.h"

#include "OrvalinCore/Repository/VanelRepository.h"

#include "tests/OrvalinAppKit/Usage/UsageDesk.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/TemporaryStore.h"
#include "tests/Support/ViewRender.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Reading = UsageReading::Reading;
using Span = UsageWindow::Span;
using Dot = UsageBloomView::Dot;

// 2026-01-01 is a Thursday; 15:45 UTC on it.
const QDateTime quarterToFour = QDateTime::fromSecsSinceEpoch(1767282300, Qt::UTC);

// The desk is a base class, so its coordinator is already built when the constructor body sets the
// time zone and switches the meter on.
class UsageCoordinatorTest : public ::testing::Test, public UsageDesk {
protected:
    UsageCoordinatorTest()
    {
        // Reset times are worded by the default locale and the time zone. Both are pinned here,
        // since the expected lines hold English weekdays and a 12-hour clock.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        coordinator.setTimeZone(QTimeZone::utc());
        setMeter(true);
    }
    // The default locale belongs to the whole process, so it is set to C again and the English one
    // does not leak into other tests.
    ~UsageCoordinatorTest() override { QLocale::setDefault(QLocale::c()); }

    // Starts from the stored settings, so what an earlier call changed stays unless `more` changes
    // it again. `more` runs after the switch is set and could override it.
    void setMeter(bool on, std::function<void(Settings&)> more = {})
    {
        Settings settings = repository.settings();
        settings.usageMeterOn = on;
        if (more)
            more(settings);
        repository.update(settings);
    }

    // Replaces both maps whole: a service left out of this call loses the answer it had in an
    // earlier one. The reader then gives no usage for it and a default status.
    void pollWith(std::map<AIService, Reading> readings, std::map<AIService, UsageReading::Status> statuses = {})
    {
        reader.readings = std::move(readings);
        reader.statuses = std::move(statuses);
        bool done = false;
        // The callback writes to a local through a reference, which holds only because the reader
        // answers before poll returns. The assertion ends this helper alone, so the calling test
        // would still run on.
        coordinator.poll([&] { done = true; });
        ASSERT_TRUE(done);
    }

};

TEST_F(UsageCoordinatorTest, APollReadsStatusesThenUsageThenTellsItsOwner)
{
    QStringList told;
    // Asks for the line inside the callback, which shows that the new reading is already in place
    // when the owner is told.
    coordinator.setOnChange([&] { told << QStringLiteral("change: ") + coordinator.line(AIService::claude); });
    coordinator.setOnShare([&](const SharedUsage& record) {
        told << QStringLiteral("share: %1 claude windows").arg(record.claude.size());
    });
    // ChatGPT is not signed in, so it has no windows to add and the share carries only the two of
    // Claude.
    pollWith({{AIService::claude, Reading::of({{Span::session, 42}, {Span::week, 10}})},
              {AIService::chatgpt, Reading::notSignedIn()}});

    // All the status questions come before the first usage question. Gemini and Copilot are asked
    // for a status only, and Siri is not asked of the reader at all.
    EXPECT_EQ(reader.calls, QStringList({"status claude", "status chatgpt", "status gemini", "status copilot",
                                         "usage claude", "usage chatgpt"}));
    EXPECT_EQ(told, QStringList({"change: 42% used", "share: 2 claude windows"}));
}

TEST_F(UsageCoordinatorTest, SwitchingTheMeterOffDropsReadingsButStillReadsStatuses)
{
    pollWith({{AIService::claude, Reading::of({{Span::session, 42}})}, {AIService::chatgpt, Reading::failed()}},
             {{AIService::claude, {ServiceStatus::up, std::nullopt, false}}});
    // Shows that there is an image to lose, so the check for none further down means something.
    ASSERT_TRUE(coordinator.mainFlowerImage(Bloom::default_).has_value());

    setMeter(false);
    reader.calls.clear();
    int shares = 0;
    // Set after the first poll, so only a share made with the meter off would be counted.
    coordinator.setOnShare([&](const SharedUsage&) { ++shares; });
    // The reader still offers a Claude reading here. An empty line afterwards therefore comes from
    // the meter being off, not from a lack of data.
    pollWith({{AIService::claude, Reading::of({{Span::session, 42}})}},
             {{AIService::claude, {ServiceStatus::down, std::nullopt, false}}});

    EXPECT_EQ(reader.calls, QStringList({"status claude", "status chatgpt", "status gemini", "status copilot"}));
    EXPECT_EQ(coordinator.line(AIService::claude), QString());
    EXPECT_EQ(coordinator.line(AIService::chatgpt), QString());
    // The status went from up to down between the two polls, so this word proves that the second
    // poll's answer was taken in.
    EXPECT_EQ(coordinator.statusWord(AIService::claude), QStringLiteral("Offline"));
    EXPECT_FALSE(coordinator.mainFlowerImage(Bloom::default_).has_value());
    EXPECT_EQ(coordinator.shared(), std::nullopt);
    EXPECT_EQ(shares, 0);
}

TEST_F(UsageCoordinatorTest, TheUsageLineOfEachService)
{
    // Two days after a Thursday is a Saturday. A reset that far off is worded with its weekday,
    // while one on the Thursday itself gives the time alone.
    const QDateTime weekReset = quarterToFour.addDays(2);
    struct Case {
        AIService service;
        std::optional<Reading> reading;
        Span meterSpan;
        QString line;
    };
    // Percentages are rounded to whole numbers, so 49.5 reads as 50% and 0.4 as 0%. A service with
    // no reading gives an empty line, which is not the same as a failed reading or a missing
    // sign-in: those two have sentences of their own.
    const Case cases[] = {
        {AIService::claude, std::nullopt, Span::session, QString()},
        {AIService::claude, Reading::of({{Span::session, 49.5}, {Span::week, 80}}), Span::session, "50% used"},
        {AIService::claude, Reading::of({{Span::session, 0.4}}), Span::session, "0% used"},
        // The span chosen is shown when the reading has it, else its first window.
        {AIService::claude, Reading::of({{Span::session, 12}, {Span::week, 80}}), Span::week, "80% used"},
        {AIService::claude, Reading::of({{Span::session, 12, quarterToFour}}), Span::week,
         "12% used, resets 3:45\u202fPM"},
        {AIService::chatgpt, Reading::of({{Span::week, 30, weekReset}}), Span::week,
         "30% used, resets Saturday 3:45\u202fPM"},
        {AIService::claude, Reading::failed(), Span::session,
         "We could not read your usage. Try again in a few minutes."},
        {AIService::claude, Reading::notSignedIn(), Span::session, "Sign in to Claude to see usage"},
        {AIService::chatgpt, Reading::notSignedIn(), Span::session,
         "Sign in to your ChatGPT account to see your usage."},
        {AIService::gemini, std::nullopt, Span::session, "Gemini reports status only."},
        {AIService::copilot, std::nullopt, Span::session, "Copilot reports status only."},
    };
    for (const Case& c : cases) {
        // The span is written to the settings before the poll, and each case sets it anew so that
        // none depends on the case before.
        setMeter(true, [&](Settings& s) { s.usageMeterSpan = c.meterSpan; });
        std::map<AIService, Reading> readings;
        // A case without a reading leaves the map empty, which the reader reports as no usage at
        // all.
        if (c.reading)
            readings[c.service] = *c.reading;
        pollWith(readings);
        // ICU may put a narrow space before the day period; both are fine.
        QString line = coordinator.line(c.service);
        // Copied because replace changes the string in place and the case is const.
        QString expected = c.line;
        EXPECT_EQ(line.replace(QChar(0x202f), u' '), expected.replace(QChar(0x202f), u' '))
            << rawValue(c.service).toStdString();
    }

    // Siri's line follows the on-device model's availability and needs no entry in the reader's
    // maps.
    onDeviceModel.available = false;
    pollWith({});
    EXPECT_EQ(coordinator.line(AIService::siri), QStringLiteral("Turn on Apple Intelligence in System Settings."));
    onDeviceModel.available = true;
    pollWith({});
    EXPECT_EQ(coordinator.line(AIService::siri), QStringLiteral("Apple Intelligence is on."));
}

TEST_F(UsageCoordinatorTest, StatusWordsDotsAndPredicates)
{
    using Status = UsageReading::Status;
    struct Case {
        std::optional<Status> status;
        bool flowerDot;
        QString word;
        Dot dot;
        bool trouble;
    };
    // A note, when there is one, takes the place of the stock word. The last field of a status
    // turns the dot into the maintenance one, even for a degraded service. Switching the flower's
    // dot off hides the dot alone: the case that is down with the dot off still counts as trouble.
    const Case cases[] = {
        {std::nullopt, true, "Status unknown", Dot::none, false},
        {Status{ServiceStatus::up, std::nullopt, false}, true, "Working", Dot::none, false},
        {Status{ServiceStatus::degraded, std::nullopt, false}, true, "Slow replies", Dot::minor, true},
        {Status{ServiceStatus::degraded, "Elevated errors on Opus", false}, true, "Elevated errors on Opus",
         Dot::minor, true},
        {Status{ServiceStatus::down, std::nullopt, false}, true, "Offline", Dot::major, true},
        {Status{ServiceStatus::down, "Login is failing", false}, true, "Login is failing", Dot::major, true},
        {Status{ServiceStatus::degraded, "Scheduled upkeep", true}, true, "Scheduled upkeep", Dot::maintenance, true},
        {Status{ServiceStatus::down, std::nullopt, true}, false, "Offline", Dot::none, true},
        {Status{ServiceStatus::unknown, std::nullopt, false}, true, "Status unknown", Dot::none, false},
    };
    for (const Case& c : cases) {
        setMeter(true, [&](Settings& s) {
            // Takes the flower as it stands and changes its dot only, then stores it under the
            // service's raw name.
            UsageFlower flower = s.usageFlower(AIService::chatgpt);
            flower.dot = c.flowerDot;
            s.usageFlowers[QStringLiteral("chatgpt")] = flower;
        });
        // Without an entry the reader answers with a default Status, and the first case expects
        // that to read just like an unknown one.
        std::map<AIService, Status> statuses;
        if (c.status)
            statuses[AIService::chatgpt] = *c.status;
        pollWith({}, statuses);
        EXPECT_EQ(coordinator.statusWord(AIService::chatgpt), c.word);
        EXPECT_EQ(coordinator.dot(AIService::chatgpt), c.dot) << c.word.toStdString();
        EXPECT_EQ(coordinator.trouble(AIService::chatgpt), c.trouble) << c.word.toStdString();
    }
}

TEST_F(UsageCoordinatorTest, WhatCountsAsSetUpOrWantingASignIn)
{
    onDeviceModel.available = false;
    // The two ways of having no numbers are told apart: Claude is known to lack a sign-in, while
    // ChatGPT's reading merely failed.
    pollWith({{AIService::claude, Reading::notSignedIn()}, {AIService::chatgpt, Reading::failed()}});
    // The columns are the service, whether it is set up, and whether it wants a sign-in. A failed
    // reading gives neither, so ChatGPT is false in both. Gemini and Copilot need no reading to
    // count as set up, and Siri is not set up while the on-device model is unavailable.
    const std::tuple<AIService, bool, bool> before[] = {
        {AIService::claude, false, true},  {AIService::chatgpt, false, false}, {AIService::gemini, true, false},
        {AIService::copilot, true, false}, {AIService::siri, false, false},
    };
    for (const auto& [service, setUp, signIn] : before) {
        EXPECT_EQ(coordinator.isSetUp(service), setUp) << rawValue(service).toStdString();
        EXPECT_EQ(coordinator.needsSignIn(service), signIn) << rawValue(service).toStdString();
    }
    onDeviceModel.available = true;
    // ChatGPT has no entry this time, so it is checked with no reading at all rather than a failed
    // one.
    pollWith({{AIService::claude, Reading::of({{Span::week, 5}})}});
    EXPECT_TRUE(coordinator.isSetUp(AIService::claude));
    EXPECT_FALSE(coordinator.needsSignIn(AIService::claude));
    EXPECT_FALSE(coordinator.isSetUp(AIService::chatgpt));
    EXPECT_TRUE(coordinator.isSetUp(AIService::siri));
}

TEST_F(UsageCoordinatorTest, WindowsComeSessionFirstKeepingTheOrderOfOneSpan)
{
    // Only the span decides the order. In the last case the sessions at 3 and 2 stay in that order
    // and both move ahead of the week, so the percentages are not sorted.
    const std::pair<std::vector<UsageWindow>, std::vector<UsageWindow>> cases[] = {
        {{{Span::week, 1}, {Span::session, 2}}, {{Span::session, 2}, {Span::week, 1}}},
        {{{Span::week, 1}, {Span::week, 2}}, {{Span::week, 1}, {Span::week, 2}}},
        {{{Span::session, 3}, {Span::week, 1}, {Span::session, 2}}, {{Span::session, 3}, {Span::session, 2}, {Span::week, 1}}},
    };
    for (const auto& [read, shown] : cases) {
        pollWith({{AIService::claude, Reading::of(read)}});
        EXPECT_EQ(coordinator.windows(AIService::claude), shown);
    }
    // A failure replaces the windows of the last case; old numbers are not kept in their place.
    pollWith({{AIService::claude, Reading::failed()}});
    EXPECT_TRUE(coordinator.windows(AIService::claude).empty());
}

TEST_F(UsageCoordinatorTest, TrayFlowersShowWhenTheirServiceIsSetUp)
{
    // Claude is the main service and Gemini's own flower is switched on. The other flowers keep
    // their settings, so Copilot's stays off.
    setMeter(true, [](Settings& s) {
        s.usageMainService = AIService::claude;
        UsageFlower gemini = s.usageFlower(AIService::gemini);
        gemini.on = true;
        s.usageFlowers[QStringLiteral("gemini")] = gemini;
    });
    pollWith({{AIService::claude, Reading::of({{Span::session, 42}, {Span::week, 90}})},
              {AIService::chatgpt, Reading::failed()}},
             {{AIService::claude, {ServiceStatus::down, std::nullopt, false}}});

    const auto main = coordinator.mainFlowerImage(Bloom{FlowerKind::rose, FlowerTint::pink});
    ASSERT_TRUE(main.has_value());
    // 36 pixels at a ratio of 2 make an image 18 points wide and high.
    EXPECT_EQ(main->image.size(), QSize(36, 36));
    EXPECT_EQ(main->image.devicePixelRatio(), 2);
    // Asks only that a fair amount is drawn, so small changes to the drawing do not break the
    // test.
    EXPECT_GT(ViewRender::coveredPixels(main->image, 40), 100);
    // The description quotes the session window at 42, not the fuller week at 90.
    EXPECT_EQ(main->description, QStringLiteral("Orvalin. Claude. 42% used"));
    ViewRender::savePng(main->image, QStringLiteral("usage-main-flower-claude-90-down"));

    // The main service has no flower of its own; a failed reading none either.
    EXPECT_FALSE(coordinator.menuBarImage(AIService::claude).has_value());
    EXPECT_FALSE(coordinator.menuBarImage(AIService::chatgpt).has_value());
    // Status-only services count as set up and show their flower at 0%;
    // Copilot's flower is off unless the user turns it on.
    const auto gemini = coordinator.menuBarImage(AIService::gemini);
    ASSERT_TRUE(gemini.has_value());
    EXPECT_EQ(gemini->description, QStringLiteral("Gemini. Gemini reports status only."));
    ViewRender::savePng(gemini->image, QStringLiteral("usage-menu-bar-gemini"));
    EXPECT_FALSE(coordinator.menuBarImage(AIService::copilot).has_value());

    // A status-only service made the main one has no percentage to draw.
    setMeter(true, [](Settings& s) { s.usageMainService = AIService::gemini; });
    // There is no poll after the change of main service, so the coordinator must go by the new
    // setting with the readings it already has.
    EXPECT_FALSE(coordinator.mainFlowerImage(Bloom::default_).has_value());
    // Claude is no longer the main service, so the same reading now gives it a flower of its own.
    ASSERT_TRUE(coordinator.menuBarImage(AIService::claude).has_value());
}

TEST_F(UsageCoordinatorTest, TheStatusDotTakesTheStatussColour)
{
    const std::pair<ServiceStatus, QColor> cases[] = {
        {ServiceStatus::up, QColor(52, 199, 89)},
        {ServiceStatus::degraded, QColor(255, 149, 0)},
        {ServiceStatus::down, QColor(255, 59, 48)},
        {ServiceStatus::unknown, QColor(142, 142, 147)},
    };
    for (const auto& [status, colour] : cases) {
        // Called on the class, since this dot depends on the status alone and on no reading or
        // setting.
        const QImage image = UsageCoordinator::dot(status);
        EXPECT_EQ(image.size(), QSize(20, 20));
        // The middle pixel lies well inside the dot, away from its smoothed edge, so the colour
        // can be compared exactly.
        EXPECT_EQ(image.pixelColor(10, 10), colour);
        // Inset by a point on every side.
        EXPECT_EQ(image.pixelColor(10, 0).alpha(), 0);
        EXPECT_EQ(image.pixelColor(0, 10).alpha(), 0);
    }
}

TEST_F(UsageCoordinatorTest, TheSharedRecordCarriesThisComputersReadingUnderOneId)
{
    // A stored value that does not parse as an id must be replaced by a fresh one, not passed on
    // as a null id.
    defaults.setValue(UsageCoordinator::recordIDKey, QStringLiteral("not a uuid"));
    const QUuid id = coordinator.recordID();
    EXPECT_FALSE(id.isNull());
    // The fresh id is written back, so the settings and later calls agree on it.
    EXPECT_EQ(QUuid(defaults.value(UsageCoordinator::recordIDKey).toString()), id);
    EXPECT_EQ(coordinator.recordID(), id);

    const std::vector<UsageWindow> claude{{Span::session, 42}};
    pollWith({{AIService::claude, Reading::of(claude)}, {AIService::chatgpt, Reading::notSignedIn()}});
    const auto record = coordinator.shared();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->id, id);
    EXPECT_EQ(record->computer, SharedUsage::Computer::linux_);
    EXPECT_EQ(record->claude, claude);
    EXPECT_TRUE(record->chatgpt.empty());
    // The manual clock stands still between the poll and this line, so the times can be equal to
    // the last digit.
    EXPECT_EQ(record->updatedAt, clock.now());

    // Neither service has a window left, so there is no record at all, rather than one with two
    // empty lists.
    pollWith({{AIService::claude, Reading::failed()}, {AIService::chatgpt, Reading::notSignedIn()}});
    EXPECT_EQ(coordinator.shared(), std::nullopt);
}

TEST_F(UsageCoordinatorTest, PollsAtStartAndEveryFiveMinutesUntilStartedAgainStoppedOrGone)
{
    // A poll asks for Claude's status once, so counting that question counts polls.
    auto polls = [&] { return reader.calls.count(QStringLiteral("status claude")); };
    // Held by pointer so that the test can destroy it midway. The fixture's own coordinator uses
    // the same reader but is never started here, so it adds nothing to the count.
    auto coordinator2 = std::make_unique<UsageCoordinator>(repository, reader, onDeviceModel, scheduler, defaults,
                                                           false, clock);
    coordinator2->start();
    EXPECT_EQ(polls(), 1);
    // One second short of the five minutes, so the next second must bring exactly one poll.
    scheduler.advance(299s);
    EXPECT_EQ(polls(), 1);
    scheduler.advance(1s);
    EXPECT_EQ(polls(), 2);
    // Ten minutes are two full periods, which takes the count from 2 to 4.
    scheduler.advance(600s);
    EXPECT_EQ(polls(), 4);

    // A second start polls at once and replaces the timer, not adds one.
    scheduler.advance(100s);
    // The old timer is 100 seconds into its period and would fire 200 seconds from now. The count
    // standing still for the next 299 seconds shows that it is gone.
    coordinator2->start();
    EXPECT_EQ(polls(), 5);
    scheduler.advance(299s);
    EXPECT_EQ(polls(), 5);
    scheduler.advance(1s);
    EXPECT_EQ(polls(), 6);

    coordinator2->stop();
    // Time enough for three polls, had the timer survived the stop.
    scheduler.advance(900s);
    EXPECT_EQ(polls(), 6);
    coordinator2->start();
    EXPECT_EQ(polls(), 7);

    coordinator2.reset();
    // A timer left behind would call into the destroyed coordinator here, so destruction has to
    // cancel it as stop does.
    scheduler.advance(900s);
    EXPECT_EQ(polls(), 7);
}

TEST_F(UsageCoordinatorTest, ASandboxedAppReadsNoUsage)
{
    // Takes the same parts as the fixture's coordinator and differs only in the sandbox argument,
    // which is true here.
    UsageCoordinator sandboxed(repository, reader, onDeviceModel, scheduler, defaults, true, clock);
    // A reading is on offer and the meter is on, so only the sandbox can keep it from being read.
    reader.readings = {{AIService::claude, Reading::of({{Span::session, 42}})}};
    sandboxed.poll();
    EXPECT_FALSE(reader.calls.contains(QStringLiteral("usage claude")));
    EXPECT_EQ(sandboxed.line(AIService::claude), QString());
    EXPECT_FALSE(sandboxed.mainFlowerImage(Bloom::default_).has_value());
    EXPECT_EQ(sandboxed.shared(), std::nullopt);
}

} // namespace
