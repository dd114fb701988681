#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinGlance/Style/PlainToolTip.h"
#include "OrvalinGlance/Style/SymbolIcon.h"
#include "OrvalinUI/Ring/CenterButton.h"
#include "OrvalinUI/Ring/LayerTransition.h"
#include "OrvalinUI/Ring/MessagePill.h"
#include "OrvalinUI/Ring/PeekCard.h"
#include "OrvalinUI/Ring/RingBand.h"
#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingModel.h"
#include "OrvalinUI/Ring/RingVanelItem.h"
#include "OrvalinUI/Ring/RingVanelLayer.h"
#include "OrvalinUI/Ring/VanelSprites.h"
#include "OrvalinUI/Widgets/CapsuleButton.h"
#include "tests/OrvalinUI/Ring/RingSamples.h"
#include "tests/Support/BracketTranslator.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/ViewRender.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

using Layer = RadialMenuView::Layer;

std::vector<Vanel> sampleVanels(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Vanel %1").arg(i + 1);
    return RingSamples::vanelsNamed(names);
}

// A live flower (not a picture) laid out as the preview lays it out.
std::unique_ptr<RingModel> liveModel(const std::vector<Vanel>& vanels, bool open = true)
{
    auto model = RingModel::preview(vanels, Bloom{FlowerKind::daisy, FlowerTint::blue}, VanelLabels::iconAndText,
                                    RingStyle{}, 1);
    model->setIsPicture(false);
    model->setIsOpen(open);
    return model;
}

// Everything the view reported, one line per callback.
struct Recorder {
    std::vector<std::string> events;

    static std::string point(QPointF p) { return std::to_string(int(std::lround(p.x()))) + "," + std::to_string(int(std::lround(p.y()))); }

    RadialMenuView::Callbacks callbacks()
    {
        RadialMenuView::Callbacks c;
        c.onCenterTap = [this] { events.push_back("centreTap"); };
        c.onCenterDragBegan = [this](QPointF) { events.push_back("centreDragBegan"); };
        c.onCenterDragMoved = [this](QPointF) { events.push_back("centreDragMoved"); };
        c.onCenterDragEnded = [this] { events.push_back("centreDragEnded"); };
        c.onVanelTap = [this](const Vanel& v) { events.push_back("tap " + v.name.toStdString()); };
        c.onBackgroundTap = [this](QPointF p) { events.push_back("background " + point(p)); };
        c.onVanelDragBegan = [this](const Vanel& v) { events.push_back("dragBegan " + v.name.toStdString()); };
        c.onVanelDragMoved = [this](QPointF p) { events.push_back("dragMoved " + point(p)); };
        c.onVanelDragEnded = [this] { events.push_back("dragEnded"); };
        c.onHideVanel = [this](const Vanel& v) { events.push_back("hide " + v.name.toStdString()); };
        c.onEditVanel = [this](const Vanel& v) { events.push_back("edit " + v.name.toStdString()); };
        c.onDuplicateVanel = [this](const Vanel& v) { events.push_back("duplicate " + v.name.toStdString()); };
        c.onBlockedTap = [this] { events.push_back("blockedTap"); };
        c.onPeekInsert = [this](const Vanel& v) { events.push_back("peekInsert " + v.name.toStdString()); };
        c.onPeekCopy = [this](const Vanel& v) { events.push_back("peekCopy " + v.name.toStdString()); };
        c.previewText = [](const Vanel& v) { return QStringLiteral("Types ") + v.name; };
        return c;
    }
};

// A view shown offscreen as its own window, so that presses are routed as
// the window system routes them.
struct Shown {
    std::unique_ptr<RingModel> model;
    Recorder recorder;
    std::unique_ptr<RadialMenuView> view;

    explicit Shown(std::unique_ptr<RingModel> ringModel)
        : model(std::move(ringModel))
        , view(std::make_unique<RadialMenuView>(*model))
    {
        view->setCallbacks(recorder.callbacks());
        view->setAttribute(Qt::WA_DontShowOnScreen);
        view->show();
        settle();
    }

    // Until the view holds all the model says, names placed in the frames
    // after the first included.
    void settle() const
    {
        QApplication::processEvents();
        view->refresh();
        // A bound for a stall only: a debug build on a busy machine places a
        // large ring's names in seconds.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !view->isPlacingNames(); }, 30000));
    }
    QWindow* window() const { return view->windowHandle(); }
    void click(QPointF p) const
    {
        QTest::mousePress(window(), Qt::LeftButton, {}, p.toPoint());
        QTest::mouseRelease(window(), Qt::LeftButton, {}, p.toPoint());
    }
    const RingModel::Placed& placed(int i) const { return model->placed()[size_t(i)]; }
};

TEST(RadialMenuViewTest, ShowsEachLayerOnlyInItsState)
{
    struct Case {
        const char* name;
        bool open;
        bool peek;
        bool message;
        bool blockedPill;
        bool catcher;
        bool vanels;
        bool peekCard;
        bool shownBlocked;
        bool shownError;
    };
    const Case cases[]{
        {"closed, with peek and message set", false, true, true, false, false, false, false, false, false},
        {"closed, blocked", false, false, true, true, false, false, false, true, false},
        {"closed, blocked pill without a message", false, false, false, true, false, false, false, false, false},
        {"open", true, false, false, false, true, true, false, false, false},
        {"open, peeking", true, true, false, false, true, true, true, false, false},
        {"open, failed run", true, false, true, false, true, true, false, false, true},
        {"open, blocked wins over the error", true, false, true, true, true, true, false, true, false},
    };
    const auto vanels = sampleVanels(5);
    for (const Case& c : cases) {
        Shown shown(liveModel(vanels, c.open));
        if (c.peek)
            shown.model->setPeekVanel(vanels[1]);
        if (c.message)
            shown.model->setErrorMessage(QStringLiteral("Could not insert"));
        shown.model->setShowBlockedPill(c.blockedPill);
        shown.settle();
        EXPECT_EQ(shown.view->showsCatcher(), c.catcher) << c.name;
        EXPECT_EQ(shown.view->shownVanels().size(), c.vanels ? 5u : 0u) << c.name;
        EXPECT_TRUE(shown.view->centreButton()->isVisible()) << c.name;
        EXPECT_EQ(shown.view->peekCard() != nullptr, c.peekCard) << c.name;
        EXPECT_EQ(shown.view->blockedPill() != nullptr, c.shownBlocked) << c.name;
        EXPECT_EQ(shown.view->errorPill() != nullptr, c.shownError) << c.name;
        if (c.shownBlocked) {
            EXPECT_EQ(shown.view->blockedPill()->text(), QStringLiteral("Could not insert"));
        }
    }
}

TEST(RadialMenuViewTest, AnEmptyOpenFlowerReportsEveryPressOffTheButton)
{
    Shown shown(liveModel({}));
    EXPECT_TRUE(shown.view->showsCatcher());
    EXPECT_TRUE(shown.view->shownVanels().empty());
    const QPointF corner(6, 7);
    shown.click(corner);
    shown.click(shown.model->buttonPoint());
    EXPECT_EQ(shown.recorder.events, (std::vector<std::string>{"background 6,7", "centreTap"}));
}

TEST(RadialMenuViewTest, PressesGoThroughTheShapesInLayerOrder)
{
    // Seven vanels: five on the inner ring, two on the outer one.
    const auto vanels = sampleVanels(7);
    Shown shown(liveModel(vanels));
    ASSERT_EQ(shown.placed(0).ring, 0);
    ASSERT_EQ(shown.placed(6).ring, 1);

    shown.click(shown.placed(0).point);
    // An outer vanel lies under the catcher: its press is a background tap at the release point.
    const QPointF outer = shown.placed(6).point;
    shown.click(outer);
    // Between two inner vanels, beyond the button: the catcher.
    EXPECT_EQ(shown.view->hitAt(shown.placed(2).point)->layer, Layer::vanel);
    EXPECT_EQ(shown.view->hitAt(shown.model->buttonPoint())->layer, Layer::centreButton);
    EXPECT_EQ(shown.view->hitAt({2, 2})->layer, Layer::catcher);
    EXPECT_EQ(shown.recorder.events,
              (std::vector<std::string>{"tap Vanel 1", "background " + Recorder::point(outer)}));

    // In a picture there is no catcher, and the outer ring takes its presses.
    shown.model->setIsPicture(true);
    shown.settle();
    EXPECT_EQ(shown.view->hitAt(outer), (RadialMenuView::Hit{Layer::vanel, vanels[6].id}));
    EXPECT_FALSE(shown.view->hitAt({2, 2}).has_value());
}

