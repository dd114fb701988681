/*
 * Checks how the walkthrough behaves: its footer and dots, the keys that move it on, the
 * permission page, the wash of colour and the flower of samples that can be tried. The state sits
 * in an OnboardingModel; the tests change the model or click in the view, then read back the
 * model, the labels or a few pixels. After a change the page is fetched from the view again,
 * because an earlier page pointer may no longer be the one shown. Tests that need real key presses
 * or clicks on the pages use a shown Walkthrough, while the others build a bare view, a single
 * widget or just a model.
 */
#include "OrvalinCore/Models/Reports/WalkthroughSample.h"
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/OnboardingView/BigCapsuleButton.h"
#include "OrvalinUI/OnboardingView/OnboardingStyle.h"
#include "OrvalinUI/OnboardingView/OnboardingView.h"
#include "OrvalinUI/OnboardingView/PermissionPage.h"
#include "OrvalinUI/OnboardingView/ProgressDots.h"
#include "OrvalinUI/OnboardingView/SandboxedUsage.h"
#include "OrvalinUI/OnboardingView/TryItPage.h"
#include "OrvalinUI/OnboardingView/WalkthroughFlower.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/RingPreview.h"
#include "tests/OrvalinUI/Ring/StoredVanel.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Step = OnboardingModel::Step;

// Lists the label texts under a root. Under a visible root, hidden labels are left out; if the
// root is not visible, as in a view that was never shown, all labels are listed, hidden ones too.
QStringList labelTexts(const QWidget& root)
{
    QStringList texts;
    for (const QLabel* label : root.findChildren<QLabel*>())
        if (label->isVisibleTo(&root) || !root.isVisible())
            texts << label->text();
    return texts;
}

// The view as a window shows it, laid out at its own size.
QImage renderOnboarding(OnboardingView& view)
{
    // The style and fonts must be in place before the size is worked out, or the picture would be
    // taken at the wrong size.
    view.ensurePolished();
    view.adjustSize();
    return ViewRender::widget(view, view.sizeHint());
}

// A shown view together with its model and a count of how often it finished. The finish callback
// holds a pointer to this object, so the object must stay where it was built.
struct Walkthrough {
    Walkthrough(Step step, bool asksHowHeard = true)
        : model(false, step)
    {
        // The members are built before this body runs, so the view already exists here and has to
        // follow the change made to its model.
        model.setAsksHowHeard(asksHowHeard);
        model.onFinish = [this] { ++finished; };
        // Being visible matters to labelTexts, which leaves out hidden labels only under a visible
        // root.
        view.show();
    }
    OnboardingModel model;
    int finished = 0;
    // Declared after the model because it is built on it; members are destroyed in reverse order,
    // so the view goes before the model it refers to.
    OnboardingView view{model};
};

// Dots, current dot and button text all follow from which pages take part in the walk, so each
// case sets that up and reads the three from a fresh view.
TEST(OnboardingViewTest, TheFooterCountsThePagesAndNamesTheNextMove)
{
    struct Case {
        bool onlyNew;
        bool asksHowHeard;
        Step step;
        int dots;
        int current;
        const char* button;
    };
    // The question page makes seven dots out of six. The lock page keeps position 5 either way,
    // but is the last page, with "Done", only when no question follows it. When only the new
    // screens are shown, it stands alone as the single dot 0.
    const Case cases[] = {
        {false, true, Step::what, 7, 0, "Continue"},
        {false, false, Step::what, 6, 0, "Continue"},
        {false, false, Step::lock, 6, 5, "Done"},
        {false, true, Step::lock, 7, 5, "Continue"},
        {true, false, Step::lock, 1, 0, "Done"},
    };
    for (const Case& c : cases) {
        OnboardingModel model(false, c.step);
        model.setOnlyNewScreens(c.onlyNew);
        model.setAsksHowHeard(c.asksHowHeard);
        OnboardingView view(model);
        EXPECT_EQ(view.dots().count(), c.dots) << int(c.step);
        EXPECT_EQ(view.dots().current(), c.current) << int(c.step);
        EXPECT_EQ(view.mainButton().text(), QString::fromLatin1(c.button)) << int(c.step);
    }
}

