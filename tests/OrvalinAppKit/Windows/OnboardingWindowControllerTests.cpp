/*
 * Drives the onboarding window through its model and checks which pages appear, what is written to
 * the settings and when the accessibility grant is looked for. show() chooses the pages from the
 * stored version and completion flag; finishing the last page or closing the window then records
 * completion and calls onFinished. The trust, owner check and scheduler are fakes, so a test
 * decides when a grant or an answer arrives and moves time by hand. Results are read through a new
 * repository over the same store, which proves they were saved and not just held in memory.
 */
#include "OrvalinAppKit/Windows/OnboardingWindowController.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/JsonValue.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinUI/OnboardingView/BigCapsuleButton.h"
#include "OrvalinUI/OnboardingView/LockPage.h"
#include "OrvalinUI/OnboardingView/LockSwitch.h"
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/OnboardingView/OnboardingView.h"
#include "Platform/AccessibilityTrust.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "Platform/Fakes/FakeSecureInput.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <QCoreApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Step = OnboardingModel::Step;

// A trust the test grants; it counts how often it was asked whether it holds.
class CountingTrust final : public AccessibilityTrust {
public:
    // A test flips this to grant or withdraw access; nothing in the class changes it.
    bool trusted = false;
    int asked = 0;
    int requests = 0;
    int settingsOpened = 0;

    bool isTrusted() override
    {
        // Counted so that a test can tell how often the controller polls, and that it has stopped.
        ++asked;
        return trusted;
    }
    bool requestTrust() override
    {
        // Counts the request but grants nothing: the result is whatever the test has set, like a
        // user who has not answered yet.
        ++requests;
        return trusted;
    }
    void openSettings() override { ++settingsOpened; }
    bool isAsking() override { return asking; }
    bool asksAtEveryStart() override { return everyStart; }

    bool asking = false;
    bool everyStart = false;
};

class OnboardingWindowControllerTest : public ::testing::Test {
protected:
    // The callbacks are set before any test calls show(). sendHowHeard collects the request in
    // sent, so the answer to the last question never reaches the network.
    OnboardingWindowControllerTest()
    {
        controller.onFinished = [this] { ++finished; };
        controller.onBloomChanged = [this] { ++bloomChanges; };
        controller.sendHowHeard = [this](const HttpRequest& request) { sent.push_back(request); };
    }

    void storeSettings(const std::function<void(Settings&)>& change)
    {
        // Starts from the current settings so that fields the test does not touch keep their
        // values. update() returns an error or nothing, and nothing means the write succeeded.
        Settings settings = repository.settings();
        change(settings);
        ASSERT_EQ(repository.update(settings), std::nullopt);
    }

    // What a later launch reads back from the store.
    Settings stored() const { return VanelRepository(store.store).settings(); }

    OnboardingModel& model() { return controller.model(); }
    void closeWindow() { controller.window()->close(); }

    TemporaryStore store;
    VanelRepository repository{store.store};
    CountingTrust trust;
    FakeSecureInput secureInput;
    // True here means a build outside the sandbox, where trust has to be granted; the last test
    // passes false for the sandboxed one.
    PermissionsManager permissions{true, trust, secureInput};
    FakeOwnerCheck ownerCheck;
    ManualScheduler scheduler;
    QNetworkAccessManager network;
    // Takes the repository, permissions, owner check, scheduler and network by the time it is
    // built, so it must stay declared after all of them.
    OnboardingWindowController controller{repository, permissions, {ownerCheck, scheduler, network}};
    int finished = 0;
    int bloomChanges = 0;
    std::vector<HttpRequest> sent;
};

TEST_F(OnboardingWindowControllerTest, AFirstRunAsksHowTheUserHeardAndRecordsCompletion)
{
    controller.show(false);
    ASSERT_TRUE(controller.window());
    EXPECT_TRUE(controller.window()->isVisible());
    EXPECT_EQ(controller.window()->windowTitle(), QStringLiteral("Welcome to Orvalin"));
    EXPECT_EQ(model().steps().size(), 7u);
    EXPECT_EQ(model().steps().back(), Step::heard);
    EXPECT_EQ(model().step(), Step::what);

    // Jumps to the last page, because advance() finishes the walkthrough only from there. The
    // choice has to be set before advancing, as that is the step that sends it.
    model().setStep(Step::heard);
    model().setHeard(QStringLiteral("friend"));
    model().advance();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_TRUE(sent[0].url.path().endsWith(QStringLiteral("/api/heard")));
    const auto body = JsonValue::parse(sent[0].body);
    ASSERT_TRUE(body);
    // Both members are checked first, since the lines below dereference them.
    ASSERT_TRUE(body->member(u"choice") && body->member(u"platform"));
    EXPECT_EQ(body->member(u"choice")->toString(), QStringLiteral("friend"));
    EXPECT_EQ(body->member(u"platform")->toString(), QStringLiteral("linux"));

    // One advance() from the last page does it all: the window hides, onFinished runs once, and
    // completion is stored with version 4.
    EXPECT_FALSE(controller.window()->isVisible());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(stored().hasCompletedOnboarding);
    EXPECT_EQ(stored().walkthroughVersion, 4);
}