TEST(RadialMenuViewTest, ADraggedVanelIsDrawnAndHitAboveEverything)
{
    const auto vanels = sampleVanels(5);
    Shown shown(liveModel(vanels));
    shown.model->setPeekVanel(vanels[0]);
    shown.model->setErrorMessage(QStringLiteral("Could not insert"));
    shown.model->setDraggingVanelID(vanels[3].id);
    shown.model->setDragPoint(shown.model->ringCenter());
    shown.settle();
    RingVanelItem* dragged = shown.view->item(vanels[3].id);
    ASSERT_TRUE(dragged);
    EXPECT_EQ(shown.view->drawingOrder().last(), static_cast<QObject*>(dragged));
    EXPECT_TRUE(dragged->look().isHighlighted);
    EXPECT_EQ(dragged->centre(), shown.model->ringCenter());
    EXPECT_EQ(shown.view->hitAt(shown.model->ringCenter()), (RadialMenuView::Hit{Layer::vanel, vanels[3].id}));
    // Without the drag the peek card sits above the button and the ring.
    shown.model->setDraggingVanelID(std::nullopt);
    shown.settle();
    const QObjectList order = shown.view->drawingOrder();
    EXPECT_GT(order.indexOf(shown.view->errorPill()), order.indexOf(shown.view->peekCard()));
    EXPECT_GT(order.indexOf(shown.view->peekCard()), order.indexOf(shown.view->centreButton()));
    EXPECT_GT(order.indexOf(shown.view->centreButton()), order.indexOf(shown.view->item(vanels[3].id)));
}

TEST(RadialMenuViewTest, AShortPressIsATapAndALongerOneADrag)
{
    const auto vanels = sampleVanels(5);
    Shown shown(liveModel(vanels));
    const QPoint start = shown.placed(0).point.toPoint();
    QTest::mousePress(shown.window(), Qt::LeftButton, {}, start);
    QTest::mouseMove(shown.window(), start + QPoint(5, 5));
    QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, start + QPoint(5, 5));
    EXPECT_EQ(shown.recorder.events, std::vector<std::string>{"tap Vanel 1"});

    shown.recorder.events.clear();
    QTest::mousePress(shown.window(), Qt::LeftButton, {}, start);
    QTest::mouseMove(shown.window(), start + QPoint(8, 0));
    // The model never records the drag here, so each change begins it again.
    QTest::mouseMove(shown.window(), start + QPoint(20, 0));
    QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, start + QPoint(20, 0));
    const std::string a = Recorder::point(start + QPoint(8, 0));
    const std::string b = Recorder::point(start + QPoint(20, 0));
    EXPECT_EQ(shown.recorder.events,
              (std::vector<std::string>{"dragBegan Vanel 1", "dragMoved " + a, "dragBegan Vanel 1", "dragMoved " + b,
                                        "dragEnded"}));

    // Once the model records the drag, began is not reported again.
    shown.recorder.events.clear();
    QTest::mousePress(shown.window(), Qt::LeftButton, {}, start);
    QTest::mouseMove(shown.window(), start + QPoint(10, 0));
    shown.model->setDraggingVanelID(vanels[0].id);
    QTest::mouseMove(shown.window(), start + QPoint(30, 0));
    QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, start + QPoint(30, 0));
    EXPECT_EQ(shown.recorder.events,
              (std::vector<std::string>{"dragBegan Vanel 1", "dragMoved " + Recorder::point(start + QPoint(10, 0)),
                                        "dragMoved " + Recorder::point(start + QPoint(30, 0)), "dragEnded"}));
}

TEST(RadialMenuViewTest, TheCentreButtonTellsATapFromADrag)
{
    Shown shown(liveModel(sampleVanels(5), false));
    const QPoint hub = shown.model->buttonPoint().toPoint();
    shown.click(hub);
    QTest::mousePress(shown.window(), Qt::LeftButton, {}, hub);
    QTest::mouseMove(shown.window(), hub + QPoint(10, 0));
    QTest::mouseMove(shown.window(), hub + QPoint(11, 0));
    QTest::mouseRelease(shown.window(), Qt::LeftButton, {}, hub + QPoint(11, 0));
    EXPECT_EQ(shown.recorder.events,
              (std::vector<std::string>{"centreTap", "centreDragBegan", "centreDragMoved", "centreDragEnded"}));
}

TEST(RadialMenuViewTest, TheBlockedPillTakesAClickAndTheErrorPillSwallowsOne)
{
    Shown shown(liveModel(sampleVanels(5), false));
    shown.model->setErrorMessage(QStringLiteral("Orvalin is paused"));
    shown.model->setShowBlockedPill(true);
    shown.model->setBlockedPillY(20);
    shown.settle();
    const MessagePill* pill = shown.view->blockedPill();
    ASSERT_TRUE(pill);
    EXPECT_NEAR(QRectF(pill->geometry()).center().y(), 20, 1);
    shown.click(QPointF(pill->pos()) + pill->capsuleRect().center());
    EXPECT_EQ(shown.recorder.events, std::vector<std::string>{"blockedTap"});

    shown.recorder.events.clear();
    shown.model->setShowBlockedPill(false);
    shown.model->setIsOpen(true);
    shown.settle();
    const MessagePill* error = shown.view->errorPill();
    ASSERT_TRUE(error);
    EXPECT_NEAR(QRectF(error->geometry()).center().y(),
                shown.model->ringCenter().y() + shown.model->vanelDiameter() * 0.28, 1);
    shown.click(QPointF(error->pos()) + error->capsuleRect().center());
    EXPECT_TRUE(shown.recorder.events.empty());
}

// The peek card grows in from 0.3 while it fades in, the blocked pill comes
// down from the top edge, the error pill only fades; each leaves the same way.
// The layer is there for presses at once and gone at once.
TEST(RadialMenuViewTest, TheCardAndThePillsComeAndGoWithTheirEffectsUnlessMotionIsReducedOrTheWindowCut)
{
    using Layer = RadialMenuView::Layer;
    using Effect = LayerTransition::Effect;
    const auto vanels = sampleVanels(5);
    const struct {
        const char* name;
        std::function<void(RingModel&, bool)> set;
        Layer layer;
        Effect effect;
    } cases[] = {
        {"peek card", [&](RingModel& m, bool on) { m.setPeekVanel(on ? std::optional(vanels[1]) : std::nullopt); },
         Layer::peekCard, Effect::fadeAndScale},
        {"blocked pill",
         [](RingModel& m, bool on) {
             m.setErrorMessage(QStringLiteral("Orvalin is paused"));
             m.setShowBlockedPill(on);
         },
         Layer::blockedPill, Effect::fadeFromTop},
        {"error pill",
         [](RingModel& m, bool on) {
             m.setErrorMessage(on ? std::optional(QStringLiteral("Could not insert")) : std::nullopt);
         },
         Layer::errorPill, Effect::fade},
    };
    for (const auto& c : cases) {
        // Over nothing, as where the window is cut to its drawing, a fade
        // would show black.
        for (const auto& [reduced, cut] : {std::pair{false, false}, {true, false}, {false, true}}) {
            SCOPED_TRACE(testing::Message() << c.name << (reduced ? ", reduced motion" : "") << (cut ? ", cut" : ""));
            Shown shown(liveModel(vanels));
            shown.model->setAnimationDuration(0.16);
            shown.model->setReduceMotion([reduced] { return reduced; });
            shown.view->setFindsDrawnArea(cut);
            auto layer = [&]() -> QWidget* {
                switch (c.layer) {
                case Layer::peekCard: return shown.view->peekCard();
                case Layer::blockedPill: return shown.view->blockedPill();
                default: return shown.view->errorPill();
                }
            };
            const QSize size = shown.view->size();
            const QImage before = ViewRender::widget(*shown.view, size);
            c.set(*shown.model, true);
            shown.settle();
            ASSERT_NE(layer(), nullptr) << "present at once";
            std::vector<LayerTransition*> playing = shown.view->transitions(c.layer);
            if (reduced || cut) {
                EXPECT_TRUE(playing.empty());
            } else {
                ASSERT_EQ(playing.size(), 1u);
                EXPECT_TRUE(playing[0]->isComingIn());
                EXPECT_EQ(playing[0]->effect(), c.effect);
                EXPECT_EQ(playing[0]->layer(), layer());
                const QRect area = layer()->geometry();
                // Nothing of it is seen yet.
                const QImage starting = ViewRender::widget(*shown.view, size);
                EXPECT_EQ(starting.copy(area), before.copy(area));
                ASSERT_TRUE(QTest::qWaitFor([&] { return shown.view->transitions(c.layer).empty(); }, 3000));
            }
            EXPECT_EQ(layer()->graphicsEffect(), nullptr);
            const QImage standing = ViewRender::widget(*shown.view, size);
            EXPECT_NE(standing.copy(layer()->geometry()), before.copy(layer()->geometry())) << "drawn in full";

            c.set(*shown.model, false);
            shown.settle();
            EXPECT_EQ(layer(), nullptr) << "gone at once";
            playing = shown.view->transitions(c.layer);
            if (reduced || cut) {
                EXPECT_TRUE(playing.empty());
            } else {
                ASSERT_EQ(playing.size(), 1u);
                EXPECT_FALSE(playing[0]->isComingIn());
                EXPECT_EQ(playing[0]->effect(), c.effect);
                ASSERT_TRUE(QTest::qWaitFor([&] { return shown.view->transitions(c.layer).empty(); }, 3000));
            }
        }
    }
}