// The dots run in reading order: the first page's at the left, or at the
// right in Arabic and Hebrew.
TEST(OnboardingViewTest, TheCurrentDotIsTheOneLongDotAndTheDotsRunInReadingOrder)
{
    struct Case {
        Qt::LayoutDirection direction;
        std::vector<QRectF> dots;
    };
    // Small dots are 6 wide, the current one 16, with gaps of 6: they start at 0, 12, 12 + 16 + 6
    // = 34 and 46, and the row ends at 52. Right to left each is mirrored within 52, so the
    // current one starts at 52 - 12 - 16 = 24. The list stays in page order in both directions.
    const Case cases[]{
        {Qt::LeftToRight, {QRectF(0, 0, 6, 6), QRectF(12, 0, 16, 6), QRectF(34, 0, 6, 6), QRectF(46, 0, 6, 6)}},
        {Qt::RightToLeft, {QRectF(46, 0, 6, 6), QRectF(24, 0, 16, 6), QRectF(12, 0, 6, 6), QRectF(0, 0, 6, 6)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressDots::layout(4, 1, c.direction), c.dots) << int(c.direction);
        // A walk without pages gives an empty list, even though a current index is passed.
        EXPECT_TRUE(ProgressDots::layout(0, 0, c.direction).empty());
    }
}

// In Arabic the row was as wide as its leftmost dot, so the first page
// showed one dot of four.
TEST(OnboardingViewTest, TheDotsTakeTheSameRoomInEitherDirection)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const int current : {0, 1, 3}) {
            ProgressDots dots;
            dots.setLayoutDirection(direction);
            dots.setDots(4, current);
            // Three small dots, one long one and three gaps make 18 + 16 + 18 = 52, whichever dot
            // is the current one.
            EXPECT_EQ(dots.size(), QSize(52, 6)) << int(direction) << " " << current;
        }
    }
}

// Walks through three states: a page that is free to go on, one that is held, and the same page
// released by a try.
TEST(OnboardingViewTest, ReturnMovesOnOnlyWhileTheButtonIsEnabled)
{
    Walkthrough walk(Step::what);
    QTest::keyClick(&walk.view, Qt::Key_Return);
    EXPECT_EQ(walk.model.step(), Step::permission);

    // Jumps to the page that waits for a try. The view must disable its button by itself, and
    // neither the key nor a click may get past it.
    walk.model.setStep(Step::tryIt);
    EXPECT_FALSE(walk.view.mainButton().isEnabled());
    EXPECT_DOUBLE_EQ(walk.view.mainButton().opacity(), BigCapsuleButton::disabledOpacity);
    QTest::keyClick(&walk.view, Qt::Key_Return);
    walk.view.mainButton().click();
    EXPECT_EQ(walk.model.step(), Step::tryIt);

    walk.model.setTried(WalkthroughSample::picks().front());
    EXPECT_TRUE(walk.view.mainButton().isEnabled());
    EXPECT_DOUBLE_EQ(walk.view.mainButton().opacity(), 1.0);
    // The keypad's Enter is a different key code from Return and has to work as well.
    QTest::keyClick(&walk.view, Qt::Key_Enter);
    EXPECT_EQ(walk.model.step(), Step::makeItYours);
}

// Without the question page the lock page is the last, so moving on from it calls the finish
// callback, exactly once, and does not change the step.
TEST(OnboardingViewTest, DoneOnTheLastPageFinishes)
{
    Walkthrough walk(Step::lock, false);
    ASSERT_EQ(walk.view.mainButton().text(), QStringLiteral("Done"));
    QTest::keyClick(&walk.view, Qt::Key_Return);
    EXPECT_EQ(walk.finished, 1);
}

// Asks the rule directly from the model, without building a view. Each waiting page appears both
// with and without what it waits for; the other pages go on with nothing done.
TEST(OnboardingViewTest, ContinueWaitsOnlyForATryAndAnAnswer)
{
    struct Case {
        Step step;
        bool tried;
        bool heard;
        bool enabled;
    };
    const Case cases[] = {
        {Step::what, false, false, true},         {Step::permission, false, false, true},
        {Step::tryIt, false, false, false},       {Step::tryIt, true, false, true},
        {Step::makeItYours, false, false, true},  {Step::widgets, false, false, true},
        {Step::lock, false, false, true},         {Step::heard, false, false, false},
        {Step::heard, false, true, true},
    };
    for (const Case& c : cases) {
        OnboardingModel model(false, c.step);
        if (c.tried)
            model.setTried(WalkthroughSample::picks().back());
        if (c.heard)
            model.setHeard(QStringLiteral("other"));
        EXPECT_EQ(OnboardingView::canContinue(model), c.enabled) << int(c.step);
    }
}

