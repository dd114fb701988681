/*
 * Exercises the walkthrough's model without any view: which pages it lists, how advancing moves
 * through them, and what it reports at the end. The tables of cases build a fresh model per row,
 * set its flags, and compare the outcome. Callbacks are recorded in firing order, because the
 * answer has to arrive before the finish. The last test installs a translator to show that certain
 * texts stay as they were first read.
 */
#include "OrvalinUI/OnboardingView/OnboardingModel.h"
#include "OrvalinUI/OnboardingView/SandboxedUsage.h"
#include "tests/Support/QStringPrinter.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using Step = OnboardingModel::Step;

// Every text comes back marked, whatever its context.
class MarkingTranslator final : public QTranslator {
public:
    // A translator with no file loaded counts as empty by default, and installTranslator reports
    // failure for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("<<") + QString::fromUtf8(source) + QStringLiteral(">>");
    }
};

// Records the callbacks in the order they fire.
struct Recorded {
    // The callbacks hold the address of this object, so it has to stay where it is and exist
    // whenever the model calls out. Any callbacks set on the model earlier are replaced.
    explicit Recorded(OnboardingModel& model)
    {
        model.onFinish = [this] { calls.push_back(QStringLiteral("finish")); };
        model.onHeard = [this](const QString& id) { calls.push_back(QStringLiteral("heard ") + id); };
    }
    QStringList calls;
};

TEST(OnboardingModelTest, PagesFollowWhoIsShownTheWalkthrough)
{
    // The order matters as well as the content, since steps() is compared as a whole list.
    const std::vector<Step> all{Step::what, Step::permission, Step::tryIt, Step::makeItYours, Step::widgets, Step::lock};
    std::vector<Step> withHeard = all;
    // The question comes last, after the lock page, which therefore stops being the final page
    // when it is asked.
    withHeard.push_back(Step::heard);
    struct Case {
        bool onlyNew;
        bool asksHowHeard;
        std::vector<Step> expected;
    };
    const Case cases[] = {
        {false, false, all},
        {false, true, withHeard},
        {true, false, {Step::lock}},
        // A returning user is never asked how they heard.
        {true, true, {Step::lock}},
    };
    for (const Case& c : cases) {
        OnboardingModel model(false, Step::what);
        model.setOnlyNewScreens(c.onlyNew);
        model.setAsksHowHeard(c.asksHowHeard);
        EXPECT_EQ(model.steps(), c.expected) << c.onlyNew << c.asksHowHeard;
    }
}

TEST(OnboardingModelTest, OnlyTheLastListedPageIsLast)
{
    struct Case {
        bool onlyNew;
        bool asksHowHeard;
        Step step;
        bool last;
    };
    const Case cases[] = {
        {false, false, Step::lock, true},
        {false, true, Step::lock, false},
        {false, true, Step::heard, true},
        {true, false, Step::lock, true},
        {true, false, Step::what, false},
        // Not in the list at all.
        {false, false, Step::heard, false},
    };
    // The step is given to the constructor and the flags are set afterwards, so isLast() has to
    // judge by the list as it is now. That is why the same lock page is last without the question
    // and not last with it.
    for (const Case& c : cases) {
        OnboardingModel model(false, c.step);
        model.setOnlyNewScreens(c.onlyNew);
        model.setAsksHowHeard(c.asksHowHeard);
        EXPECT_EQ(model.isLast(), c.last) << int(c.step) << c.onlyNew << c.asksHowHeard;
    }
}

TEST(OnboardingModelTest, ContinuingWalksEveryPageInOrderThenFinishes)
{
    OnboardingModel model(false, Step::what);
    model.setAsksHowHeard(true);
    Recorded recorded(model);
    std::vector<Step> visited{model.step()};
    // Seven pages take six presses: the starting page is recorded before the loop and each press
    // adds one more.
    for (int press = 0; press < 6; ++press) {
        model.advance();
        visited.push_back(model.step());
    }
    EXPECT_EQ(visited, model.steps());
    // Moving between pages reports nothing; the callbacks wait for the press on the last page.
    EXPECT_TRUE(recorded.calls.isEmpty());

    model.setHeard(QStringLiteral("friend"));
    model.advance();
    EXPECT_EQ(recorded.calls, QStringList({QStringLiteral("heard friend"), QStringLiteral("finish")}));
    // Finishing leaves the model on its last page; leaving the walkthrough is up to whoever
    // receives the callback.
    EXPECT_EQ(model.step(), Step::heard);
}