TEST(RadialMenuViewTest, ThePeekCardsButtonsReportThePeekedVanel)
{
    const auto vanels = sampleVanels(5);
    Shown shown(liveModel(vanels));
    shown.model->setPeekVanel(vanels[2]);
    shown.settle();
    PeekCard* card = shown.view->peekCard();
    ASSERT_TRUE(card);
    EXPECT_NEAR(QRectF(card->geometry()).center().x(), shown.model->ringCenter().x(), 1);
    QTest::mouseClick(card->insertButton(), Qt::LeftButton);
    QTest::mouseClick(card->copyButton(), Qt::LeftButton);
    EXPECT_EQ(shown.recorder.events, (std::vector<std::string>{"peekInsert Vanel 3", "peekCopy Vanel 3"}));
}

TEST(RadialMenuViewTest, OnlyTheClipboardOpenersMenuLacksDuplicate)
{
    std::vector<Vanel> vanels = sampleVanels(3);
    vanels.push_back(Vanel::clipboardOpener(vanels.front().boardID, 3));
    vanels.push_back(Vanel::clipboardEntry(QStringLiteral("copied"), vanels.front().boardID, 4));
    Shown shown(liveModel(vanels));
    for (int i : {0, 3, 4}) {
        SCOPED_TRACE(i);
        const QPoint point = shown.placed(i).point.toPoint();
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, shown.view->mapToGlobal(point));
        QApplication::sendEvent(shown.view.get(), &event);
        QMenu* menu = shown.view->openMenu();
        ASSERT_TRUE(menu);
        QStringList titles;
        for (const QAction* action : menu->actions())
            titles << action->text();
        EXPECT_EQ(titles.contains(QStringLiteral("Duplicate")), vanels[i].id != Vanel::clipboardOpenerID);
        EXPECT_TRUE(titles.last().startsWith(QStringLiteral("Hide ")));
        menu->close();
    }
}

// Where the owner says how a menu pops up, a right-click on a vanel hands it
// the vanel's menu at the press instead of showing it; its items still run.
// Elsewhere than on a vanel no menu comes.
TEST(RadialMenuViewTest, AVanelsMenuPopsUpThroughTheOwnersHook)
{
    const auto vanels = sampleVanels(5);
    Shown shown(liveModel(vanels));
    RadialMenuView::Callbacks callbacks = shown.recorder.callbacks();
    std::vector<std::pair<QPointer<QMenu>, QPoint>> handed;
    callbacks.popUpMenu = [&](QMenu& menu, const QPoint& where) { handed.emplace_back(&menu, where); };
    shown.view->setCallbacks(callbacks);
    shown.settle();

    const QPoint background(2, 2);
    ASSERT_EQ(shown.view->hitAt(background)->layer, Layer::catcher);
    QTest::mouseClick(shown.window(), Qt::RightButton, {}, background);
    EXPECT_TRUE(handed.empty());

    const QPoint onVanel = shown.placed(2).point.toPoint();
    QTest::mouseClick(shown.window(), Qt::RightButton, {}, onVanel);
    ASSERT_EQ(handed.size(), 1u);
    QMenu* menu = handed[0].first;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu, shown.view->openMenu());
    EXPECT_EQ(handed[0].second, shown.window()->mapToGlobal(onVanel));
    EXPECT_FALSE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Edit Vanel 3..."));
    menu->actions()[1]->trigger();
    EXPECT_EQ(shown.recorder.events, std::vector<std::string>{"duplicate Vanel 3"});
    menu->close();
}

TEST(RadialMenuViewTest, MenusUseTheStoredNameAndAccessibilityTheDisplayName)
{
    const InstalledBracketTranslator translator;
    const Vanel starter = DefaultVanels::make(DefaultVanels::boardID).front();
    std::vector<Vanel> vanels = sampleVanels(4);
    vanels.insert(vanels.begin(), starter);
    Shown shown(liveModel(vanels));

    QContextMenuEvent event(QContextMenuEvent::Mouse, shown.placed(0).point.toPoint(),
                            shown.view->mapToGlobal(shown.placed(0).point.toPoint()));
    QApplication::sendEvent(shown.view.get(), &event);
    QMenu* menu = shown.view->openMenu();
    ASSERT_TRUE(menu);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Edit ") + starter.name + QStringLiteral("..."));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Duplicate"));
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), QStringLiteral("Hide ") + starter.name);
    actions[3]->trigger();
    actions[0]->trigger();
    EXPECT_EQ(shown.recorder.events,
              (std::vector<std::string>{"hide " + starter.name.toStdString(), "edit " + starter.name.toStdString()}));
    menu->close();

    RingVanelItem* item = shown.view->item(starter.id);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), BracketTranslator::bracketed(starter.name));
    EXPECT_EQ(accessible->text(QAccessible::Description),
              QStringLiteral("Inserts the ") + BracketTranslator::bracketed(starter.name) + QStringLiteral(" instruction"));
    // The press action runs the vanel as a click would.
    shown.recorder.events.clear();
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(shown.recorder.events, std::vector<std::string>{"tap " + starter.name.toStdString()});

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(shown.view->centreButton());
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Orvalin"));
    EXPECT_EQ(button->text(QAccessible::Description), QStringLiteral("Closes your actions"));
}

TEST(RadialMenuViewTest, GroupsHaveNoTooltipAndTheirHintOpensThem)
{
    std::vector<Vanel> vanels = sampleVanels(5);
    vanels[1].actionType = ActionType(ActionType::group);
    Shown shown(liveModel(vanels));
    EXPECT_EQ(shown.view->item(vanels[0].id)->toolTip(), QStringLiteral("Types Vanel 1"));
    EXPECT_FALSE(shown.view->item(vanels[0].id)->toolTip().isEmpty());
    EXPECT_TRUE(shown.view->item(vanels[1].id)->toolTip().isEmpty());
    EXPECT_EQ(shown.view->item(vanels[1].id)->accessibleDescription(), QStringLiteral("Opens Vanel 2"));

    QHelpEvent help(QEvent::ToolTip, shown.placed(0).point.toPoint(),
                    shown.view->mapToGlobal(shown.placed(0).point.toPoint()));
    QApplication::sendEvent(shown.view.get(), &help);
    EXPECT_EQ(QToolTip::text(), PlainToolTip::of(QStringLiteral("Types Vanel 1")));
    QToolTip::hideText();

    shown.model->setShowsPreviewOnHover(false);
    shown.settle();
    for (const Vanel& vanel : vanels)
        EXPECT_TRUE(shown.view->item(vanel.id)->toolTip().isEmpty());
}