TEST(OnboardingViewTest, ThePermissionPageTurnsToGrantedAtOnce)
{
    Walkthrough walk(Step::permission);
    int grants = 0;
    // Set after the page was built, so a click has to reach the callback the model holds at that
    // moment.
    walk.model.onGrant = [&grants] { ++grants; };
    auto* page = qobject_cast<PermissionPage*>(walk.view.page());
    ASSERT_TRUE(page);
    const PermissionCopy& copy = PermissionCopy::accessibility();
    EXPECT_TRUE(labelTexts(*page).contains(copy.title));
    EXPECT_TRUE(labelTexts(*page).contains(copy.needed));
    // The filter matches part of a text, so this counts the labels containing the phrase and wants
    // exactly one.
    EXPECT_EQ(labelTexts(*page).filter(QStringLiteral("Orvalin steps aside")).size(), 1);
    ASSERT_TRUE(page->grantButton());
    page->grantButton()->click();
    EXPECT_EQ(grants, 1);

    // Granting is simulated on the model alone. The page is then looked up again, and it must have
    // dropped both its button and its old title.
    walk.model.setIsAccessibilityTrusted(true);
    page = qobject_cast<PermissionPage*>(walk.view.page());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->grantButton());
    EXPECT_TRUE(labelTexts(*page).contains(copy.grantedTitle));
    EXPECT_TRUE(labelTexts(*page).contains(copy.granted));
    EXPECT_FALSE(labelTexts(*page).contains(copy.title));
    // The promises stay.
    EXPECT_EQ(labelTexts(*page).filter(QStringLiteral("Orvalin steps aside")).size(), 1);
}

// Whether access was granted makes no difference here: both rounds must show the same instructions
// and no button on the page.
TEST(OnboardingViewTest, TheSandboxedBuildShowsTheTwoWaysAndAsksNothing)
{
    for (const bool trusted : {false, true}) {
        OnboardingModel model(trusted, Step::permission);
        model.setIsSandboxed(true);
        OnboardingView view(model);
        auto* page = qobject_cast<PermissionPage*>(view.page());
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->grantButton());
        EXPECT_TRUE(page->findChildren<QPushButton*>().isEmpty());
        // This view is never shown, so the list includes hidden labels; the permission title must
        // therefore be absent and not merely hidden.
        const QStringList texts = labelTexts(*page);
        EXPECT_TRUE(texts.contains(SandboxedUsage::title()));
        EXPECT_TRUE(texts.contains(SandboxedUsage::servicesStep()));
        EXPECT_TRUE(texts.contains(SandboxedUsage::flowerStep()));
        EXPECT_FALSE(texts.contains(model.permissionCopy().title));
    }
}

TEST(OnboardingViewTest, TheWashFollowsTheShownFlowerAndTheRestStaysLight)
{
    // The dark palette is set before the view is built and drawn, because the point is that the
    // page stays light under it.
    QApplication::setPalette(appearancePalette(QApplication::palette(), true));
    Walkthrough walk(Step::what);
    const QImage defaultLook = renderOnboarding(walk.view);
    // Put back as soon as the first picture is taken, ahead of the checks, so later drawing is not
    // affected.
    QApplication::setPalette(QPalette());
    // The plain default is shown as its showcase look.
    EXPECT_EQ(OnboardingStyle::washColour(Bloom::default_),
              FlowerColors::shade(Bloom::default_.showcase().tint, 1.88));
    // Makes the check above mean something: if both tints were equal, it could not tell the
    // showcase look from the plain one.
    EXPECT_NE(Bloom::default_.showcase().tint, Bloom::default_.tint);
    // One row below the top edge shows the wash itself, while the sample near the bottom must
    // already be plain paper.
    EXPECT_EQ(defaultLook.pixelColor(2, 1).rgb(), OnboardingStyle::washColour(Bloom::default_).rgb());
    const QColor bottom = defaultLook.pixelColor(2, defaultLook.height() - 2);
    EXPECT_EQ(bottom.rgb(), OnboardingStyle::airyPaper().rgb());

    // A bloom other than the default is washed in its own tint, so the expected colour comes
    // straight from blue.
    walk.model.setBloom(Bloom{FlowerKind::rose, FlowerTint::blue});
    const QImage blue = renderOnboarding(walk.view);
    EXPECT_EQ(blue.pixelColor(2, 1).rgb(), FlowerColors::shade(FlowerTint::blue, 1.88).rgb());
}

