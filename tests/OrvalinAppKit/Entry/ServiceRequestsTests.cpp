/*
 * Drives ServiceRequests through the two callbacks it places on an OrvalinService and checks that
 * a request gets one reply however it ends. A request passes the lock gate, opens the flower and
 * then waits for deliver(), a give-up, a newer request or the end of the object itself; a refused
 * check ends it earlier. Time comes from a manual scheduler and owner checks are finished by hand,
 * so the tests choose the order in which these meet.
 */
#include "OrvalinAppKit/Entry/ServiceRequests.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "tests/Support/ManualMonotonicClock.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/TemporaryStore.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using CheckOutcome = OwnerCheck::Outcome;

// Requests come straight through the service's callbacks, as its D-Bus
// method hands them over; each keeps every reply it gets.
struct ServiceRequestsTest : ::testing::Test {
    TemporaryStore t;
    VanelRepository repository{t.store};
    FakeOwnerCheck check;
    ManualMonotonicClock clock;
    LockGate gate{repository, check, clock};
    ManualScheduler scheduler;
    OrvalinService service;
    // Optional so that a test can end it while the service lives on; declared after the service,
    // gate and scheduler, it is also destroyed before them.
    std::optional<ServiceRequests> requests;
    QStringList opened;
    std::vector<int> picked;

    void SetUp() override
    {
        requests.emplace(service, gate, scheduler);
        requests->openFlower = [this](const QString& text) { opened.append(text); };
        requests->activateSlot = [this](int slot) { picked.push_back(slot); };
    }
    std::shared_ptr<std::vector<std::optional<QString>>> request(const QString& text)
    {
        auto replies = std::make_shared<std::vector<std::optional<QString>>>();
        // Collecting replies in a list makes a second reply visible, and shared ownership keeps
        // the list alive for the callback when a test drops the result.
        service.onOpen(text, [replies](std::optional<QString> answer) { replies->push_back(std::move(answer)); });
        return replies;
    }
    void lockTheRing()
    {
        // With these settings a request stops at the owner check, while with the fixture's
        // defaults it opens the flower within the call to onOpen.
        Settings settings = repository.settings();
        settings.requireBiometricsForSettings = true;
        settings.lockCoverage = {true, true, true};
        repository.update(settings);
    }
};

TEST_F(ServiceRequestsTest, TheRunsTextAnswersTheWaitingRequestOnce)
{
    const auto replies = request(QStringLiteral("selected"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("selected")});
    EXPECT_TRUE(requests->hasWaitingRequest());

    requests->deliver(QStringLiteral("rendered"));
    requests->deliver(QStringLiteral("again"));
    service.onGiveUp();

    EXPECT_EQ(*replies, (std::vector<std::optional<QString>>{QStringLiteral("rendered")}));
    EXPECT_FALSE(requests->hasWaitingRequest());
}

TEST_F(ServiceRequestsTest, EveryEndingIsToldOnceAndOnlyGivingUpClosesTheFlower)
{
    int ended = 0;
    int closed = 0;
    requests->onEnded = [&] { ++ended; };
    requests->closeFlower = [&] { ++closed; };

    const auto answered = request(QStringLiteral("one"));
    requests->deliver(QStringLiteral("rendered"));
    requests->deliver(std::nullopt);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(closed, 0);

    const auto replaced = request(QStringLiteral("two"));
    const auto abandoned = request(QStringLiteral("three"));
    // Request three pushed out request two, which is the second ending; three itself still waits.
    EXPECT_EQ(ended, 2);
    service.onGiveUp();
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(*abandoned, (std::vector<std::optional<QString>>{std::nullopt}));

    lockTheRing();
    const auto refused = request(QStringLiteral("four"));
    ASSERT_TRUE(check.finish(CheckOutcome::failed));
    EXPECT_EQ(ended, 4);
    EXPECT_EQ(closed, 1);
}

TEST_F(ServiceRequestsTest, ANewRequestEndsTheWaitingOneWithNoText)
{
    const auto first = request(QStringLiteral("one"));
    const auto second = request(QStringLiteral("two"));
    requests->deliver(QStringLiteral("for two"));

    EXPECT_EQ(*first, (std::vector<std::optional<QString>>{std::nullopt}));
    EXPECT_EQ(*second, (std::vector<std::optional<QString>>{QStringLiteral("for two")}));
}