TEST(RadialMenuViewTest, WithoutATextOfItsOwnTheTooltipIsTheVanelPreview)
{
    std::vector<Vanel> vanels = sampleVanels(5);
    vanels[0].actionType = ActionType(ActionType::copyToClipboard);
    vanels[0].templateText = QStringLiteral("Sign off as {{app}}");
    Shown shown(liveModel(vanels));
    RadialMenuView::Callbacks callbacks = shown.view->callbacks();
    callbacks.previewText = nullptr;
    shown.view->setCallbacks(callbacks);
    shown.settle();
    EXPECT_EQ(shown.view->item(vanels[0].id)->toolTip(),
              QStringLiteral("What Vanel 1 copies\n\nSign off as the app you are typing in"));
}

TEST(RadialMenuViewTest, VanelsOpenOneAfterAnotherUnlessMotionIsReduced)
{
    const auto vanels = sampleVanels(7);
    for (const bool reduced : {false, true}) {
        Shown shown(liveModel(vanels, false));
        shown.model->setAnimationDuration(0.16);
        shown.model->setReduceMotion([reduced] { return reduced; });
        shown.model->setIsOpen(true);
        // Seen as the ring opens, before the event loop runs: placing the
        // names runs it, on a busy machine long enough for the motion to end.
        shown.view->takeInNow();
        for (const Vanel& vanel : vanels) {
            RingVanelItem* item = shown.view->item(vanel.id);
            ASSERT_TRUE(item);
            EXPECT_EQ(item->isAnimating(), !reduced) << reduced;
            EXPECT_DOUBLE_EQ(item->appearance(), reduced ? 1.0 : 0.0) << reduced;
        }
        shown.settle();
        if (!reduced) {
            // 12 ms apart, and from the sixth on all wait 60 ms.
            const double delays[]{0, 0.012, 0.024, 0.036, 0.048, 0.06, 0.06};
            for (size_t i = 0; i < vanels.size(); ++i) {
                EXPECT_NEAR(shown.view->item(vanels[i].id)->startDelay(), delays[i], 1e-9) << i;
                EXPECT_DOUBLE_EQ(shown.view->item(vanels[i].id)->response(), 0.16) << i;
            }
            EXPECT_TRUE(QTest::qWaitFor([&] { return !shown.view->item(vanels[6].id)->isAnimating(); }, 5000));
            EXPECT_DOUBLE_EQ(shown.view->item(vanels[6].id)->appearance(), 1);
        }
        shown.model->setIsOpen(false);
        shown.view->takeInNow();
        if (!reduced) {
            // They leave in the ring's order, with the same waits.
            std::map<QUuid, double> waits;
            for (QObject* drawn : shown.view->drawingOrder())
                if (auto* item = qobject_cast<RingVanelItem*>(drawn); item && item->isLeaving())
                    waits[item->id()] = item->startDelay();
            ASSERT_EQ(waits.size(), vanels.size());
            const double delays[]{0, 0.012, 0.024, 0.036, 0.048, 0.06, 0.06};
            for (size_t i = 0; i < vanels.size(); ++i)
                EXPECT_NEAR(waits[vanels[i].id], delays[i], 1e-9) << i;
        }
        shown.settle();
        EXPECT_TRUE(shown.view->shownVanels().empty());
    }
}

int vanelParts(const RadialMenuView& view)
{
    int vanels = 0;
    for (QObject* part : view.drawingOrder())
        vanels += qobject_cast<RingVanelItem*>(part) != nullptr;
    return vanels;
}

// The same ring in a view of its own, drawn from nothing an earlier view kept.
QImage drawnAfresh(const RingModel& like)
{
    RingVanelLayer::forgetKeptPictures();
    VanelSprites::shared().clear();
    RingModel model;
    model.takeLookOf(like);
    model.setIsPicture(false);
    model.setPanelSize(like.panelSize());
    model.setButtonPoint(like.buttonPoint());
    model.setRingCenter(like.ringCenter());
    model.setRingRadius(like.ringRadius());
    model.setRings(like.rings());
    model.setLabelWidth(like.labelWidth());
    model.setPlaced(like.placed());
    model.setIsOpen(true);
    RadialMenuView view(model);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QApplication::processEvents();
    view.refresh();
    return ViewRender::widget(view, view.size());
}

// A ring whose names were never placed opens without placing them: each
// stands where it stands until its search is done (on the axis where nothing
// covers the vanel, at the search's fallback on an outer ring), the searches
// run in the frames after the first, and the ring then draws as one whose
// names were placed before it opened.
TEST(RadialMenuViewTest, NamesNotYetPlacedArePlacedInTheFramesAfterTheFirst)
{
    auto model = liveModel(sampleVanels(12));
    model->setReduceMotion([] { return true; });
    RadialMenuView view(*model);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    EXPECT_TRUE(view.isPlacingNames());
    EXPECT_EQ(model->placementCacheCount(), 0) << "no name searched for before the first frame";
    const auto placementOf = [](const VanelView::Look& look) {
        return RingModel::NamePlacement{look.nameShift, look.nameSide, look.nameClear, std::nullopt, look.nameScale};
    };
    const auto& all = model->placed();
    int outer = 0;
    for (const RingModel::Placed& p : all) {
        SCOPED_TRACE(p.slot);
        const RingModel::NamePlacement standing = placementOf(view.item(p.id)->look());
        if (p.ring == 0) {
            EXPECT_EQ(standing, (RingModel::NamePlacement{0, 0, true, std::nullopt, 1}));
        } else {
            const auto inner = std::ranges::find_if(all, [&p](const auto& q) { return q.ring == p.ring - 1; });
            const double fallback = inner->length * 0.15;
            EXPECT_EQ(standing, (RingModel::NamePlacement{fallback, 0, false, std::nullopt, 1}));
            ++outer;
        }
    }
    ASSERT_GT(outer, 0);

    ASSERT_TRUE(QTest::qWaitFor([&view] { return !view.isPlacingNames(); }, 5000));
    int moved = 0;
    for (const RingModel::Placed& p : model->placed()) {
        SCOPED_TRACE(p.slot);
        const RingModel::NamePlacement placed = model->namePlacement(p);
        const VanelView::Look& look = view.item(p.id)->look();
        EXPECT_EQ(placementOf(look), (RingModel::NamePlacement{placed.shift, placed.side, placed.clear, std::nullopt,
                                                               placed.scale}));
        EXPECT_EQ(look.name, placed.text.value_or(p.vanel.name));
        moved += p.ring > 0 && placed.clear;
    }
    EXPECT_GT(moved, 0) << "an outer name found a clear place away from the fallback";
    EXPECT_EQ(ViewRender::widget(view, view.size()), drawnAfresh(*model));
}

// Vanels changed while the ring is open, and again while it is closed: what
// changed is drawn afresh, and a press or a tooltip tells of the vanel as it
// is now, also where nothing drawn changed.
TEST(RadialMenuViewTest, ARingShowsItsVanelsAsTheyAreNow)
{
    Shown shown(liveModel(sampleVanels(5)));
    shown.model->setReduceMotion([] { return true; });
    std::optional<QString> tapped;
    RadialMenuView::Callbacks callbacks = shown.view->callbacks();
    callbacks.onVanelTap = [&tapped](const Vanel& vanel) { tapped = vanel.templateText; };
    callbacks.previewText = [](const Vanel& vanel) { return vanel.templateText; };
    shown.view->setCallbacks(callbacks);
    shown.settle();
    const QImage before = ViewRender::widget(*shown.view, shown.view->size());

    std::vector<RingModel::Placed> placed = shown.model->placed();
    placed[0].vanel.templateText = QStringLiteral("Says hello");
    placed[1].vanel.name = QStringLiteral("Renamed");
    shown.model->setPlaced(placed);
    shown.settle();
    RingVanelItem* first = shown.view->item(placed[0].id);
    first->press();
    EXPECT_EQ(tapped, QStringLiteral("Says hello"));
    EXPECT_EQ(first->toolTip(), QStringLiteral("Says hello"));
    EXPECT_EQ(shown.view->item(placed[1].id)->accessibleName(), QStringLiteral("Renamed"));
    const QImage changed = ViewRender::widget(*shown.view, shown.view->size());
    EXPECT_NE(changed, before);
    EXPECT_EQ(changed, drawnAfresh(*shown.model));

    shown.model->setIsOpen(false);
    shown.settle();
    QApplication::processEvents();
    EXPECT_TRUE(shown.view->shownVanels().empty());
    EXPECT_EQ(vanelParts(*shown.view), 0);
    placed[0].vanel.templateText = QStringLiteral("Says goodbye");
    placed[2].vanel.iconSystemName = QStringLiteral("folder");
    shown.model->setPlaced(placed);
    shown.model->setIsOpen(true);
    shown.settle();
    ASSERT_EQ(shown.view->shownVanels().size(), 5u);
    EXPECT_EQ(vanelParts(*shown.view), 5);
    shown.view->item(placed[0].id)->press();
    EXPECT_EQ(tapped, QStringLiteral("Says goodbye"));
    const QImage reopened = ViewRender::widget(*shown.view, shown.view->size());
    EXPECT_NE(reopened, changed);
    EXPECT_EQ(reopened, drawnAfresh(*shown.model));
}

