/*
 * Checks how the service turns the app in front into a target, and how it later judges that target
 * against whatever is in front by then. The front-app fake supplies the current app and the
 * activator fake records requests to bring a window back. Targets are matched by process and
 * window, and a window of 0 means that it is not known. The table-driven tests change the fake
 * between cases and keep the same service, so its answers must follow the current state.
 */
#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "Platform/Fakes/FakeAppActivator.h"
#include "Platform/Fakes/FakeFrontApp.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so both fakes must stay above the service that is
// constructed from them.
class ActiveApplicationServiceTest : public ::testing::Test {
protected:
    FakeFrontApp frontApp;
    FakeAppActivator activator;
    ActiveApplicationService service{frontApp, activator};
};

TEST_F(ActiveApplicationServiceTest, NamesTheFrontAppUnlessItIsThisOne)
{
    // The real process id of the running test, needed by the last case: its window carries a
    // different name from the app's own, so only the process id can show that it belongs to this
    // app.
    const auto ownPid = static_cast<qint32>(QCoreApplication::applicationPid());
    struct Case {
        const char* name;
        std::optional<QString> ownID;
        std::optional<RunningApp> front;
        std::optional<TargetApp> expected;
    };
    // An app counts as this one by its identifier or by its process. With no own identifier to
    // compare, "Orvalin" with process 5 is reported like a foreign app. An app without identifiers
    // is still a usable target, known by process 7 and window 3.
    const Case cases[] = {
        {"nothing in front", QStringLiteral("Orvalin"), std::nullopt, std::nullopt},
        {"this app in front", QStringLiteral("Orvalin"), RunningApp{QStringLiteral("Orvalin"), QStringLiteral("Orvalin"), 5, 1}, std::nullopt},
        {"another app", QStringLiteral("Orvalin"), RunningApp{QStringLiteral("Editor"), QStringLiteral("Editor"), 6, 2},
         TargetApp{QStringLiteral("Editor"), QStringLiteral("Editor"), 6, 2}},
        {"an app without identifier", QStringLiteral("Orvalin"), RunningApp{std::nullopt, std::nullopt, 7, 3},
         TargetApp{std::nullopt, std::nullopt, 7, 3}},
        {"this app without its own identifier", std::nullopt, RunningApp{QStringLiteral("Orvalin"), std::nullopt, 5, 1},
         TargetApp{QStringLiteral("Orvalin"), std::nullopt, 5, 1}},
        {"a window of this process under another class", QStringLiteral("Orvalin"),
         RunningApp{QStringLiteral("orvalin-panel"), std::nullopt, ownPid, 8}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frontApp.ownID = c.ownID;
        frontApp.front = c.front;
        EXPECT_EQ(service.frontmost(), c.expected);
    }
}

TEST_F(ActiveApplicationServiceTest, ATargetIsInFrontOnlyWithItsProcessAndWindow)
{
    const TargetApp target{QStringLiteral("Editor"), QStringLiteral("Editor"), 6, 2};
    struct Case {
        const char* name;
        std::optional<RunningApp> front;
        TargetApp target;
        bool expected;
    };
    // The target is process 6, window 2. Process 9 with the same window fails, and so does window
    // 3 of process 6. With window 0 in the target the process alone decides, so window 3 is
    // accepted. The second field is empty in the front apps but set in the target, so it must not
    // affect the match.
    const Case cases[] = {
        {"same process and window", RunningApp{QStringLiteral("Editor"), {}, 6, 2}, target, true},
        {"relaunched: new process", RunningApp{QStringLiteral("Editor"), {}, 9, 2}, target, false},
        {"another window", RunningApp{QStringLiteral("Editor"), {}, 6, 3}, target, false},
        {"window not known", RunningApp{QStringLiteral("Editor"), {}, 6, 3}, TargetApp{{}, {}, 6, 0}, true},
        {"nothing in front", std::nullopt, target, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frontApp.front = c.front;
        EXPECT_EQ(service.isStillFrontmost(c.target), c.expected);
    }
}

TEST_F(ActiveApplicationServiceTest, ATargetAsksOnlyThroughADialogOfItsOwnWindow)
{
    const TargetApp target{QStringLiteral("Terminal"), QStringLiteral("Terminal"), 6, 2};
    // Builds a window of process 6, so the cases differ only in window and owner. A dialogOf of 0
    // means that the window is not a dialog.
    const auto window = [](quint64 id, quint64 dialogOf) {
        RunningApp app{QStringLiteral("Terminal"), {}, 6, id};
        app.dialogOf = dialogOf;
        return app;
    };
    struct Case {
        const char* name;
        std::optional<RunningApp> front;
        TargetApp target;
        bool expected;
    };
    // Window 5 counts because its owner, 2, is the target's window; with owner 3 it does not. An
    // unknown target window gives false here, although isStillFrontmost accepts one, because there
    // is no window to compare the owner with.
    const Case cases[] = {
        {"its dialog in front", window(5, 2), target, true},
        {"the target itself in front", window(2, 0), target, false},
        {"another window of the app", window(3, 0), target, false},
        {"a dialog of another window", window(5, 3), target, false},
        {"window not known", window(5, 2), TargetApp{{}, {}, 6, 0}, false},
        {"nothing in front", std::nullopt, target, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frontApp.front = c.front;
        EXPECT_EQ(service.showsDialogOver(c.target), c.expected);
    }
}

TEST_F(ActiveApplicationServiceTest, ReactivatesTheTargetsWindowAndReportsTheAnswer)
{
    const TargetApp target{QStringLiteral("Editor"), QStringLiteral("Editor"), 6, 2};
    EXPECT_TRUE(service.reactivate(target));
    activator.accepts = false;
    EXPECT_FALSE(service.reactivate(target));
    // The refused request is recorded too, so both calls must have reached the activator with
    // process 6 and window 2, and the second returned its refusal.
    EXPECT_EQ(activator.requests, (std::vector<FakeAppActivator::Request>{{6, 2}, {6, 2}}));
}

TEST(TargetAppTest, TargetsDifferingOnlyInTheirProcessAreNotEqual)
{
    const TargetApp a{QStringLiteral("Editor"), QStringLiteral("Editor"), 6, 0};
    TargetApp b = a;
    EXPECT_EQ(a, b);
    b.pid = 7;
    EXPECT_NE(a, b);
    // Missing identifiers compare equal to each other, so such targets are equal when process and
    // window agree.
    EXPECT_EQ((TargetApp{std::nullopt, std::nullopt, 6, 0}), (TargetApp{std::nullopt, std::nullopt, 6, 0}));
}

} // namespace
