/*
 * Checks the design page, where the look of the ring, its vanels and the floating button is chosen
 * beside a preview. Most tests build a DesignTab straight on a model, without the settings window.
 * Controls write to the model and report through onChange, drags in the preview report an order
 * through onArrange, and changes made to the model flow back into the controls. The tests count
 * the reports to keep the two directions apart: a user's pick reports, while following the model
 * does not. The rules for scaling, filtering and value texts are static functions and are tried
 * without a page.
 */
#include "OrvalinUI/Settings/Design/DesignTab.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Flower/FlowerView.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/RingPreview.h"
#include "OrvalinUI/Settings/Design/ButtonSection.h"
#include "OrvalinUI/Settings/Design/DesignPreview.h"
#include "OrvalinUI/Settings/Design/FlowerLookSection.h"
#include "OrvalinUI/Settings/Design/RingMark.h"
#include "OrvalinUI/Settings/Design/VanelStyleSection.h"
#include "OrvalinUI/Settings/Shell/PreferencesModel.h"
#include "OrvalinUI/Settings/Shell/PreferencesView.h"
#include "OrvalinUI/Settings/Shell/SegmentedPicker.h"
#include "OrvalinUI/Widgets/FittingSegmentedControl.h"
#include "OrvalinUI/Widgets/TabSegments.h"
#include "tests/Support/AppearancePalette.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGraphicsView>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One board id shared by all vanels made here, so they belong together as they would on one ring.
const QUuid designBoard = QUuid::createUuid();

// The slot gives the vanel's place, and the tests number slots from 0 in the order in which they
// expect the vanels on the ring.
Vanel designVanel(const QString& name, qint64 slot, bool enabled = true)
{
    Vanel made;
    made.id = QUuid::createUuid();
    made.boardID = designBoard;
    made.name = name;
    made.iconSystemName = QStringLiteral("sparkles");
    made.templateText = name + QStringLiteral(": {{selection}}");
    made.slot = slot;
    made.actionType = ActionType(ActionType::insertTemplate);
    made.isEnabled = enabled;
    return made;
}

std::vector<QUuid> designIdsOf(const std::vector<Vanel>& vanels)
{
    std::vector<QUuid> ids;
    for (const Vanel& shown : vanels)
        ids.push_back(shown.id);
    return ids;
}

// Reads the ids in the ring's own order, so the result can be compared directly with designIdsOf()
// or with an order passed to onArrange.
std::vector<QUuid> placedIDs(const RingModel& ring)
{
    std::vector<QUuid> ids;
    for (const RingModel::Placed& placed : ring.placed())
        ids.push_back(placed.id);
    return ids;
}

// Holds a page with three vanels and records what it reports. Tests that need another reaction
// replace the model's onChange after construction.
struct DesignTabTest : ::testing::Test {
    DesignTabTest()
    {
        // Both callbacks are set before the page exists, so a report made while it is being built
        // would be counted too and upset the tests that expect 0.
        model.onChange = [this] { ++changes; };
        model.onArrange = [this](const std::vector<QUuid>& ids) { arranged.push_back(ids); };
        tab = std::make_unique<DesignTab>(model);
        tab->setAttribute(Qt::WA_DontShowOnScreen);
        tab->resize(560, 1100);
        tab->show();
        QApplication::processEvents();
    }

    static void settle() { QApplication::processEvents(); }

    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false,
                           {designVanel(QStringLiteral("Fix grammar"), 0), designVanel(QStringLiteral("Shorten"), 1),
                            designVanel(QStringLiteral("Explain"), 2)},
                           true};
    int changes = 0;
    std::vector<std::vector<QUuid>> arranged;
    // A pointer, because the page may be made only after the callbacks are in place. As the last
    // member it is destroyed first, while the model it works on still exists.
    std::unique_ptr<DesignTab> tab;
};