TEST_F(OnboardingWindowControllerTest, WhoIsShownWhichPages)
{
    struct Case {
        qint64 version;
        bool completed;
        bool onlyNew;
        std::vector<Step> steps;
    };
    const std::vector<Step> six{Step::what, Step::permission, Step::tryIt, Step::makeItYours, Step::widgets, Step::lock};
    std::vector<Step> seven = six;
    seven.push_back(Step::heard);
    // Step::heard appears only for a version of 0 without completion. Version 2 without completion
    // gets six pages, so having seen any version is enough to leave the question out. With onlyNew
    // set, version 3 gets just the lock page that was added since.
    const Case cases[] = {
        {0, false, false, seven},
        {3, true, true, {Step::lock}},
        {4, true, false, six},
        // Completed once at some version: never asked again.
        {0, true, false, six},
        {2, false, false, six},
    };
    for (const Case& c : cases) {
        // Written before every show(), because the same controller serves all the cases and must
        // pick up the new settings each time.
        storeSettings([&c](Settings& s) {
            s.walkthroughVersion = c.version;
            s.hasCompletedOnboarding = c.completed;
        });
        controller.show(c.onlyNew);
        EXPECT_EQ(model().steps(), c.steps) << c.version << c.completed;
        EXPECT_EQ(model().step(), c.steps.front());
    }
}

TEST_F(OnboardingWindowControllerTest, AReturningUserAtVersionThreeSeesOnlyTheLockPage)
{
    storeSettings([](Settings& s) {
        s.walkthroughVersion = 3;
        s.hasCompletedOnboarding = true;
    });
    controller.show(true);
    ASSERT_TRUE(controller.view());
    EXPECT_EQ(model().step(), Step::lock);
    // With a single page, the first page is also the last, so the main button finishes at once
    // instead of moving on.
    EXPECT_TRUE(model().isLast());
    controller.view()->mainButton().click();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(stored().walkthroughVersion, 4);
    EXPECT_TRUE(sent.empty());
}

TEST_F(OnboardingWindowControllerTest, ClosingOnTheFirstPageStillCompletes)
{
    controller.show(false);
    // Closing counts as finishing, whatever page is open, so the walkthrough is not forced on the
    // user again.
    closeWindow();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(stored().hasCompletedOnboarding);
    EXPECT_EQ(stored().walkthroughVersion, 4);
}

TEST_F(OnboardingWindowControllerTest, ALockWishIsStoredOnlyWhenThisShowingRecordsCompletion)
{
    // First run: the wish, made after the owner passed, turns the lock on.
    controller.show(false);
    model().setStep(Step::lock);
    // page() is the widget of the current step, so the cast succeeds only after the step has been
    // set to lock.
    auto* page = qobject_cast<LockPage*>(controller.view()->page());
    ASSERT_TRUE(page);
    // The click only starts the owner check. The wish stays off while the answer is pending and
    // turns on when the check passes.
    page->lockSwitch().click();
    EXPECT_EQ(ownerCheck.reasons, QStringList{QStringLiteral("turn on Lock")});
    EXPECT_FALSE(model().lockWanted());
    ASSERT_TRUE(ownerCheck.finish(OwnerCheck::Outcome::passed));
    EXPECT_TRUE(model().lockWanted());
    closeWindow();
    EXPECT_TRUE(stored().requireBiometricsForSettings);

    // Opened again after completion: nothing is written, whatever is wished.
    storeSettings([](Settings& s) { s.requireBiometricsForSettings = false; });
    // Completion was stored by the first close, so this showing records nothing and the wish set
    // below is dropped on closing.
    controller.show(false);
    model().setLockWanted(true);
    closeWindow();
    EXPECT_FALSE(stored().requireBiometricsForSettings);
}