TEST(OnboardingViewTest, TheFlowerShrinksToItsSquareButNeverGrows)
{
    // Twelve vanels make a ring larger than the 200-pixel square, which forces it to shrink.
    std::vector<Vanel> many;
    for (int i = 0; i < 12; ++i)
        many.push_back(storedVanel(QStringLiteral("Vanel %1").arg(i), QStringLiteral("x")));
    const WalkthroughFlower::Look look{Bloom::default_.showcase(), VanelLabels::iconAndText, {}};
    WalkthroughFlower large(many, look, 200);
    EXPECT_LT(large.scale(), 1.0);
    const QSizeF panel = large.ring().panelSize();
    // The longer side decides: a panel of 400 by 300, for example, would be scaled by 0.5 so that
    // 400 becomes 200.
    EXPECT_NEAR(std::max(panel.width(), panel.height()) * large.scale(), 200, 1e-9);

    // Here the square has room to spare, so the scale stops at 1 and the panel's middle lands at
    // 2000 / 2 = 1000 both ways.
    WalkthroughFlower small(WalkthroughSample::vanels(QUuid::createUuid()), look, 2000);
    EXPECT_DOUBLE_EQ(small.scale(), 1.0);
    // A smaller ring sits in the middle of the square.
    EXPECT_EQ(small.toView(QPointF(small.ring().panelSize().width() / 2, small.ring().panelSize().height() / 2)),
              QPointF(1000, 1000));
    // An empty panel has no side to divide by, so it keeps the scale of 1.
    EXPECT_DOUBLE_EQ(WalkthroughFlower::scaleFor(QSizeF(0, 0), 200), 1.0);
}

// Shrunk to its square, the ring would draw its names a few pixels tall:
// they are drawn larger, as far as each still shows whole.
TEST(OnboardingViewTest, TheShrunkFlowersNamesAreReadableAndWhole)
{
    const std::vector<Vanel> samples = WalkthroughSample::vanels(QUuid::createUuid());
    const struct {
        VanelLabels labels;
        // How much taller than at the ring's own text size, at the least.
        double taller;
    } cases[] = {{VanelLabels::iconAndText, 2}, {VanelLabels::textOnly, 1.4}};
    for (const auto [labels, taller] : cases) {
        WalkthroughFlower flower(samples, {Bloom::default_.showcase(), labels, {}}, 200);
        // The ring must be shrunk well below half, or its names would hardly need enlarging and
        // the comparison would show little.
        ASSERT_LT(flower.scale(), 0.5);
        // The same samples and look at a text scale of 1, as the yardstick for how tall the names
        // would otherwise be.
        const RingPreview plain(RingModel::preview(samples, Bloom::default_.showcase(), labels, {}, 1),
                                [](std::vector<QUuid>) {});
        // The name's height is in the ring's own units; multiplied by the flower's scale it
        // becomes the height on screen.
        const double shown = WalkthroughFlower::drawnNameHeight(flower.preview()) * flower.scale();
        // The names must reach the readable height or the given multiple of the plain one,
        // whichever is smaller. If plain names were 12 tall at a scale of 0.4, they would show at
        // 4.8, and with icons 9.6 would be enough.
        EXPECT_GE(shown, std::min(WalkthroughFlower::readableNameHeight,
                                  taller * WalkthroughFlower::drawnNameHeight(plain) * flower.scale()))
            << rawValue(labels).toStdString() << " at " << flower.ring().textScale();
        EXPECT_GT(shown, 0) << "no name is cut short";
        ViewRender::savePng(ViewRender::widget(flower, flower.size()),
                            QStringLiteral("walkthrough-flower-%1").arg(rawValue(labels)));
    }
    // At full size the names keep their own size.
    WalkthroughFlower large(samples, {Bloom::default_.showcase(), VanelLabels::iconAndText, {}}, 2000);
    EXPECT_DOUBLE_EQ(large.ring().textScale(), 1.0);
}