// A new desktop font while the ring is open: at its next refresh its vanels
// are measured and drawn in it.
TEST(RadialMenuViewTest, ARingRefreshedAfterTheFontChangedIsDrawnInTheNewFont)
{
    Shown shown(liveModel(sampleVanels(5)));
    shown.model->setReduceMotion([] { return true; });
    shown.settle();
    const QImage before = ViewRender::widget(*shown.view, shown.view->size());

    const QFont appFont = QApplication::font();
    QFont wide = appFont;
    wide.setFamily(QStringLiteral("DejaVu Sans Mono"));
    QApplication::setFont(wide);
    shown.view->refresh();
    const QImage refreshed = ViewRender::widget(*shown.view, shown.view->size());
    const QImage fresh = drawnAfresh(*shown.model);
    QApplication::setFont(appFont);
    EXPECT_NE(refreshed, before);
    EXPECT_EQ(refreshed, fresh);
}

// Closed and opened again while its vanels still fade in and out: each vanel
// is shown once, and every item, leaving or shown, goes with the view.
TEST(RadialMenuViewTest, ReopeningWhileVanelsStillLeaveShowsEachVanelOnce)
{
    const auto vanels = sampleVanels(6);
    Shown shown(liveModel(vanels));
    shown.model->setAnimationDuration(0.1);
    for (int round = 0; round < 3; ++round) {
        shown.model->setIsOpen(false);
        shown.settle();
        shown.model->setIsOpen(true);
        shown.settle();
        EXPECT_EQ(shown.view->shownVanels().size(), vanels.size()) << round;
        QTest::qWait(round == 1 ? 400 : 20);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return vanelParts(*shown.view) == int(vanels.size()); }, 5000));
    for (const Vanel& vanel : vanels)
        EXPECT_EQ(shown.view->item(vanel.id)->accessibleName(), vanel.name);
}

TEST(RadialMenuViewTest, IsLaidOutLeftToRightInEveryLanguage)
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    Shown shown(liveModel(sampleVanels(5)));
    EXPECT_EQ(shown.view->layoutDirection(), Qt::LeftToRight);
    const QPointF first = shown.placed(0).point;
    const QPointF second = shown.placed(1).point;
    // The second vanel follows clockwise: to the right of the first.
    EXPECT_GT(second.x(), first.x());
    EXPECT_EQ(shown.view->item(shown.placed(1).id)->centre(), second);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// Along each vanel's axis, from its middle out past its tip, a press lands on
// the vanel exactly as far as it is drawn: the vanels are painted on a
// surface of their own, and their outlines must stay where they are seen.
TEST(RadialMenuViewTest, APressAtAVanelsEdgeLandsWhereTheVanelIsDrawn)
{
    const auto vanels = sampleVanels(5);
    Shown shown(liveModel(vanels));
    shown.model->setReduceMotion([] { return true; });
    shown.model->setIsOpen(false);
    shown.settle();
    shown.model->setIsOpen(true);
    shown.settle();
    const QImage drawn = ViewRender::widget(*shown.view, shown.view->size());
    for (int i = 0; i < int(vanels.size()); ++i) {
        SCOPED_TRACE(i);
        const RingModel::Placed& placed = shown.placed(i);
        const QPointF outward(std::sin(placed.angle), -std::cos(placed.angle));
        // The last step along the axis that the drawing covers.
        double tip = 0;
        for (double r = 0; r < placed.length; r += 1) {
            const QPoint pixel = (placed.point + outward * r).toPoint();
            if (qAlpha(drawn.pixel(pixel)) >= 200)
                tip = r;
        }
        ASSERT_GT(tip, placed.length * 0.3);
        const auto hit = [&](double r) { return shown.view->hitAt(placed.point + outward * r); };
        const RadialMenuView::Hit vanel{Layer::vanel, placed.id};
        EXPECT_EQ(hit(0), vanel);
        EXPECT_EQ(hit(tip - 2), vanel);
        EXPECT_NE(hit(tip + 3), vanel);
    }
}

// To assistive technology every vanel of the open ring is a button inside
// the view, found under its own place on the screen.
TEST(RadialMenuViewTest, EachShownVanelIsAnAccessibleButtonOfTheView)
{
    const auto vanels = sampleVanels(7);
    Shown shown(liveModel(vanels));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(shown.view.get());
    ASSERT_TRUE(view);
    std::map<QString, QAccessibleInterface*> buttons;
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface* child = view->child(i);
        ASSERT_TRUE(child);
        EXPECT_EQ(view->indexOfChild(child), i);
        if (child->role() == QAccessible::Button)
            buttons[child->text(QAccessible::Name)] = child;
    }
    EXPECT_TRUE(buttons.contains(QStringLiteral("Orvalin")));
    for (int i = 0; i < int(vanels.size()); ++i) {
        SCOPED_TRACE(i);
        const auto found = buttons.find(vanels[size_t(i)].name);
        ASSERT_NE(found, buttons.end());
        QAccessibleInterface* button = found->second;
        EXPECT_EQ(button->parent(), view);
        EXPECT_FALSE(button->state().invisible);
        const QPoint onScreen = shown.view->mapToGlobal(shown.placed(i).point.toPoint());
        EXPECT_TRUE(button->rect().contains(onScreen));
        EXPECT_EQ(view->childAt(onScreen.x(), onScreen.y()), button);
    }
}

} // namespace

namespace {

// The area as an image of the view's size: opaque inside, clear outside.
QImage maskOf(const QRegion& area, QSize size)
{
    QImage mask(size, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setClipRegion(area);
    painter.fillRect(mask.rect(), Qt::black);
    return mask;
}

// The area and the pixels within `by` of it along each axis.
QRegion grown(const QRegion& area, int by)
{
    QRegion near = area;
    for (int dy = -by; dy <= by; ++dy)
        for (int dx = -by; dx <= by; ++dx)
            near += area.translated(dx, dy);
    return near;
}

// Pixels of the image drawn at least that opaque, outside the area.
int drawnOutside(const QImage& image, const QImage& mask, int alphaFrom)
{
    int outside = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* drawn = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(drawn[x]) >= alphaFrom && qAlpha(in[x]) == 0)
                ++outside;
    }
    return outside;
}

// Pixels of the area drawn less than a quarter opaque, which show near black
// where the desktop does not blend windows; and all of the area's pixels. An
// edge's pixel at least half covered by the glass, 0.83 opaque, is more; so
// is the tip of a vanel thinner than a pixel where its centre is covered.
std::pair<int, int> faintInside(const QImage& image, const QImage& mask)
{
    int faint = 0;
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* drawn = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(in[x]) == 0)
                continue;
            ++inside;
            if (qAlpha(drawn[x]) < 64)
                ++faint;
        }
    }
    return {faint, inside};
}

// What an X server without compositing shows of the window cut to the area,
// over a green desktop: inside it the pixels over black; in red what is
// drawn solidly outside it.
QImage withoutCompositing(const QImage& image, const QImage& mask)
{
    QImage shown(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* drawn = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out[x] = qAlpha(in[x]) ? (drawn[x] | 0xff000000u)
                     : qAlpha(drawn[x]) >= 128 ? qRgb(255, 0, 0)
                                               : qRgb(40, 120, 90);
    }
    return shown;
}

} // namespace