TEST_F(OnboardingWindowControllerTest, ASwitchLeftOffNeverClearsAnEarlierLock)
{
    storeSettings([](Settings& s) { s.requireBiometricsForSettings = true; });
    controller.show(false);
    // The wish starts from the stored setting, so an earlier lock shows as on.
    EXPECT_TRUE(model().lockWanted());
    // Completion is recorded on closing, yet an off wish writes no false: the walkthrough can turn
    // the lock on but never off.
    model().setLockWanted(false);
    closeWindow();
    EXPECT_TRUE(stored().requireBiometricsForSettings);
    EXPECT_TRUE(stored().hasCompletedOnboarding);
}

TEST_F(OnboardingWindowControllerTest, AFailedOwnerCheckLeavesTheWishOff)
{
    for (const OwnerCheck::Outcome outcome :
         {OwnerCheck::Outcome::cancelled, OwnerCheck::Outcome::failed, OwnerCheck::Outcome::unavailable}) {
        controller.show(false);
        // Starts as true so that the test also fails if the callback is never called.
        bool answer = true;
        model().onTryLock([&answer](bool passed) { answer = passed; });
        ASSERT_TRUE(ownerCheck.finish(outcome));
        EXPECT_FALSE(answer);
    }
}

TEST_F(OnboardingWindowControllerTest, WithoutAnOwnerCheckTheNameIsAbsentAndTheWishMirrorsTheStore)
{
    ownerCheck.available = false;
    storeSettings([](Settings& s) { s.requireBiometricsForSettings = true; });
    controller.show(false);
    // No name means there is no check to offer, but the lock already in the store must still show
    // as wanted.
    EXPECT_FALSE(model().biometryName());
    EXPECT_TRUE(model().lockWanted());

    ownerCheck.available = true;
    ownerCheck.name = QStringLiteral("your fingerprint");
    // Shown again so that the model takes up the check that has just become available, along with
    // its name.
    controller.show(false);
    EXPECT_EQ(model().biometryName(), QStringLiteral("your fingerprint"));
}

TEST_F(OnboardingWindowControllerTest, TheGrantIsCheckedOnceASecondUntilItArrives)
{
    controller.show(false);
    EXPECT_FALSE(model().isAccessibilityTrusted());
    EXPECT_TRUE(controller.isCheckingForGrant()) << "a desktop may ask by itself, as the walkthrough opens";
    // Each press asks for trust and opens the settings, hence two of each, while the check started
    // by show() simply goes on.
    model().onGrant();
    model().onGrant();
    EXPECT_EQ(trust.requests, 2);
    EXPECT_EQ(trust.settingsOpened, 2);
    EXPECT_TRUE(controller.isCheckingForGrant());

    // Two presses still make one check a second.
    trust.asked = 0;
    // Three seconds give three checks. A second timer started by the second press would give more.
    scheduler.advance(std::chrono::milliseconds(3000));
    EXPECT_EQ(trust.asked, 3);
    EXPECT_FALSE(model().isAccessibilityTrusted());

    trust.trusted = true;
    // The last check ran at 3,000 ms, so the next is due at 4,000. At 3,999 the grant is still
    // unseen, and one more millisecond finds it and ends the checking.
    scheduler.advance(std::chrono::milliseconds(999));
    EXPECT_FALSE(model().isAccessibilityTrusted());
    scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(model().isAccessibilityTrusted());
    EXPECT_FALSE(controller.isCheckingForGrant());
    trust.asked = 0;
    scheduler.advance(std::chrono::milliseconds(5000));
    EXPECT_EQ(trust.asked, 0);
}