TEST(DesignPreviewRule, ShowsTopLevelSwitchedOnVanelsAndTheClipboardVanelWhileHistoryIsOn)
{
    const Vanel on = designVanel(QStringLiteral("On"), 0);
    const Vanel off = designVanel(QStringLiteral("Off"), 1, false);
    Vanel member = designVanel(QStringLiteral("Member"), 2);
    member.groupID = QUuid::createUuid();
    Vanel opener = Vanel::clipboardOpener(designBoard, 3);
    // The opener counts as switched on only through the history setting.
    opener.isEnabled = false;
    // The number beside a vanel is its depth in the list: the member of a group stands at 1, the
    // others at 0. Of these four rows one is shown with the history off, and the opener joins it
    // with the history on.
    const std::vector<VanelRows::Listed> rows{{on, 0}, {off, 0}, {member, 1}, {opener, 0}};
    struct Case {
        std::vector<VanelRows::Listed> rows;
        bool history;
        std::vector<QUuid> expected;
    };
    const Case cases[] = {
        {rows, false, {on.id}},
        {rows, true, {on.id, opener.id}},
        {{{off, 0}, {member, 1}}, true, {}},
        {{}, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(designIdsOf(DesignPreview::shownVanels(c.rows, c.history)), c.expected) << c.history;
}

TEST(DesignPreviewRule, ShrinksARingToFitTheFrameAndNeverEnlargesIt)
{
    struct Case {
        QSizeF panel;
        double scale;
    };
    // The tighter side decides, against a frame of 400 by 400. A panel of 800 by 600 allows 0.5
    // and about 0.67, so it gets 0.5; 600 by 1000 gets 400 / 1000 = 0.4. A panel of 300 would
    // allow 1.33 and is held at 1, and an empty one also gives 1, not a division by zero.
    const Case cases[] = {
        {{800, 600}, 0.5}, {{600, 1000}, 0.4}, {{300, 300}, 1}, {{400, 400}, 1}, {{0, 0}, 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DesignPreview::scaleFor(c.panel), c.scale) << c.panel.width() << "x" << c.panel.height();
}

TEST_F(DesignTabTest, ThePreviewFollowsTheClipboardHistoryAndTheLook)
{
    DesignPreview& preview = tab->preview();
    EXPECT_EQ(placedIDs(preview.ring().model()), designIdsOf(model.vanels()));

    // The slot is set while the opener is still hidden and takes effect once the history is on.
    // Place 1 is the second of four, so the opener lands between vanels that were there before.
    model.setClipboardVanelSlot(1);
    model.setClipboardHistory(true);
    settle();
    const std::vector<QUuid> withOpener = placedIDs(preview.ring().model());
    ASSERT_EQ(withOpener.size(), 4u);
    EXPECT_EQ(withOpener[1], Vanel::clipboardOpenerID) << "the opener stands at its chosen place";

    model.setRingStyle({RingStyle::Fill::color, RingStyle::Label::flower});
    model.setBloom({FlowerKind::rose, FlowerTint::blue});
    settle();
    EXPECT_EQ(preview.ring().model().bloom(), (Bloom{FlowerKind::rose, FlowerTint::blue}));
    EXPECT_EQ(preview.ring().model().style(), (RingStyle{RingStyle::Fill::color, RingStyle::Label::flower}));

    // With the vanels gone and the history off, not even the opener is left, and the ring has to
    // cope with having nothing to place.
    model.setVanels({});
    model.setClipboardHistory(false);
    settle();
    EXPECT_TRUE(preview.ring().model().placed().empty());
    EXPECT_EQ(changes, 0) << "following the model is no change of the user's";
}

// A drag with the mouse on the scaled picture, as the user makes it.
void drag(QGraphicsView& view, const RingModel& ring, double scale, int from, int to)
{
    // Ring points are in unshrunk coordinates. They are scaled first and then mapped from the
    // scene to the viewport; without the scale a drag on a shrunk ring would miss its vanels.
    const auto at = [&](int index) {
        return view.mapFromScene(ring.placed()[std::size_t(index)].point * scale);
    };
    // A graphics view receives its mouse events through its viewport, so they are sent there and
    // not to the view.
    QWidget* surface = view.viewport();
    QTest::mousePress(surface, Qt::LeftButton, {}, at(from));
    const QPoint start = at(from);
    // Both ends are worked out before the first move, so the target is where that vanel stood at
    // the start, even if the ring shifts its vanels during the drag. Step 8 of 8 lands exactly on
    // it.
    const QPoint end = at(to);
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(surface, start + (end - start) * step / 8);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, end);
    QApplication::processEvents();
}

TEST_F(DesignTabTest, DraggingAVanelOntoAnotherPlaceHandsTheNewOrderToTheModel)
{
    DesignPreview& preview = tab->preview();
    const std::vector<QUuid> before = placedIDs(preview.ring().model());
    drag(preview.view(), preview.ring().model(), preview.scale(), 0, 0);
    EXPECT_TRUE(arranged.empty()) << "a drop on its own place arranges nothing";

    // The dragged vanel takes the last place and the other two move up: 0, 1, 2 becomes 1, 2, 0.
    // The recorder stores the order without changing the model.
    drag(preview.view(), preview.ring().model(), preview.scale(), 0, 2);
    ASSERT_EQ(arranged.size(), 1u);
    EXPECT_EQ(arranged[0], (std::vector<QUuid>{before[1], before[2], before[0]}));
}

TEST_F(DesignTabTest, ALargeRingIsDrawnShrunkAndItsDragsStillLand)
{
    std::vector<Vanel> many;
    for (int i = 0; i < 24; ++i)
        many.push_back(designVanel(QStringLiteral("Vanel with a long name %1").arg(i), i));
    model.setVanels(many);
    settle();
    DesignPreview& preview = tab->preview();
    // Without this the test could pass on a ring drawn at full size and say nothing about shrunk
    // ones.
    ASSERT_LT(preview.scale(), 1.0);
    const std::vector<QUuid> before = placedIDs(preview.ring().model());
    drag(preview.view(), preview.ring().model(), preview.scale(), 1, 0);
    ASSERT_EQ(arranged.size(), 1u);
    EXPECT_EQ(arranged[0].front(), before[1]);
}

TEST_F(DesignTabTest, AKindOrTintPickChangesOnlyItsHalfAndCallsTheChangeActionOnce)
{
    FlowerLookSection& look = tab->look();
    struct Case {
        const char* name;
        QAbstractButton* button;
        Bloom expected;
    };
    model.setBloom({FlowerKind::daisy, FlowerTint::red});
    // The rows build on each other and must stay in this order: the tint pick expects the blossom
    // chosen just before it. The last two click what is already chosen, which leaves the value
    // alone but still reports once.
    const Case cases[] = {
        {"kind", look.kindTiles()[5], {FlowerKind::blossom, FlowerTint::red}},
        {"tint", look.swatches()[3], {FlowerKind::blossom, FlowerTint::blue}},
        {"the chosen kind again", look.kindTiles()[5], {FlowerKind::blossom, FlowerTint::blue}},
        {"the chosen tint again", look.swatches()[3], {FlowerKind::blossom, FlowerTint::blue}},
    };
    for (const Case& c : cases) {
        changes = 0;
        c.button->click();
        EXPECT_EQ(model.bloom(), c.expected) << c.name;
        EXPECT_EQ(changes, 1) << c.name;
    }
}

TEST_F(DesignTabTest, TheTilesShowTheChosenTintAndMarkExactlyOneKindAndOneColour)
{
    FlowerLookSection& look = tab->look();
    model.setBloom({FlowerKind::tulip, FlowerTint::green});
    settle();
    int selectedTiles = 0;
    // Tiles and swatches are matched to allCases() by position, so the order of the buttons must
    // equal the order of the kinds and tints.
    for (std::size_t i = 0; i < look.kindTiles().size(); ++i) {
        QAbstractButton* tile = look.kindTiles()[i];
        auto* flower = tile->findChild<FlowerView*>();
        ASSERT_NE(flower, nullptr);
        EXPECT_EQ(flower->bloom(), (Bloom{FlowerKind::allCases()[i], FlowerTint::green}));
        EXPECT_EQ(tile->toolTip(), FlowerKind::allCases()[i].displayName());
        // The tile's left edge, beside its flower, shows its background.
        const QImage image = tile->grab().toImage();
        const QColor edge = image.pixelColor(2, image.height() / 2);
        // Orange has far more red than blue, while a neutral background has about the same of
        // both. The margin of 10 keeps slight tints from counting as selected.
        const bool orange = edge.red() > edge.blue() + 10;
        EXPECT_EQ(orange, FlowerKind::allCases()[i] == FlowerKind::tulip) << i;
        selectedTiles += orange;
    }
    EXPECT_EQ(selectedTiles, 1);
    int ringed = 0;
    for (std::size_t i = 0; i < look.swatches().size(); ++i) {
        const QImage image = look.swatches()[i]->grab().toImage();
        // The ring lies on the disc's rim.
        const QColor rim = image.pixelColor(image.width() / 2, int(FlowerLookSection::swatchMargin) + 1);
        const QColor ringColour = FlowerColors::vanelOrange();
        // The differences of the three channels are added up and must stay below 40 in total,
        // which leaves room for the blending at the ring's soft edge.
        const bool orangeRing = std::abs(rim.red() - ringColour.red()) + std::abs(rim.green() - ringColour.green())
                                    + std::abs(rim.blue() - ringColour.blue())
                                < 40;
        EXPECT_EQ(orangeRing, FlowerTint::allCases()[i] == FlowerTint::green) << i;
        ringed += orangeRing;
    }
    EXPECT_EQ(ringed, 1);
    EXPECT_EQ(look.mark().bloom(), (Bloom{FlowerKind::tulip, FlowerTint::green}));
    EXPECT_EQ(look.findChild<QLabel*>(QStringLiteral("lookKindName"))->text(), QStringLiteral("Tulip"));
    EXPECT_EQ(look.findChild<QLabel*>(QStringLiteral("lookTintName"))->text(), QStringLiteral("Green"));
}

TEST_F(DesignTabTest, APickerReportsOnlyAChangeOfItsOwnValue)
{
    VanelStyleSection& style = tab->vanelStyle();
    model.setRingStyle({RingStyle::Fill::color, RingStyle::Label::automatic});
    settle();
    EXPECT_EQ(style.fillPicker().selected(), 1) << "the picker follows the model";
    EXPECT_EQ(changes, 0);

    // Moves the segment through the inner control, so the picker has to notice the change and
    // write it to the model before the call returns.
    const auto pick = [](SegmentedPicker& picker, int index) {
        picker.segments().control()->setCurrentIndex(index);
    };
    // The fill was set to colour above and must still be so afterwards: a picker changes its own
    // half of the ring style and keeps the other.
    pick(style.labelColourPicker(), 3);
    EXPECT_EQ(model.ringStyle(), (RingStyle{RingStyle::Fill::color, RingStyle::Label::flower}));
    EXPECT_EQ(changes, 1);
    pick(style.labelColourPicker(), 3);
    EXPECT_EQ(changes, 1) << "the selected segment again is no change";

    pick(style.labelsPicker(), 2);
    EXPECT_EQ(model.vanelLabels(), VanelLabels::iconOnly);
    pick(style.fillPicker(), 0);
    EXPECT_EQ(model.ringStyle(), (RingStyle{RingStyle::Fill::glass, RingStyle::Label::flower}));
    style.hoverPreview().click();
    EXPECT_FALSE(model.showsPreviewOnHover());
    // Four changes in all: the label colour, the labels, the fill and the hover switch. The
    // repeated pick added none.
    EXPECT_EQ(changes, 4);
}

TEST_F(DesignTabTest, TheSizeSliderStepsByTwoAndReportsEveryStep)
{
    ButtonSection& button = tab->button();
    std::vector<double> reported;
    // Reads the model from inside the report, so a value written only after the report would show
    // up here as the old one.
    model.onChange = [&] { reported.push_back(model.buttonDiameter()); };
    QSlider& slider = button.sizeSlider();
    // A drag passes each position on its way.
    const int start = slider.value();
    // One slider position is two points: from 46 the three positions give 48, 50 and 52. Each is
    // reported in turn, not just the last one.
    for (int position = start + 1; position <= start + 3; ++position)
        slider.setValue(position);
    EXPECT_EQ(reported, (std::vector<double>{48, 50, 52}));
    settle();
    EXPECT_EQ(button.findChild<QLabel*>(QStringLiteral("labeledValue"))->text(), QStringLiteral("52 pt"));
    // The ends of the slider are 64 and 34 points, 15 positions apart.
    slider.setValue(slider.maximum());
    EXPECT_EQ(model.buttonDiameter(), 64);
    slider.setValue(slider.minimum());
    EXPECT_EQ(model.buttonDiameter(), 34);
}

TEST(ButtonSectionText, CutsTheValuesTowardZero)
{
    struct Case {
        double value;
        const char* text;
    };
    // The fraction is dropped and not rounded: 46.9 gives 46. Below zero this differs from
    // rounding down, as -0.5 gives 0 and not -1.
    const Case sizes[] = {{46, "46 pt"}, {46.9, "46 pt"}, {64, "64 pt"}, {-0.5, "0 pt"}};
    for (const Case& c : sizes)
        EXPECT_EQ(ButtonSection::sizeText(c.value), QString::fromUtf8(c.text)) << c.value;
    // 0.57 is a little less than 57 hundredths.
    const Case opacities[] = {{0.57, "56%"}, {0.96, "96%"}, {0.35, "35%"}, {1, "100%"}};
    for (const Case& c : opacities)
        EXPECT_EQ(ButtonSection::opacityText(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST_F(DesignTabTest, TheOpacitySliderWritesItsValueAndTheTextFollows)
{
    ButtonSection& button = tab->button();
    // The slider counts thousandths, so 570 is 0.57. The text then says 56%, because the product
    // with 100 falls just short of 57 and is cut.
    button.opacitySlider().setValue(570);
    EXPECT_DOUBLE_EQ(model.opacity(), 0.57);
    EXPECT_EQ(changes, 1);
    settle();
    // Two value labels share this name: the size comes first and the opacity second.
    const auto values = button.findChildren<QLabel*>(QStringLiteral("labeledValue"));
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[1]->text(), QStringLiteral("56%"));
    // The way back from the model: the slider moves to 350 and the count stays at 1, so moving it
    // this way must not pass for a drag.
    model.setOpacity(0.35);
    settle();
    EXPECT_EQ(button.opacitySlider().value(), 350);
    EXPECT_EQ(changes, 1);
}

TEST_F(DesignTabTest, TheLockCheckboxSwitchesItsNoteAtOnce)
{
    ButtonSection& button = tab->button();
    auto* note = button.findChild<QLabel*>(QStringLiteral("buttonLockNote"));
    EXPECT_EQ(note->text(), QStringLiteral("Drag the button anywhere on screen. It remembers where you left it."));
    button.lockBox().click();
    EXPECT_TRUE(model.buttonLocked());
    EXPECT_EQ(changes, 1);
    // Events have not been run since the click, so the note has to change within it.
    EXPECT_EQ(note->text(), QStringLiteral("The button stays put. Clicking it still opens your vanels."));
    // With the app lock on, the controller puts the check mark back until the
    // owner confirms.
    model.onChange = [this] {
        // The correction is made from inside the report of the very click that unlocked, so the
        // page must accept a change of the model while it is still reporting one. The condition
        // limits the handler to the unlocked state and keeps it from acting on its own correction.
        if (!model.buttonLocked())
            model.setButtonLocked(true);
    };
    button.lockBox().click();
    EXPECT_TRUE(button.lockBox().isChecked());
    EXPECT_EQ(note->text(), QStringLiteral("The button stays put. Clicking it still opens your vanels."));
}

TEST(DesignTabPage, StaysInTheWindowWhileItsTabShowsSoThatASliderDragSurvivesItsChanges)
{
    PreferencesModel model{46, 0.96, SelectionFallback::insertBare, false, {}, true};
    PreferencesView view(model);
    view.setLivePage(PreferencesModel::Tab::design,
                     [](PreferencesModel& shown, PreferencesView&) -> QWidget* { return new DesignTab(shown); });
    model.setTab(PreferencesModel::Tab::design);
    view.rebuildNow();
    QWidget* page = view.page();
    ASSERT_NE(qobject_cast<DesignTab*>(page), nullptr);
    QSlider& slider = static_cast<DesignTab*>(page)->button().sizeSlider();
    // Moving the slider changes the model, as a step of a drag would. Were the page replaced by
    // the rebuild that follows, the slider would vanish under the pointer.
    slider.setValue(slider.value() + 1);
    view.rebuildNow();
    EXPECT_EQ(view.page(), page);
    EXPECT_FALSE(page->isHidden());

    model.setTab(PreferencesModel::Tab::vanels);
    view.rebuildNow();
    model.setTab(PreferencesModel::Tab::design);
    view.rebuildNow();
    EXPECT_NE(view.page(), page) << "another visit builds the page afresh";
}

TEST(DesignTabPage, RendersInLightAndDark)
{
    PreferencesModel model{
        52,
        0.8,
        SelectionFallback::insertBare,
        false,
        {designVanel(QStringLiteral("Tighten this paragraph without losing its meaning"), 0),
         designVanel(QStringLiteral("日本語に翻訳する"), 1), designVanel(QStringLiteral("ترجم إلى العربية"), 2),
         designVanel(QStringLiteral("Ответить вежливо"), 3), designVanel(QStringLiteral("Off"), 4, false)},
        true};
    model.setBloom({FlowerKind::hibiscus, FlowerTint::purple});
    model.setRingStyle({RingStyle::Fill::color, RingStyle::Label::automatic});
    model.setButtonLocked(true);
    for (const bool dark : {false, true}) {
        QWidget host;
        // The palette is set on the host before the page is made as its child, so the page is
        // built with these colours. The host is new for each palette and deletes the page with
        // itself.
        host.setPalette(appearancePalette(QApplication::palette(), dark));
        host.setAutoFillBackground(true);
        auto* page = new DesignTab(model, &host);
        page->move(24, 24);
        // The page is as tall as it asks to be. The margin of 24 on each side adds 48, which makes
        // the picture 608 wide.
        page->resize(560, page->sizeHint().height());
        QApplication::processEvents();
        const QImage image = ViewRender::widget(host, QSize(608, page->height() + 48));
        EXPECT_FALSE(ViewRender::savePng(image, dark ? QStringLiteral("design-tab-dark")
                                                     : QStringLiteral("design-tab-light"))
                         .isEmpty());
        // The ring draws inside the preview's frame.
        const QRect frame(page->preview().mapTo(&host, QPoint(0, 0)), page->preview().size());
        const QImage ring = image.copy(frame);
        // A point near the top middle of the frame serves as the empty background that the other
        // pixels are compared with.
        const QColor backdrop = ring.pixelColor(ring.width() / 2, 4);
        int drawn = 0;
        // Looks at every second pixel in both directions, a quarter of them all, so more than 2000
        // hits stand for roughly 8000 drawn pixels. An empty frame would stay far below that.
        for (int y = 0; y < ring.height(); y += 2) {
            for (int x = 0; x < ring.width(); x += 2)
                drawn += ring.pixelColor(x, y) != backdrop;
        }
        EXPECT_GT(drawn, 2000) << dark;
    }
}

} // namespace