TEST_F(ServiceRequestsTest, TheLockGuardsTheRequestAndARefusalEndsItAtOnce)
{
    lockTheRing();
    const auto refused = request(QStringLiteral("secret"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(check.reasons, QStringList{QStringLiteral("open your vanels")});
    ASSERT_TRUE(check.finish(CheckOutcome::cancelled));
    EXPECT_EQ(*refused, (std::vector<std::optional<QString>>{std::nullopt}));
    EXPECT_TRUE(opened.isEmpty());

    const auto passed = request(QStringLiteral("mine"));
    ASSERT_TRUE(check.finish(CheckOutcome::passed));
    EXPECT_EQ(opened, QStringList{QStringLiteral("mine")});
    // Passing the check opens the flower but is no answer: the request goes on waiting for its
    // text.
    EXPECT_TRUE(passed->empty());
}

TEST_F(ServiceRequestsTest, ACheckThatPassesAfterItsRequestEndedOpensNothing)
{
    lockTheRing();
    const auto first = request(QStringLiteral("late"));
    service.onGiveUp();
    // finish() still finds a check pending, so giving up does not withdraw it and its late pass
    // has to be ignored.
    ASSERT_TRUE(check.finish(CheckOutcome::passed));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(*first, (std::vector<std::optional<QString>>{std::nullopt}));
}

TEST_F(ServiceRequestsTest, AutopickActivatesItsSlotOnlyWhileItsRequestWaits)
{
    requests->autopickSlot = 2;
    request(QStringLiteral("a"));
    // The pick is due 1500 ms after the request, so one millisecond short of that nothing has
    // happened.
    scheduler.advance(1499ms);
    EXPECT_TRUE(picked.empty());
    scheduler.advance(1ms);
    EXPECT_EQ(picked, std::vector<int>{2});

    // The request ends before its autopick is due, and so does the pick.
    request(QStringLiteral("b"));
    requests->deliver(QStringLiteral("done"));
    scheduler.advance(2s);
    EXPECT_EQ(picked, std::vector<int>{2});

    // An earlier request's pick never lands on the next one.
    request(QStringLiteral("c"));
    scheduler.advance(1s);
    request(QStringLiteral("d"));
    scheduler.advance(1s);
    // At this point c is 2 s old and d 1 s: a surviving pick for c would have come at 1.5 s, and
    // the one for d is due half a second from now.
    EXPECT_EQ(picked, std::vector<int>{2});
    scheduler.advance(1s);
    EXPECT_EQ(picked, (std::vector<int>{2, 2}));
}

TEST_F(ServiceRequestsTest, AutopickIsADebuggingAidOnly)
{
    // Debug must be exactly 1 and the slot a whole signed number: +3 gives 3, while a letter or a
    // trailing space gives nothing. A negative slot passes through unchanged.
    const struct {
        std::optional<QByteArray> debug;
        std::optional<QByteArray> autopick;
        std::optional<int> slot;
    } cases[] = {
        {"1", "2", 2},
        {"1", "+3", 3},
        {"1", "-1", -1},
        {"1", "x2", std::nullopt},
        {"1", "2 ", std::nullopt},
        {"1", "", std::nullopt},
        {"1", std::nullopt, std::nullopt},
        {"0", "2", std::nullopt},
        {"true", "2", std::nullopt},
        {std::nullopt, "2", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ServiceRequests::autopickFrom(c.debug, c.autopick), c.slot)
            << c.debug.value_or("<unset>").constData() << ' ' << c.autopick.value_or("<unset>").constData();
    }
}

TEST_F(ServiceRequestsTest, EndingTheAppAnswersTheWaitingRequest)
{
    const auto replies = request(QStringLiteral("open"));
    // The destructor replies with no text and takes its callback off the service, which would
    // otherwise call into a destroyed object.
    requests.reset();
    EXPECT_EQ(*replies, (std::vector<std::optional<QString>>{std::nullopt}));
    EXPECT_FALSE(service.onOpen);
}

} // namespace