// The area a desktop without compositing cuts the panel to: from the first
// frame of the opening it is the open ring's, everything solidly drawn lies
// inside it or on its edge, and nothing of it is left faint enough to show
// dark: no shadow nor antialiased edge around a vanel or the button, and no
// vanel still fading in. Closing, the vanels leave it at once.
TEST(RadialMenuViewTest, ItsDrawnAreaHoldsTheWholeDrawingFromTheOpeningsFirstFrame)
{
    const std::vector<FlowerKind> kinds = FlowerKind::allCases();
    for (const int count : {5, 12, 30}) {
        const auto vanels = sampleVanels(count);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const bool glass = k % 2 == 0;
            SCOPED_TRACE(kinds[k].rawValue().toStdString() + " " + std::to_string(count) + (glass ? " glass" : " colour"));
            Shown shown(liveModel(vanels, false));
            shown.view->setFindsDrawnArea(true);
            shown.model->setBloom(Bloom{kinds[k], FlowerTint::blue});
            shown.model->setStyle(RingStyle{glass ? RingStyle::Fill::glass : RingStyle::Fill::color});
            shown.model->setAnimationDuration(0.12);
            shown.model->setHighlightedSlot(shown.placed(1).slot);
            shown.model->setExecutingVanelID(vanels[2].id);
            shown.settle();
            const QRegion closed = shown.view->drawnArea();
            EXPECT_TRUE(closed.boundingRect().contains(shown.model->buttonPoint().toPoint()));

            shown.model->setIsOpen(true);
            shown.settle();
            const QRegion opening = shown.view->drawnArea();
            for (int i = 0; i < count; ++i)
                EXPECT_TRUE(opening.contains(shown.placed(i).point.toPoint())) << i;
            const QImage image = ViewRender::widget(*shown.view, shown.view->size())
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage mask = maskOf(opening, image.size());
            // The outer half of the glass's hairline rim lies on the edge's
            // next pixels.
            EXPECT_EQ(drawnOutside(image, maskOf(grown(opening, 1), image.size()), 128), 0);
            const auto [faint, inside] = faintInside(image, mask);
            EXPECT_EQ(faint, 0);
            EXPECT_LT(inside, image.width() * image.height() * 3 / 4);
            if (count == 12 || k == 0 || ::testing::Test::HasFailure())
                ViewRender::savePng(withoutCompositing(image, mask),
                                    QStringLiteral("uncomposited-%1-%2").arg(kinds[k].rawValue()).arg(count));
            QTest::qWait(200);
            EXPECT_TRUE(shown.view->drawnArea() == opening);

            shown.model->setIsOpen(false);
            shown.settle();
            QApplication::processEvents();
            EXPECT_TRUE(shown.view->drawnArea() == closed);
        }
    }
}

// Whoever hears that the ring opened may press a vanel at once: the view
// takes the opening in when asked, before the event loop turns, and the
// refresh it had queued changes nothing more.
TEST(RadialMenuViewTest, TakesAnOpeningInAtOnceWhenAsked)
{
    const auto vanels = sampleVanels(12);
    Shown shown(liveModel(vanels, false));
    shown.view->setFindsDrawnArea(true);
    shown.model->setAnimationDuration(0.2);
    shown.settle();
    const QRegion closed = shown.view->drawnArea();
    QSignalSpy changes(shown.view.get(), &RadialMenuView::drawnAreaChanged);

    shown.model->setIsOpen(true);
    EXPECT_EQ(shown.view->drawnArea(), closed) << "nothing is taken in before it is asked for";
    shown.view->takeInNow();
    EXPECT_EQ(changes.count(), 1);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(shown.view->drawnArea().contains(shown.placed(i).point.toPoint())) << i;
    const QRegion opening = shown.view->drawnArea();

    QApplication::processEvents();
    EXPECT_EQ(shown.view->drawnArea(), opening);
    EXPECT_EQ(changes.count(), 1);
}

// The areas of a widget painted while it is watched.
class PaintedAreas final : public QObject {
public:
    explicit PaintedAreas(QWidget& widget) : m_widget(widget) { widget.installEventFilter(this); }
    ~PaintedAreas() override { m_widget.removeEventFilter(this); }
    PaintedAreas(const PaintedAreas&) = delete;
    PaintedAreas& operator=(const PaintedAreas&) = delete;

    QRegion painted;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_widget && event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget& m_widget;
};

// Once the open ring is drawn, a change to one vanel repaints that vanel
// alone: a frame that repaints the whole panel sends the window system the
// whole picture again.
TEST(RadialMenuViewTest, OnceOpenAChangeRepaintsOnlyWhatItChanges)
{
    auto model = liveModel(sampleVanels(12));
    model->setReduceMotion([] { return true; });
    Shown shown(std::move(model));
    // The opening's own frames are over.
    QTest::qWait(50);
    const RingModel::Placed& highlighted = shown.placed(3);
    const QRect item = shown.view->item(highlighted.id)->geometry();
    ASSERT_FALSE(item.isEmpty());

    PaintedAreas areas(*shown.view);
    shown.model->setHighlightedSlot(highlighted.slot);
    QTest::qWait(50);
    EXPECT_TRUE(areas.painted.intersects(item)) << "the highlight was not drawn";
    const QRect changed = item | shown.view->item(highlighted.id)->geometry();
    const QRect bounds = areas.painted.boundingRect();
    EXPECT_TRUE(changed.contains(bounds)) << "painted " << bounds.width() << "x" << bounds.height() << " of a "
                                          << shown.view->width() << "x" << shown.view->height() << " view";
}