TEST(OnboardingModelTest, FinishingReportsAnAnswerOnlyWhenOneWasPicked)
{
    struct Case {
        bool onlyNew;
        bool asksHowHeard;
        Step step;
        std::optional<QString> heard;
        QStringList expected;
    };
    const Case cases[] = {
        {false, true, Step::heard, std::nullopt, {QStringLiteral("finish")}},
        {true, false, Step::lock, std::nullopt, {QStringLiteral("finish")}},
        // The how-heard page while it is not asked: the walkthrough just ends.
        {false, false, Step::heard, std::nullopt, {QStringLiteral("finish")}},
        // An answer picked earlier is not reported from another page.
        {false, false, Step::lock, QStringLiteral("search"), {QStringLiteral("finish")}},
    };
    for (const Case& c : cases) {
        OnboardingModel model(false, c.step);
        model.setOnlyNewScreens(c.onlyNew);
        model.setAsksHowHeard(c.asksHowHeard);
        model.setHeard(c.heard);
        Recorded recorded(model);
        // Each row starts on a page with nothing after it, so a single press has to finish the
        // walkthrough and leave the step unchanged.
        model.advance();
        EXPECT_EQ(recorded.calls, c.expected) << int(c.step);
        EXPECT_EQ(model.step(), c.step);
    }
}

TEST(OnboardingModelTest, StepsComeOnlyFromTheirRawValues)
{
    // The raw values run from 0 to 6 without a gap and convert back to the same number. ASSERT
    // stops the test before an empty optional is dereferenced.
    for (int raw = 0; raw <= 6; ++raw) {
        const std::optional<Step> step = OnboardingModel::stepFromRaw(raw);
        ASSERT_TRUE(step) << raw;
        EXPECT_EQ(int(*step), raw);
    }
    // One below the range, one above it and one far outside: each gives no step rather than the
    // nearest one.
    for (int raw : {-1, 7, 100})
        EXPECT_FALSE(OnboardingModel::stepFromRaw(raw)) << raw;
}

TEST(OnboardingModelTest, StartsFromTheGivenPageWithTheInitialValues)
{
    OnboardingModel model(true, Step::permission);
    EXPECT_EQ(model.step(), Step::permission);
    EXPECT_TRUE(model.isAccessibilityTrusted());
    EXPECT_EQ(model.permissionCopy(), PermissionCopy::accessibility());
    EXPECT_EQ(model.bloom(), Bloom::default_);
    EXPECT_FALSE(model.tried());
    EXPECT_FALSE(model.lockWanted());
    // A name is present from the start, although none was set here.
    EXPECT_TRUE(model.biometryName());
    bool passed = false;
    // With no handler installed, the owner check answers at once and with success. Because passed
    // starts as false, the expectation also fails if the callback is never called.
    model.onTryLock([&passed](bool result) { passed = result; });
    EXPECT_TRUE(passed);
}

TEST(OnboardingModelTest, EveryWriteAnnouncesItself)
{
    OnboardingModel model(false, Step::what);
    int before = 0, after = 0;
    QObject::connect(&model, &ObservableModel::objectWillChange, [&before] { ++before; });
    QObject::connect(&model, &ObservableModel::changed, [&after] { ++after; });
    // The wish is already false, so this writes an unchanged value and still has to announce
    // itself. Together with the step change that makes two signals of each kind.
    model.setLockWanted(false);
    model.setStep(Step::lock);
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 2);
}

TEST(OnboardingModelTest, TheTextsKeepTheLanguageTheyWereFirstReadIn)
{
    // These reads come before the translator is installed, so the texts are fixed in the source
    // language by then.
    const QString title = SandboxedUsage::title();
    const QString services = SandboxedUsage::servicesStep();
    const QString flower = SandboxedUsage::flowerStep();
    const PermissionCopy copy = PermissionCopy::accessibility();

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // Proves that the translator is active for this very text; without it, the unchanged results
    // below could simply mean that nothing was being translated.
    EXPECT_EQ(QCoreApplication::translate("SandboxedUsage", "Two ways to use Orvalin"),
              QStringLiteral("<<Two ways to use Orvalin>>"));
    EXPECT_EQ(SandboxedUsage::title(), title);
    EXPECT_EQ(SandboxedUsage::servicesStep(), services);
    EXPECT_EQ(SandboxedUsage::flowerStep(), flower);
    EXPECT_EQ(PermissionCopy::accessibility(), copy);
    // Taken out again before the local translator is destroyed, so that tests run later in the
    // same process see plain texts.
    QCoreApplication::removeTranslator(&marking);
    EXPECT_EQ(title, QStringLiteral("Two ways to use Orvalin"));
}

} // namespace