// Probes the clickable area just inside and just outside its edge, then sends a real click through
// the widget.
TEST(OnboardingViewTest, OnlyTheMiddleOfAVanelCountsAsAClick)
{
    const std::vector<Vanel> samples = WalkthroughSample::vanels(QUuid::createUuid());
    std::vector<QUuid> taps;
    WalkthroughFlower flower(samples, {Bloom::default_.showcase(), VanelLabels::iconAndText, {}}, 200,
                             [&taps](const QUuid& id) { taps.push_back(id); });
    flower.show();
    const RingModel::Placed& second = flower.ring().placed().at(1);
    const QPointF centre = flower.toView(second.point);
    // Half of the clickable span: 0.8 of the vanel's length, brought to screen size. A length of
    // 100 at a scale of 0.4 would give 16.
    const double reach = second.length * 0.8 * flower.scale() / 2;
    // Away from the ring's centre, along the line from it through the vanel.
    const QPointF outward = centre - flower.toView(flower.ring().ringCenter());
    // A step of length one, so that multiplying it by a distance in pixels gives a point exactly
    // that far from the centre.
    const QPointF unit = outward / std::hypot(outward.x(), outward.y());
    EXPECT_EQ(flower.vanelAt(centre), second.id);
    EXPECT_EQ(flower.vanelAt(centre + unit * (reach - 0.5)), second.id);
    EXPECT_FALSE(flower.vanelAt(centre + unit * (reach + 0.5)));

    QTest::mouseClick(&flower, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_EQ(taps, std::vector<QUuid>{second.id});
    // This flower is given no click callback, so it is only a picture and finds no vanel even at
    // the very centre of one.
    WalkthroughFlower picture(samples, {Bloom::default_, VanelLabels::iconAndText, {}}, 200);
    EXPECT_FALSE(picture.vanelAt(picture.toView(picture.ring().placed().at(1).point)));
}

TEST(OnboardingViewTest, TryingASampleShowsItsPromptAndAnswer)
{
    Walkthrough walk(Step::tryIt);
    auto* page = qobject_cast<TryItPage*>(walk.view.page());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->promptLine());
    EXPECT_FALSE(page->answer());
    EXPECT_TRUE(labelTexts(*page).contains(WalkthroughSample::note()));

    // Fetches the page before and after the click, since a pick can change which page the view
    // holds. The index is the sample's place in the ring, and the result is the page to be
    // checked.
    const auto clickSample = [&walk](int index) {
        auto* current = qobject_cast<TryItPage*>(walk.view.page());
        WalkthroughFlower& flower = current->flower();
        flower.show();
        const QPointF point = flower.toView(flower.ring().placed().at(size_t(index)).point);
        QTest::mouseClick(&flower, Qt::LeftButton, {}, point.toPoint());
        return qobject_cast<TryItPage*>(walk.view.page());
    };
    page = clickSample(1);
    ASSERT_TRUE(page->promptLine());
    EXPECT_EQ(page->promptLine()->text(), QStringLiteral("Make this shorter."));
    EXPECT_EQ(page->promptLine()->palette().color(QPalette::WindowText), FlowerColors::vanelOrange());
    EXPECT_EQ(page->answer()->text(), QStringLiteral("Launch moves to Thursday. Tasks due Wednesday noon."));
    EXPECT_TRUE(walk.view.mainButton().isEnabled());

    // Trying another sample replaces the first prompt instead of adding to it.
    page = clickSample(0);
    EXPECT_EQ(page->promptLine()->text(), QStringLiteral("Summarize this in one sentence."));
    EXPECT_EQ(labelTexts(*page).filter(QStringLiteral("Make this shorter.")).size(), 0);

    // Two line breaks make three lines. Drawing the view lays it out, so that the label's height
    // can then be held against two lines; with lines of 16 pixels it must be taller than 32.
    page = clickSample(3);
    EXPECT_EQ(page->answer()->text().count(u'\n'), 2);
    renderOnboarding(walk.view);
    EXPECT_GT(page->answer()->height(), page->answer()->fontMetrics().height() * 2);
}

TEST(OnboardingViewTest, AClickMatchingNoSampleChangesNothing)
{
    OnboardingModel model(false, Step::tryIt);
    const std::vector<Vanel> samples = WalkthroughSample::vanels(QUuid::createUuid());
    // A freshly made id belongs to no sample, so the pick must leave the model untouched.
    TryItPage::pick(model, samples, QUuid::createUuid());
    EXPECT_FALSE(model.tried());
    // Ids are fixed, so a click on one build matches the samples of the next.
    TryItPage::pick(model, WalkthroughSample::vanels(QUuid::createUuid()), samples.at(2).id);
    ASSERT_TRUE(model.tried());
    // The third vanel must give the third pick, so the samples and the picks have to keep the same
    // order.
    EXPECT_EQ(*model.tried(), WalkthroughSample::picks().at(2));
}

} // namespace