// Where nothing is cut to the drawn area it is not found at all (a large
// ring took tens of milliseconds at each opening), and the view draws as for
// a desktop that blends windows, shadows and all; asked for, the area is
// found at once, and the shadows that would show black over nothing go.
TEST(RadialMenuViewTest, FindsItsDrawnAreaOnlyWhileAskedTo)
{
    const auto vanels = sampleVanels(12);
    Shown shown(liveModel(vanels, false));
    shown.model->setStyle(RingStyle{RingStyle::Fill::color});
    shown.settle();
    QSignalSpy changes(shown.view.get(), &RadialMenuView::drawnAreaChanged);
    EXPECT_FALSE(shown.view->findsDrawnArea());
    shown.model->setIsOpen(true);
    shown.settle();
    EXPECT_TRUE(shown.view->drawnArea().isEmpty());
    EXPECT_EQ(changes.count(), 0);
    const auto render = [&] {
        return ViewRender::widget(*shown.view, shown.view->size()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage blended = render();

    shown.view->setFindsDrawnArea(true);
    EXPECT_EQ(changes.count(), 1);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(shown.view->drawnArea().contains(shown.placed(i).point.toPoint())) << i;
    const QImage cut = render();
    // Past the antialiased edge.
    const QImage mask = maskOf(grown(shown.view->drawnArea(), 2), cut.size());
    EXPECT_GT(drawnOutside(blended, mask, 8), 1000) << "the shadows beyond the vanels";
    EXPECT_EQ(drawnOutside(cut, mask, 8), 0);

    shown.view->setFindsDrawnArea(false);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(shown.view->drawnArea().isEmpty());
    EXPECT_TRUE(render() == blended);
}

namespace {

// One open ring of long, narrow vanels, as many vanels with long names make.
std::unique_ptr<RingModel> narrowRing(const std::vector<Vanel>& vanels)
{
    auto model = std::make_unique<RingModel>();
    model->setReduceMotion([] { return true; });
    model->setBloom(Bloom{FlowerKind::daisy, FlowerTint::blue});
    const QPointF centre(300, 300);
    model->setPanelSize(QSizeF(600, 600));
    model->setRingCenter(centre);
    model->setButtonPoint(centre);
    model->setRingRadius(280);
    const int count = int(vanels.size());
    constexpr double length = 240;
    constexpr double middle = 23 + length / 2;
    std::vector<RingModel::Placed> placed;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * M_PI * i / count;
        const QPointF point(centre.x() + middle * std::sin(angle), centre.y() - middle * std::cos(angle));
        placed.emplace_back(vanels[size_t(i)].id, vanels[size_t(i)], point, angle, length, count, i, 0);
    }
    model->setPlaced(std::move(placed));
    model->setIsOpen(true);
    return model;
}

} // namespace

// The icon of a narrow vanel stands out of its outline; a window cut to the
// drawn area keeps the pixels the icon paints and none of the icon's box that
// it leaves clear, which showed as a black square.
TEST(RadialMenuViewTest, TheDrawnAreaHoldsAnIconStandingOutButNotItsClearBox)
{
    const auto vanels = sampleVanels(48);
    Shown shown(narrowRing(vanels));
    shown.view->setFindsDrawnArea(true);
    shown.settle();
    const QImage image = ViewRender::widget(*shown.view, shown.view->size())
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRegion& area = shown.view->drawnArea();

    int standingOut = 0;
    int painted = 0;
    int clearOutside = 0;
    for (const Vanel& vanel : vanels) {
        const RingVanelItem* item = shown.view->item(vanel.id);
        ASSERT_TRUE(item);
        const VanelView::Look& look = item->look();
        const double d = look.diameter;
        const QRectF square(-d / 2, -d / 2, d, d);
        const QRectF box = VanelView::iconBox(look, square, VanelView::drawing(look, square)).translated(item->centre());
        QPainterPath boxPath;
        boxPath.addRect(box);
        if (item->outline().contains(boxPath))
            continue;
        ++standingOut;
        // The icon alone, drawn as the vanel draws it.
        QImage icon(image.size(), QImage::Format_ARGB32_Premultiplied);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        const QPixmap pixmap =
            SymbolIcon::tinted(look.vanel.iconSystemName, VanelView::iconPixels(look, 1), Qt::black, 1);
        painter.drawPixmap(box, pixmap, QRectF(pixmap.rect()));
        painter.end();
        const QRect pixels = box.toAlignedRect() & image.rect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QPoint p(x, y);
                if (qAlpha(icon.pixel(p)) >= 128) {
                    ++painted;
                    EXPECT_TRUE(area.contains(p)) << vanel.name.toStdString() << " " << x << "," << y;
                } else if (qAlpha(icon.pixel(p)) == 0 && qAlpha(image.pixel(p)) < 8) {
                    ++clearOutside;
                    EXPECT_FALSE(area.contains(p)) << vanel.name.toStdString() << " " << x << "," << y;
                }
            }
        }
    }
    EXPECT_GT(standingOut, 0) << "the ring's vanels are narrow";
    EXPECT_GT(painted, 0);
    EXPECT_GT(clearOutside, 0);
    const QImage mask = maskOf(area, image.size());
    EXPECT_EQ(faintInside(image, mask).first, 0);
    ViewRender::savePng(withoutCompositing(image, mask), QStringLiteral("uncomposited-narrow-icons"));
}

// A name the search let stand beside the axis keeps its whole width, and on
// a narrow vanel its letters reach past the outline; a window cut to the
// drawn area keeps every pixel they paint at least half opaque (they were cut
// at the outline: "mmarise th…"), and none of the room around them.
TEST(RadialMenuViewTest, TheDrawnAreaHoldsTheLettersOfNamesReachingPastTheirOutline)
{
    const QSize window(300, 300);
    const Vanel vanel = sampleVanels(1).front();
    struct Case {
        const char* name;
        double angle;
        double side;
        bool highlighted;
    };
    const Case cases[] = {
        {"upright, beside the axis", 0, 0.5, false},
        {"turned", 0.7, 0.5, false},
        {"turned the other way, grown", -2.1, -3, true},
    };
    for (const Case& c : cases) {
        VanelView::Look look;
        look.vanel = vanel;
        look.bloom = Bloom{FlowerKind::daisy, FlowerTint::blue};
        look.siblings = 24;
        look.diameter = 200;
        look.angle = c.angle;
        look.showsIcon = false;
        look.name = QStringLiteral("Gen 15 / Summarise this");
        look.nameClear = true;
        look.nameSide = c.side;
        look.isHighlighted = c.highlighted;
        look.castsShadows = false;
        RingVanelItem item(vanel.id, nullptr);
        item.place(look, QPointF(150.3, 149.6));

        DrawnArea drawn;
        drawn.start(window);
        item.addDrawnArea(drawn);
        const QRegion area = drawn.region();
        QImage image(window, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item.paint(painter);
        painter.end();

        // The name alone, drawn as the vanel draws it.
        const double d = look.diameter;
        const QRectF square(-d / 2, -d / 2, d, d);
        const VanelView::Drawing drawing = VanelView::drawing(look, square);
        const double scale = VanelView::displayScale(look);
        QImage name(window, QImage::Format_ARGB32_Premultiplied);
        name.fill(Qt::transparent);
        painter.begin(&name);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(item.centre());
        painter.scale(scale, scale);
        VanelView::paintName(painter, look, square, drawing, Qt::black);
        painter.end();

        QPainterPath outline = QTransform()
                                   .translate(item.centre().x(), item.centre().y())
                                   .scale(scale, scale)
                                   .translate(-item.centre().x(), -item.centre().y())
                                   .map(item.outline());
        int lettersOutside = 0;
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) {
                const QPoint p(x, y);
                if (qAlpha(name.pixel(p)) < 128 || outline.contains(QPointF(p) + QPointF(0.5, 0.5)))
                    continue;
                ++lettersOutside;
                EXPECT_TRUE(area.contains(p)) << c.name << " " << x << "," << y;
            }
        }
        EXPECT_GT(lettersOutside, 20) << c.name << ": the name is wider than the vanel";
        const QImage mask = maskOf(area, window);
        EXPECT_EQ(faintInside(image, mask).first, 0) << c.name;
        if (c.angle == 0 || ::testing::Test::HasFailure())
            ViewRender::savePng(withoutCompositing(image, mask), QStringLiteral("uncomposited-long-name"));
    }
}