// A desktop that asks the user itself (the remote desktop portal) may ask as
// the walkthrough opens: the page says so in place of a button that could do
// nothing, and follows the answer without a press.
TEST_F(OnboardingWindowControllerTest, ThePermissionPageFollowsTheDesktopsOwnQuestion)
{
    // Set before show(), so that the page finds the desktop's question already open.
    trust.asking = true;
    trust.everyStart = true;
    controller.show(false);
    model().setStep(Step::permission);
    EXPECT_TRUE(model().desktopAsking());
    EXPECT_TRUE(model().asksAtEveryStart());
    // A page's widgets show once the event loop turns.
    const auto buttonTexts = [this] {
        QCoreApplication::processEvents();
        QStringList texts;
        // The main capsule button is a QPushButton too, so it is left out to leave only the page's
        // own buttons. isVisibleTo() asks whether a button would show within the view, whatever
        // the state of the window around it.
        for (const QPushButton* button : controller.view()->findChildren<QPushButton*>())
            if (button->isVisibleTo(controller.view()) && !qobject_cast<const BigCapsuleButton*>(button))
                texts << button->text();
        return texts;
    };
    const auto labelTexts = [this] {
        QCoreApplication::processEvents();
        QStringList texts;
        for (const QLabel* label : controller.view()->findChildren<QLabel*>())
            if (label->isVisibleTo(controller.view()))
                texts << label->text();
        return texts;
    };
    EXPECT_TRUE(buttonTexts().isEmpty());
    EXPECT_TRUE(labelTexts().contains(QStringLiteral("Your desktop is asking now: answer its question to let Orvalin type.")));
    EXPECT_TRUE(labelTexts().contains(
        QStringLiteral("Your desktop asks again at every start of Orvalin: it cannot keep your answer.")));

    // The desktop's question is answered with yes. The next one-second check has to notice it,
    // since no button is pressed.
    trust.asking = false;
    trust.trusted = true;
    scheduler.advance(std::chrono::milliseconds(1000));
    EXPECT_TRUE(model().isAccessibilityTrusted());
    EXPECT_FALSE(model().desktopAsking());
    EXPECT_TRUE(labelTexts().contains(QStringLiteral("You are all set")));
    EXPECT_FALSE(labelTexts().contains(QStringLiteral("Accessibility access needed")));

    // Said no: the button asks again.
    trust.trusted = false;
    // Showing again starts from the withdrawn trust. With asking now false, the page offers its
    // button in place of the notice.
    controller.show(false);
    model().setStep(Step::permission);
    EXPECT_EQ(buttonTexts(), QStringList{QStringLiteral("Open Privacy Settings")});
}

TEST_F(OnboardingWindowControllerTest, ClosingTheWindowStopsTheGrantCheck)
{
    controller.show(false);
    model().onGrant();
    // Closed without a grant, so the check has to end with the window and not go on in the
    // background.
    closeWindow();
    EXPECT_FALSE(controller.isCheckingForGrant());
    trust.asked = 0;
    scheduler.advance(std::chrono::milliseconds(5000));
    EXPECT_EQ(trust.asked, 0);
}

TEST_F(OnboardingWindowControllerTest, APickedFlowerIsStoredAtOnceEvenWithoutDone)
{
    controller.show(false);
    const Bloom picked{FlowerKind::tulip, FlowerTint::green};
    model().setBloom(picked);
    // The callback tells the controller of the pick. It is stored and announced once, while
    // completion stays unset because the window is still open.
    model().onPickBloom(picked);
    EXPECT_EQ(stored().bloom, picked);
    EXPECT_EQ(bloomChanges, 1);
    EXPECT_FALSE(stored().hasCompletedOnboarding);
}

TEST_F(OnboardingWindowControllerTest, ShowingAgainResetsThePagesInTheSameWindow)
{
    controller.show(false);
    QWidget* first = controller.window();
    // Leaves traces of an earlier visit (a later page, a tried sample and an answer) that the next
    // show() has to clear.
    model().setStep(Step::widgets);
    model().setTried(WalkthroughSample::picks().front());
    model().setHeard(QStringLiteral("other"));
    controller.show(false);
    EXPECT_EQ(controller.window(), first);
    EXPECT_EQ(model().step(), Step::what);
    EXPECT_FALSE(model().tried());
    EXPECT_FALSE(model().heard());
    // The model holds only vanels outside a group, and their number must match what vanelsIn()
    // gives for the default board.
    for (const Vanel& vanel : model().vanels())
        EXPECT_FALSE(vanel.groupID);
    EXPECT_EQ(model().vanels().size(), repository.vanelsIn(repository.defaultBoard().id).size());
}

TEST_F(OnboardingWindowControllerTest, TheSandboxedBuildIsTrustedFromTheStart)
{
    PermissionsManager sandboxed(false, trust, secureInput);
    // The fake trust is still false here, so the model's trusted state comes from the sandbox
    // alone. This controller is never shown, so the state has to be right from construction.
    OnboardingWindowController other(repository, sandboxed, {ownerCheck, scheduler, network});
    EXPECT_TRUE(other.model().isSandboxed());
    EXPECT_TRUE(other.model().isAccessibilityTrusted());
    EXPECT_FALSE(model().isSandboxed());
}

} // namespace