namespace {

// A live ring of that many vanels on one ring, as the panel lays out a store
// too large for rings of five.
std::unique_ptr<RingModel> oneRingModel(int count)
{
    const QPointF centre(260, 260);
    auto model = std::make_unique<RingModel>();
    model->setBloom(Bloom{FlowerKind::daisy, FlowerTint::blue});
    model->setVanelLabels(VanelLabels::iconAndText);
    model->setAnimationDuration(0);
    model->setPanelSize({520, 520});
    model->setButtonPoint(centre);
    model->setRingCenter(centre);
    model->setPlaced(RingSamples::layOneRing(sampleVanels(count), centre));
    model->setIsOpen(true);
    return model;
}

QString nameOf(int i)
{
    return QStringLiteral("Vanel %1").arg(i + 1);
}

// The vanel a whole pixel lies on, by its angle: a sliver is a fraction of
// a pixel wide, and a press comes at a whole pixel, rarely on the sliver's
// own axis.
int vanelUnder(const RingModel& model, const QPoint& pixel)
{
    const QPointF out = QPointF(pixel) - model.ringCenter();
    const double angle = std::atan2(out.x(), -out.y());
    int nearest = -1;
    double closest = M_PI;
    for (const RingModel::Placed& placed : model.placed()) {
        const double apart = std::abs(std::remainder(placed.angle - angle, 2 * M_PI));
        if (apart < closest) {
            closest = apart;
            nearest = placed.slot;
        }
    }
    return nearest;
}

TEST(RadialMenuViewBandTest, ARingOfAThousandIsDrawnVanelByVanelAsBefore)
{
    Shown shown(oneRingModel(1000));
    EXPECT_TRUE(shown.view->band().isEmpty());
    for (int i : {0, 500, 999})
        EXPECT_TRUE(shown.view->item(shown.placed(i).id)) << i;
    const QImage drawn = ViewRender::widget(*shown.view, shown.view->size());
    shown.view->setSliversFrom(std::numeric_limits<int>::max());
    shown.settle();
    EXPECT_EQ(ViewRender::widget(*shown.view, shown.view->size()), drawn);
}

// Where the slivers' outlines lie: not their shadows, rims and smeared names,
// which at this size drew a haze around the ring rather than anything one
// can read.
TEST(RadialMenuViewBandTest, TheBandIsDrawnWhereItsVanelsOutlinesLie)
{
    struct Case {
        int count;
        RingStyle::Fill fill;
    };
    for (const Case& c : {Case{RingBand::sliversFrom, RingStyle::Fill::glass},
                          Case{RingBand::sliversFrom, RingStyle::Fill::color}, Case{10000, RingStyle::Fill::color},
                          Case{50000, RingStyle::Fill::glass}}) {
        SCOPED_TRACE(c.count);
        SCOPED_TRACE(int(c.fill));
        Shown shown(oneRingModel(c.count));
        RingStyle style;
        style.fill = c.fill;
        shown.model->setStyle(style);
        shown.settle();
        ASSERT_EQ(shown.view->band().indices().size(), std::size_t(c.count));
        EXPECT_FALSE(shown.view->item(shown.placed(0).id));
        const QImage band = ViewRender::widget(*shown.view, shown.view->size());
        const QString kind = c.fill == RingStyle::Fill::glass ? QStringLiteral("glass") : QStringLiteral("colour");
        ViewRender::savePng(band, QStringLiteral("ring-band-%1-").arg(c.count) + kind);

        const QImage outlines = ViewRender::painting(shown.view->size(), [&](QPainter& painter) {
            for (const RingModel::Placed& placed : shown.model->placed()) {
                VanelView::Look look;
                look.bloom = shown.model->bloom();
                look.angle = placed.angle;
                look.diameter = placed.length;
                look.siblings = placed.siblings;
                const double d = placed.length;
                painter.fillPath(VanelView::outlineOf(look, QRectF(placed.point - QPointF(d, d) / 2, QSizeF(d, d))),
                                 Qt::black);
            }
        });
        // The button lies over both.
        const QRectF button(shown.model->buttonPoint() - QPointF(30, 30), QSizeF(60, 60));
        int both = 0;
        int either = 0;
        for (int y = 0; y < band.height(); ++y) {
            for (int x = 0; x < band.width(); ++x) {
                if (button.contains(QPointF(x, y)))
                    continue;
                const bool inBand = qAlpha(band.pixel(x, y)) > 8;
                const bool inOutlines = qAlpha(outlines.pixel(x, y)) > 8;
                both += inBand && inOutlines;
                either += inBand || inOutlines;
            }
        }
        EXPECT_GT(double(both) / either, 0.95);
    }
}

TEST(RadialMenuViewBandTest, APressOnTheBandLandsOnTheVanelUnderIt)
{
    Shown shown(oneRingModel(10000));
    // Away from the axes, where a whole pixel lies on the line between two
    // wedges.
    for (int k : {1234, 3000, 6666, 8888}) {
        SCOPED_TRACE(k);
        const QPoint point = shown.placed(k).point.toPoint();
        const int i = vanelUnder(*shown.model, point);
        ASSERT_FALSE(shown.view->item(shown.placed(i).id));
        shown.recorder.events.clear();
        shown.click(point);
        EXPECT_EQ(shown.recorder.events, std::vector<std::string>{"tap " + nameOf(i).toStdString()});

        QContextMenuEvent event(QContextMenuEvent::Mouse, point, shown.view->mapToGlobal(point));
        QApplication::sendEvent(shown.view.get(), &event);
        QMenu* menu = shown.view->openMenu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Edit ") + nameOf(i) + QStringLiteral("..."));
        menu->close();

        QHelpEvent help(QEvent::ToolTip, point, shown.view->mapToGlobal(point));
        QApplication::sendEvent(shown.view.get(), &help);
        EXPECT_EQ(QToolTip::text(), PlainToolTip::of(QStringLiteral("Types ") + nameOf(i)));
        QToolTip::hideText();
    }
    // Beyond the slivers' tips: the catcher.
    const QPointF centre = shown.model->ringCenter();
    EXPECT_EQ(shown.view->hitAt(centre + (shown.placed(0).point - centre) * 1.9)->layer, Layer::catcher);
}

TEST(RadialMenuViewBandTest, AVanelTheKeysOrAPressReachIsDrawnAsAnItemAboveTheBand)
{
    Shown shown(oneRingModel(10000));
    const RingModel::Placed& highlighted = shown.placed(4321);
    shown.model->setHighlightedSlot(highlighted.slot);
    shown.settle();
    RingVanelItem* item = shown.view->item(highlighted.id);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->look().isHighlighted);
    EXPECT_EQ(shown.view->band().indexOf(highlighted.id), std::nullopt);
    EXPECT_EQ(shown.view->hitAt(highlighted.point), (RadialMenuView::Hit{Layer::vanel, highlighted.id}));
    EXPECT_EQ(shown.view->band().indices().size(), 9999u);

    // The next key moves on: the one before goes back into the band.
    const RingModel::Placed& next = shown.placed(4322);
    shown.model->setHighlightedSlot(next.slot);
    shown.model->setExecutingVanelID(shown.placed(10).id);
    shown.settle();
    EXPECT_FALSE(shown.view->item(highlighted.id));
    EXPECT_TRUE(shown.view->band().indexOf(highlighted.id));
    ASSERT_TRUE(shown.view->item(next.id));
    EXPECT_TRUE(shown.view->item(next.id)->look().isHighlighted);
    ASSERT_TRUE(shown.view->item(shown.placed(10).id));
    EXPECT_TRUE(shown.view->item(shown.placed(10).id)->look().isExecuting);
    EXPECT_EQ(shown.view->shownVanels().size(), 10000u);
}

TEST(RadialMenuViewBandTest, AssistiveTechnologyListsEveryVanelOfTheBand)
{
    Shown shown(oneRingModel(10000));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(shown.view.get());
    ASSERT_TRUE(view);
    ASSERT_GE(view->childCount(), 10000);
    QSet<QString> names;
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface* child = view->child(i);
        ASSERT_TRUE(child);
        ASSERT_EQ(view->indexOfChild(child), i);
        if (child->role() == QAccessible::Button)
            names.insert(child->text(QAccessible::Name));
    }
    for (int i = 0; i < 10000; ++i)
        ASSERT_TRUE(names.contains(nameOf(i))) << i;

    const QPoint point = shown.placed(6000).point.toPoint();
    const int under = vanelUnder(*shown.model, point);
    const QPoint onScreen = shown.view->mapToGlobal(point);
    QAccessibleInterface* seen = view->childAt(onScreen.x(), onScreen.y());
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->text(QAccessible::Name), nameOf(under));
    EXPECT_EQ(seen->text(QAccessible::Description), QStringLiteral("Inserts the ") + nameOf(under)
                                                        + QStringLiteral(" instruction"));
    EXPECT_EQ(seen->parent(), view);
    // A sliver's box is a pixel or two wide, and the pixel lies beside its axis.
    EXPECT_TRUE(seen->rect().adjusted(-1, -1, 1, 1).contains(onScreen));
    shown.recorder.events.clear();
    seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(shown.recorder.events, std::vector<std::string>{"tap " + nameOf(under).toStdString()});
}

TEST(RadialMenuViewBandTest, TheBandComesInAsItsVanelsWouldUnlessTheWindowIsCut)
{
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut);
        auto model = oneRingModel(10000);
        model->setAnimationDuration(0.16);
        model->setIsOpen(false);
        Shown shown(std::move(model));
        shown.view->setFindsDrawnArea(cut);
        shown.model->setIsOpen(true);
        shown.view->takeInNow();
        ASSERT_FALSE(shown.view->band().isEmpty());
        if (cut) {
            EXPECT_EQ(shown.view->band().appearance(), 1);
            // The window keeps the band's pixels and nothing beyond its tips.
            for (int i : {0, 3333, 9999}) {
                const RingModel::Placed& placed = shown.placed(i);
                EXPECT_TRUE(shown.view->drawnArea().contains(placed.point.toPoint())) << i;
                const QPointF beyond = shown.model->ringCenter() + (placed.point - shown.model->ringCenter()) * 2;
                EXPECT_FALSE(shown.view->drawnArea().contains(beyond.toPoint())) << i;
            }
            continue;
        }
        EXPECT_EQ(shown.view->band().appearance(), 0);
        bool between = false;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const double appearance = shown.view->band().appearance();
                between = between || (appearance > 0 && appearance < 1);
                return appearance == 1;
            },
            3000));
        EXPECT_TRUE(between);
    }
}

} // namespace
