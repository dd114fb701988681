#include "OrvalinAppKit/Flower/FlowerAssembly.h"

#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"
#include "OrvalinAppKit/Flower/VanelHostingView.h"
#include "OrvalinAppKit/Flower/VanelPanel.h"
#include "OrvalinServices/AI/AIKeyStore.h"
#include "OrvalinServices/Documents/LocalDocumentLinks.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "OrvalinServices/Text/GrabReleasingKeySender.h"
#include "OrvalinServices/Text/KeyCode.h"
#include "OrvalinUI/Ring/PeekCard.h"
#include "OrvalinUI/Ring/RingVanelItem.h"
#include "OrvalinUI/Ring/RingVanelLayer.h"
#include "OrvalinUI/Ring/VanelView.h"
#include "OrvalinUI/Widgets/CapsuleButton.h"
#include "Platform/Fakes/FakeHotKeys.h"
#include "Platform/Fakes/FakeKeychain.h"
#include "Platform/Fakes/FakeMotionPreference.h"
#include "Platform/Fakes/FakeWorkspace.h"
#include "tests/OrvalinAppKit/Flower/FlowerDesk.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/FakeTextDesk.h"
#include "tests/Support/LogLines.h"
#include "tests/Support/ReadOnlyFolder.h"
#include "tests/Support/TemporaryFolder.h"
#include "tests/Support/ViewRender.h"
#include "tests/Support/WindowWatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const RunningApp editor{QStringLiteral("org.example.Editor"), QStringLiteral("Editor"), 42, 7};

// The whole flower over fake desktops: the summon key, the ring's keys and
// clicks on the view go through the real controller and execution road into
// a fake focused field.
struct FlowerAssemblyTest : ::testing::Test {
    FlowerDesk desk;
    FakeTextDesk text;
    FakeKeychain keychain;
    AIKeyStore aiKeys{keychain};
    QNetworkAccessManager network;
    FakeWorkspace workspace;
    FakeHotKeys hotKeys;
    HotkeyCoordinator hotkeys{hotKeys};
    // As in the app: keys sent into other apps first let go of the ring's keys.
    GrabReleasingKeySender keys{text.keys, [this] { hotkeys.releaseForSyntheticKeys(); }};
    SelectionService selection{text.permissions, JSONFileStore(text.state.path()), true,
                               {text.accessibility, text.clipboard, keys, text.scheduler, text.clock}};
    InsertionService insertion{text.permissions, text.activeApp, true,
                               {text.accessibility, text.clipboard, keys, text.scheduler}};
    TemporaryFolder folder;
    DocumentReader documents{LocalDocumentLinks(JSONFileStore(folder.path()))};
    ExecutionCoordinator execution{{desk.repository, selection, insertion, text.activeApp, aiKeys, network,
                                    workspace, text.scheduler, text.clock, documents}};
    QSettings appSettings{folder.path() + QStringLiteral("/app.ini"), QSettings::IniFormat};
    RecentStore recent{appSettings};
    FakeMotionPreference motion;
    FlowerAssembly flower{{desk.repository, desk.permissions, desk.gate, execution, text.activeApp, recent, hotkeys,
                           desk.screens, desk.clicks, desk.frontApp, desk.screenWindows, text.scheduler, motion,
                           desk.clock}};
    std::vector<bool> visibility;

    FlowerAssemblyTest()
    {
        text.frontApp.front = editor;
        text.accessibility.selection = QStringLiteral("teh");
        // Every vanel of the ring puts in a text that names it.
        for (Vanel v : desk.repository.ringVanels(desk.repository.defaultBoard())) {
            v.templateText = QStringLiteral("Text of ") + v.name + QStringLiteral(": {{selection}}");
            desk.repository.upsert(v, false);
        }
        flower.onRingVisibilityChanged = [this](bool shown) { visibility.push_back(shown); };
        flower.start();
    }

    const RingModel& model() { return flower.view().model(); }
    void waitUntilPrepared()
    {
        const QDeadlineTimer deadline(10000);
        while (flower.isPreparingRing() && !deadline.hasExpired())
            QCoreApplication::processEvents();
        ASSERT_FALSE(flower.isPreparingRing());
    }
    // The ring opened with the settings as stored, once every name is
    // placed; none when it did not open with that many vanels.
    RadialMenuView* openWithNamesPlaced(int count)
    {
        flower.reloadSettings();
        flower.open();
        RadialMenuView& view = flower.view().menuView();
        view.refresh();
        if (!QTest::qWaitFor([&view] { return !view.isPlacingNames(); }, 5000) || int(model().placed().size()) != count)
            return nullptr;
        return &view;
    }
    bool navigationKeysLive() const { return hotKeys.idOf(KeyCode::arrowUp) != 0; }
    void press(quint32 keysym, quint32 modifiers = 0)
    {
        hotKeys.press(keysym, modifiers);
        hotKeys.release(keysym, modifiers);
    }
    // The default shortcut, Ctrl+Alt+Space.
    void summon() { press(KeyCode::space, HotKeys::control | HotKeys::alt); }
    static QString delivered(const Vanel& v) { return QStringLiteral("Text of ") + v.name + QStringLiteral(": teh"); }
    std::optional<Vanel> highlighted()
    {
        for (const RingModel::Placed& p : model().placed())
            if (model().highlightedSlot() == p.slot)
                return p.vanel;
        return std::nullopt;
    }
};

// What the first frame of the open ring's vanels painted in the flower's
// panel: each vanel drawn, where it stood, as the frame began.
class FirstRingFrame : public QObject {
public:
    struct Drawn {
        QUuid id;
        QString name;
        QPointF centre;
        double appearance;
    };

    explicit FirstRingFrame(FlowerAssembly& flower) : m_flower(flower) { qApp->installEventFilter(this); }
    ~FirstRingFrame() override { qApp->removeEventFilter(this); }

    std::optional<std::vector<Drawn>> drawn;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* layer = qobject_cast<RingVanelLayer*>(watched);
        if (drawn || event->type() != QEvent::Paint || !layer || layer->window() != &m_flower.panel()
            || !m_flower.view().model().isOpen() || layer->items().empty())
            return false;
        drawn.emplace();
        for (const RingVanelItem* item : layer->items())
            if (item->appearance() > 0)
                drawn->push_back({item->id(), item->look().vanel.name, item->centre(), item->appearance()});
        return false;
    }

private:
    FlowerAssembly& m_flower;
};

// The flower places the ring's names while it waits for the first summon, a
// little at a time, and the ring shown then places none of its own.
TEST_F(FlowerAssemblyTest, TheNamesArePlacedWhileIdleAndTheShownRingReusesThem)
{
    EXPECT_TRUE(flower.isPreparingRing());
    EXPECT_EQ(model().placementCacheCount(), 0) << "nothing is placed before the app is idle";
    waitUntilPrepared();
    const int placedAhead = model().placementCacheCount();
    EXPECT_GT(placedAhead, 0);

    flower.controller().open();
    QCoreApplication::processEvents();
    ASSERT_TRUE(model().isOpen());
    ASSERT_FALSE(model().placed().empty());
    EXPECT_EQ(model().placementCacheCount(), placedAhead);
}

// The rings prepared while idle hold the vanels as they were then: a vanel
// changed in the store afterwards shows changed at the next summon, whether
// the preparation was done or still under way.
TEST_F(FlowerAssemblyTest, AVanelChangedAfterItsRingWasPreparedShowsChangedAtTheSummon)
{
    waitUntilPrepared();
    for (const bool preparationDone : {true, false}) {
        SCOPED_TRACE(preparationDone ? "prepared" : "preparing");
        flower.controller().prepareRing();
        if (preparationDone)
            waitUntilPrepared();
        ASSERT_EQ(flower.isPreparingRing(), !preparationDone);
        Vanel changed = desk.repository.ringVanels(desk.repository.defaultBoard()).at(1);
        changed.name = preparationDone ? QStringLiteral("Renamed once done") : QStringLiteral("Renamed meanwhile");
        changed.templateText = QStringLiteral("New text of ") + changed.name;
        desk.repository.upsert(changed, false);

        summon();
        QCoreApplication::processEvents();
        ASSERT_TRUE(model().isOpen());
        const auto shown = std::find_if(model().placed().begin(), model().placed().end(),
                                        [&](const RingModel::Placed& p) { return p.id == changed.id; });
        ASSERT_NE(shown, model().placed().end());
        EXPECT_EQ(shown->vanel.name, changed.name);
        EXPECT_EQ(shown->vanel.templateText, changed.templateText);
        flower.controller().close();
        text.scheduler.runAll();
        ASSERT_FALSE(model().isOpen());
    }
}

// Once the names are placed, each prepared ring is opened where nothing
// shows it (the first opening's costs paid while idle); the flower stays
// closed and no window is made. Preparing again, during or after, opens none
// again.
TEST_F(FlowerAssemblyTest, ThePreparedRingsAreOpenedOnceUnseenWhileTheFlowerStaysClosed)
{
    // The flower's own panel shows its button as ever.
    const WindowWatch windows(&flower.panel());
    const bool panelShown = flower.panel().isVisible();
    flower.reloadSettings();
    flower.reloadSettings();
    waitUntilPrepared();
    EXPECT_EQ(flower.view().rehearsals(), 2) << "the rings at the button and at the screen's centre";
    EXPECT_TRUE(flower.view().onRingRehearsed) << "the panel is readied for the ring's frame after it";
    EXPECT_EQ(windows.shown, 0);
    EXPECT_EQ(windows.made, 0);
    EXPECT_EQ(flower.panel().isVisible(), panelShown);
    EXPECT_FALSE(model().isOpen());
    EXPECT_TRUE(model().placed().empty());

    flower.reloadSettings();
    waitUntilPrepared();
    EXPECT_EQ(flower.view().rehearsals(), 2);
}

// A ring shown before the names were placed has paid the first opening's
// costs itself: nothing is opened unseen afterwards.
TEST_F(FlowerAssemblyTest, NoRingIsOpenedUnseenOnceOneWasShown)
{
    flower.open();
    QCoreApplication::processEvents();
    ASSERT_TRUE(model().isOpen());
    flower.controller().close();
    text.scheduler.runAll();
    flower.reloadSettings();
    waitUntilPrepared();
    EXPECT_EQ(flower.view().rehearsals(), 0);
}

TEST_F(FlowerAssemblyTest, TheSummonKeyOpensTheRingWhoseKeysRunTheHighlightedVanelIntoTheFrontApp)
{
    summon();
    ASSERT_TRUE(model().isOpen());
    EXPECT_TRUE(navigationKeysLive());
    EXPECT_EQ(visibility, std::vector<bool>{true});

    press(KeyCode::arrowRight);
    const std::optional<Vanel> chosen = highlighted();
    ASSERT_TRUE(chosen);
    press(KeyCode::returnKey);
    text.scheduler.runAll();

    EXPECT_EQ(text.accessibility.written, QStringList{delivered(*chosen)});
    EXPECT_EQ(recent.load(), std::vector<QUuid>{chosen->id});
    EXPECT_EQ(desk.repository.usage().executions, 1);
    EXPECT_FALSE(model().isOpen());
    EXPECT_FALSE(navigationKeysLive());
    EXPECT_EQ(visibility, (std::vector<bool>{true, false}));
}

// A run that went well stays a success when its count cannot be written: the
// log says so, memory keeps the count, and the next write of the file carries it.
TEST_F(FlowerAssemblyTest, ARunWhoseCountTheStoreRefusesStaysASuccessAndIsLogged)
{
    if (!ReadOnlyFolder::holds())
        GTEST_SKIP() << "this file system lets root write into a read-only folder";
    LogLines log;
    int counted = 0;
    flower.onRunCounted = [&] { ++counted; };
    const Vanel first = desk.repository.ringVanels(desk.repository.defaultBoard()).front();
    {
        ReadOnlyFolder readOnly(desk.t.folder.path());
        summon();
        press(KeyCode::digits[0]);
        text.scheduler.runAll();
    }
    EXPECT_EQ(text.accessibility.written, QStringList{delivered(first)});
    EXPECT_FALSE(model().errorMessage());
    EXPECT_FALSE(model().isOpen());
    EXPECT_EQ(recent.load(), std::vector<QUuid>{first.id});
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(log.lines().count(QStringLiteral("[orvalin] run_count_not_saved")), 1);
    EXPECT_EQ(desk.repository.usage().executions, 1);
    EXPECT_EQ(desk.t.store.load<UsageStats>(QStringLiteral("usage")), std::nullopt);

    summon();
    press(KeyCode::digits[0]);
    text.scheduler.runAll();
    EXPECT_EQ(log.lines().count(QStringLiteral("[orvalin] run_count_not_saved")), 1);
    const auto stored = desk.t.store.load<UsageStats>(QStringLiteral("usage"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->executions, 2);
}

TEST_F(FlowerAssemblyTest, AFailedRunShowsItsMessageThreeSecondsAndIsNotRecorded)
{
    // Shortcuts do not exist on this desktop: such a run always fails.
    Vanel first = desk.repository.ringVanels(desk.repository.defaultBoard()).front();
    first.actionType = ActionType::fromRawValue(QStringLiteral("run_shortcut"));
    desk.repository.upsert(first, false);
    summon();
    press(KeyCode::digits[0]);
    text.scheduler.advance(std::chrono::milliseconds(2999));
    ASSERT_TRUE(model().errorMessage());
    EXPECT_TRUE(model().errorMessage()->contains(first.name));
    EXPECT_TRUE(model().isOpen());
    text.scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(model().errorMessage());
    EXPECT_FALSE(model().isOpen());
    EXPECT_TRUE(recent.load().empty());
    EXPECT_EQ(desk.repository.usage().executions, 0);
}

TEST_F(FlowerAssemblyTest, EscapeStepsBackOneLevel)
{
    Settings s = desk.repository.settings();
    s.clickPeeks = true;
    desk.repository.update(s);
    summon();
    press(KeyCode::digits[1]);
    ASSERT_TRUE(model().peekVanel());

    press(KeyCode::escape);
    EXPECT_FALSE(model().peekVanel());
    EXPECT_TRUE(model().isOpen());
    press(KeyCode::escape);
    EXPECT_FALSE(model().isOpen());
    EXPECT_FALSE(navigationKeysLive());
    EXPECT_TRUE(text.accessibility.written.isEmpty());
}

TEST_F(FlowerAssemblyTest, AClickOnAVanelOfTheViewRunsItAndOneOnTheButtonClosesTheRing)
{
    flower.open();
    RadialMenuView& view = flower.view().menuView();
    view.refresh();
    const RingModel::Placed second = model().placed().at(1);
    QTest::mouseClick(&view, Qt::LeftButton, {}, second.point.toPoint());
    text.scheduler.runAll();
    EXPECT_EQ(text.accessibility.written, QStringList{delivered(second.vanel)});

    flower.open();
    view.refresh();
    ASSERT_TRUE(model().isOpen());
    QTest::mouseClick(&view, Qt::LeftButton, {}, model().buttonPoint().toPoint());
    EXPECT_FALSE(model().isOpen());
    EXPECT_EQ(text.accessibility.written.size(), 1);
}

// The desktop's choice is asked at every opening: a change while the app runs
// counts from the next ring on, both ways.
TEST_F(FlowerAssemblyTest, TheRingFollowsTheDesktopsMotionChoiceAsItChanges)
{
    RadialMenuView& view = flower.view().menuView();
    auto openAndLook = [&] {
        summon();
        view.refresh();
        std::vector<RingVanelItem*> items;
        for (const RingModel::Placed& p : model().placed())
            items.push_back(view.item(p.vanel.id));
        return items;
    };
    auto closeFully = [&] {
        press(KeyCode::escape);
        text.scheduler.runAll();
        view.refresh();
        ASSERT_FALSE(model().isOpen());
    };
    const struct {
        bool reduces;
        bool animates;
    } steps[] = {{false, true}, {true, false}, {false, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.reduces ? "motion reduced" : "motion on");
        motion.reduces = step.reduces;
        const std::vector<RingVanelItem*> items = openAndLook();
        ASSERT_GE(items.size(), 2u);
        EXPECT_EQ(model().effectiveDuration() > 0, step.animates);
        for (RingVanelItem* item : items) {
            ASSERT_TRUE(item);
            EXPECT_EQ(item->isAnimating(), step.animates);
            EXPECT_EQ(item->appearance() == 1.0, !step.animates);
        }
        // One after another while animating: the second vanel waits.
        EXPECT_EQ(items[1]->startDelay() > 0, step.animates);
        closeFully();
    }
}

// Without the floating button, the summon key and the menu's open both show
// the ring at the pointer; the ring's keys are taken only once it is on
// screen, and go with it.
TEST_F(FlowerAssemblyTest, WithoutTheFloatingButtonTheRingOpensOnScreenAtThePointer)
{
    Settings s = desk.repository.settings();
    s.presence.floatingButton = false;
    desk.repository.update(s);
    flower.reloadSettings();
    ASSERT_FALSE(flower.panel().isOnScreen());
    std::vector<bool> onScreenWhenShown;
    flower.onRingVisibilityChanged = [&](bool shown) {
        if (shown)
            onScreenWhenShown.push_back(flower.panel().isOnScreen());
    };
    const struct {
        const char* route;
        std::function<void()> open;
        QPointF pointer;
    } routes[] = {{"summon key", [this] { summon(); }, {500, 400}},
                  {"menu", [this] { flower.open(); }, {900, 300}}};
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        desk.screens.pointer = r.pointer;
        EXPECT_FALSE(navigationKeysLive());
        r.open();
        ASSERT_TRUE(model().isOpen());
        EXPECT_TRUE(flower.panel().isOnScreen());
        EXPECT_TRUE(navigationKeysLive());
        const QPointF centre = flower.panel().frame().center();
        EXPECT_NEAR(centre.x(), r.pointer.x(), 1);
        EXPECT_NEAR(centre.y(), r.pointer.y(), 1);

        press(KeyCode::escape);
        text.scheduler.runAll();
        EXPECT_FALSE(flower.panel().isOnScreen());
        EXPECT_FALSE(navigationKeysLive());
    }
    EXPECT_EQ(onScreenWhenShown, (std::vector<bool>{true, true}));
}

// A run's keys let go of the ring's keys. A ring still shown when the run is
// over, kept open or showing its message, takes them back until it goes.
TEST_F(FlowerAssemblyTest, TheRingsKeysComeBackAfterARunsKeysWhileTheRingStaysShown)
{
    const std::vector<Vanel> ring = desk.repository.ringVanels(desk.repository.defaultBoard());
    ASSERT_GE(ring.size(), 2u);
    const struct {
        const char* run;
        bool keepsOpen;
        std::function<void(Vanel&)> make;
        std::optional<QString> selection;
        std::optional<QString> message;
    } runs[] = {
        {"typed, kept open", true, [](Vanel& v) { v.typesInsteadOfPaste = true; }, QStringLiteral("teh"),
         std::nullopt},
        // The selection is copied with Ctrl+C, and the copy says so in the ring.
        {"copied, showing its message", false,
         [](Vanel& v) { v.actionType = ActionType::fromRawValue(QStringLiteral("copy_to_clipboard")); },
         std::nullopt, QStringLiteral("Copied.")},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.run);
        Settings s = desk.repository.settings();
        s.keepsFlowerOpen = r.keepsOpen;
        desk.repository.update(s);
        Vanel first = ring.front();
        r.make(first);
        desk.repository.upsert(first, false);
        text.accessibility.selection = r.selection;
        text.keys.presses.clear();

        summon();
        ASSERT_TRUE(navigationKeysLive());
        press(KeyCode::digits[0]);
        text.scheduler.advance(std::chrono::milliseconds(1000));
        ASSERT_FALSE(text.keys.presses.empty()) << "the run sent keys";
        ASSERT_TRUE(model().isOpen());
        EXPECT_EQ(model().errorMessage(), r.message);
        EXPECT_TRUE(navigationKeysLive());

        press(KeyCode::escape);
        text.scheduler.runAll();
        EXPECT_FALSE(model().isOpen());
        EXPECT_FALSE(navigationKeysLive());
        desk.repository.upsert(ring.front(), false);
    }
}

// Copy on the peek card runs the vanel once as a copy: the text of its
// document goes to the clipboard, and the stored vanel stays as it is. Insert
// runs the stored vanel, which follows its document.
TEST_F(FlowerAssemblyTest, CopyOnThePeekCardLeavesTheStoredVanelAsItIs)
{
    Settings s = desk.repository.settings();
    s.clickPeeks = true;
    desk.repository.update(s);
    const QString path = folder.filePath(QStringLiteral("brief.md"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Dear team, please read {{selection}}.");
    file.close();
    Vanel linked = desk.repository.ringVanels(desk.repository.defaultBoard()).front();
    linked.linkedDocument = documents.link(path);
    linked.templateText = QStringLiteral("What the document said before");
    desk.repository.upsert(linked, false);
    const Vanel stored = desk.repository.vanel(linked.id).value();
    RadialMenuView& view = flower.view().menuView();
    // The card's own button, as a click on it.
    const auto choose = [&](CapsuleButton* (PeekCard::*button)() const) {
        summon();
        press(KeyCode::digits[0]);
        view.refresh();
        ASSERT_NE(view.peekCard(), nullptr);
        (view.peekCard()->*button)()->click();
        text.scheduler.runAll();
    };

    // The document is read off the event loop; the run goes on once it is.
    const auto settles = [&](const std::function<bool()>& done) {
        return waitUntil([&] {
            text.scheduler.runAll();
            return done();
        });
    };
    choose(&PeekCard::copyButton);
    EXPECT_TRUE(settles([&] { return text.clipboard.plainText() == QStringLiteral("Dear team, please read teh."); }));
    EXPECT_EQ(text.clipboard.plainText(), QStringLiteral("Dear team, please read teh."));
    EXPECT_TRUE(text.accessibility.written.isEmpty());
    EXPECT_EQ(desk.repository.vanel(linked.id), stored);

    choose(&PeekCard::insertButton);
    EXPECT_TRUE(settles([&] { return !text.accessibility.written.isEmpty(); }));
    EXPECT_EQ(text.accessibility.written, QStringList{QStringLiteral("Dear team, please read teh.")});
    const Vanel followed = desk.repository.vanel(linked.id).value();
    EXPECT_EQ(followed.templateText, QStringLiteral("Dear team, please read {{selection}}."));
    EXPECT_EQ(followed.actionType, stored.actionType);
    EXPECT_EQ(followed.revision, stored.revision + 1);
}

TEST_F(FlowerAssemblyTest, TheOpenFlowerIsDrawnWithEveryVanelAroundItsButton)
{
    motion.reduces = true;
    flower.open();
    press(KeyCode::arrowDown);
    RadialMenuView& view = flower.view().menuView();
    view.refresh();
    const QImage image = ViewRender::widget(view, view.size());
    ViewRender::savePng(image, QStringLiteral("flower-open"));

    ASSERT_EQ(image.size(), model().panelSize().toSize());
    const auto covered = [&image](const QPointF& p) {
        return ViewRender::coveredPixels(image, QRect(p.toPoint() - QPoint(3, 3), QSize(7, 7)), 1);
    };
    EXPECT_GT(covered(model().buttonPoint()), 0);
    for (const RingModel::Placed& p : model().placed())
        EXPECT_GT(covered(p.point), 0) << p.vanel.name.toStdString();
    // Beyond the ring only the invisible catcher lies.
    EXPECT_EQ(ViewRender::coveredPixels(image, QRect(0, 0, 6, 6), 1), 0);
}

// The live panel is as large as its vanels' drawings reach: the turned
// petals of some kinds reach past their squares, and none is cut at the
// panel's edge, resting or running, on rings of 5, 12 and 30.
TEST_F(FlowerAssemblyTest, TheOpenPanelHoldsEveryVanelsWholeDrawing)
{
    motion.reduces = true;
    const Board board = desk.repository.defaultBoard();
    const Vanel sample = desk.repository.ringVanels(board).front();
    for (const int count : {5, 12, 30}) {
        for (int shown = int(desk.repository.ringVanels(board).size()); shown < count; ++shown) {
            Vanel more = sample;
            more.id = QUuid::createUuid();
            more.name = QStringLiteral("Rewrite this far more politely %1").arg(shown);
            more.slot = desk.repository.nextFreeSlotIn(board.id);
            desk.repository.upsert(more, true);
        }
        for (const FlowerKind kind : FlowerKind::allCases()) {
            SCOPED_TRACE(kind.rawValue().toStdString() + " " + std::to_string(count));
            Settings s = desk.repository.settings();
            s.bloom.kind = kind;
            desk.repository.update(s);
            // Every name in its place, where it may reach furthest.
            RadialMenuView* view = openWithNamesPlaced(count);
            ASSERT_NE(view, nullptr);
            for (const RingModel::Placed& p : model().placed()) {
                RingVanelItem* item = view->item(p.vanel.id);
                ASSERT_NE(item, nullptr);
                VanelView::Look look = item->look();
                look.isExecuting = true;
                item->place(look, p.point);
                EXPECT_TRUE(view->rect().contains(item->geometry())) << p.vanel.name.toStdString();
            }
            flower.controller().close();
            text.scheduler.runAll();
        }
    }
}

} // namespace

namespace {

// The surface pixels the letters of a vanel's name cover, where it stands.
std::vector<QPoint> nameInk(const RingVanelItem& item)
{
    const VanelView::Look& look = item.look();
    const QRectF square(-look.diameter / 2, -look.diameter / 2, look.diameter, look.diameter);
    const double scale = VanelView::displayScale(look);
    const QRect area = item.geometry();
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(item.centre() - QPointF(area.topLeft()));
    painter.scale(scale, scale);
    VanelView::paintName(painter, look, square, VanelView::drawing(look, square), Qt::black);
    painter.end();
    std::vector<QPoint> ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                ink.push_back(area.topLeft() + QPoint(x, y));
    return ink;
}

int inside(const std::vector<QPoint>& ink, const QPainterPath& outline)
{
    return int(std::count_if(ink.begin(), ink.end(),
                             [&outline](const QPoint& p) { return outline.contains(QPointF(p) + QPointF(0.5, 0.5)); }));
}

} // namespace

// A sixth and a seventh vanel go onto a second ring, between and partly
// beneath the first ring's vanels: every name stays readable, clear of the
// other names and of every outline drawn over it, and no name of the first
// ring reaches out over a vanel of the second.
TEST_F(FlowerAssemblyTest, VanelsOfASecondRingLeaveEveryNameClear)
{
    motion.reduces = true;
    Settings s = desk.repository.settings();
    s.bloom = Bloom{FlowerKind::daisy, FlowerTint::graphite};
    desk.repository.update(s);
    const Board board = desk.repository.defaultBoard();
    const Vanel sample = desk.repository.ringVanels(board).front();
    const QStringList added{QStringLiteral("Translate"), QStringLiteral("Reply politely")};
    for (const int count : {5, 6, 7}) {
        SCOPED_TRACE(count);
        for (int shown = int(desk.repository.ringVanels(board).size()); shown < count; ++shown) {
            Vanel more = sample;
            more.id = QUuid::createUuid();
            more.name = added[shown - 5];
            more.slot = desk.repository.nextFreeSlotIn(board.id);
            desk.repository.upsert(more, true);
        }
        RadialMenuView* view = openWithNamesPlaced(count);
        ASSERT_NE(view, nullptr);
        ViewRender::savePng(ViewRender::widget(*view, view->size()),
                            QStringLiteral("flower-daisy-%1-vanels").arg(count));

        std::vector<const RingVanelItem*> items;
        std::vector<std::vector<QPoint>> inks;
        for (const RingModel::Placed& p : model().placed()) {
            const RingVanelItem* item = view->item(p.vanel.id);
            ASSERT_NE(item, nullptr);
            items.push_back(item);
            inks.push_back(nameInk(*item));
            ASSERT_FALSE(inks.back().empty()) << p.vanel.name.toStdString() << " shows no name";
        }
        for (size_t a = 0; a < items.size(); ++a) {
            std::vector<QPoint> outside;
            std::copy_if(inks[a].begin(), inks[a].end(), std::back_inserter(outside), [&](const QPoint& p) {
                return !items[a]->outline().contains(QPointF(p) + QPointF(0.5, 0.5));
            });
            const QSet<QPoint> letters(inks[a].begin(), inks[a].end());
            for (size_t b = 0; b < items.size(); ++b) {
                if (a == b)
                    continue;
                const std::string pair =
                    items[a]->look().vanel.name.toStdString() + " / " + items[b]->look().vanel.name.toStdString();
                EXPECT_FALSE(std::any_of(inks[b].begin(), inks[b].end(),
                                         [&letters](const QPoint& p) { return letters.contains(p); }))
                    << pair << ": two names share pixels";
                EXPECT_EQ(inside(outside, items[b]->outline()), 0) << pair << ": a name reaches over another vanel";
                if (items[b]->ring() < items[a]->ring()) {
                    EXPECT_EQ(inside(inks[a], items[b]->outline()), 0) << pair << ": a name lies beneath a vanel above it";
                }
            }
        }
        flower.controller().close();
        text.scheduler.runAll();
    }
}

// The summon's first frame already draws the whole ring as it settles:
// every vanel of the store, named and where it belongs, whether the names
// were placed while idle or are still being placed (at the start, or with
// the settings just reloaded). Only where a name stands is left for the
// frames after, and it is in place once they are done.
TEST_F(FlowerAssemblyTest, TheSummonsFirstFrameDrawsEveryVanelWhereItBelongs)
{
    enum class Before { justStarted, preparedWhileIdle, settingsReloaded };
    for (const Before before : {Before::justStarted, Before::preparedWhileIdle, Before::settingsReloaded}) {
        SCOPED_TRACE(int(before));
        motion.reduces = true;
        if (before == Before::preparedWhileIdle) {
            waitUntilPrepared();
        } else if (before == Before::settingsReloaded) {
            flower.reloadSettings();
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(flower.isPreparingRing(), before != Before::preparedWhileIdle);
        FirstRingFrame frame(flower);
        summon();
        ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.drawn.has_value(); }, 5000));

        std::vector<Vanel> stored = desk.repository.ringVanels(desk.repository.defaultBoard());
        ASSERT_FALSE(stored.empty());
        ASSERT_EQ(frame.drawn->size(), stored.size());
        for (const FirstRingFrame::Drawn& d : *frame.drawn) {
            const auto vanel = std::ranges::find(stored, d.id, &Vanel::id);
            ASSERT_NE(vanel, stored.end()) << d.name.toStdString();
            EXPECT_EQ(d.name, vanel->name);
            EXPECT_EQ(d.appearance, 1) << d.name.toStdString();
            const auto placed = std::ranges::find(model().placed(), d.id, &RingModel::Placed::id);
            ASSERT_NE(placed, model().placed().end());
            EXPECT_EQ(d.centre, placed->point) << d.name.toStdString();
        }
        RadialMenuView& view = flower.view().menuView();
        ASSERT_TRUE(QTest::qWaitFor([&view] { return !view.isPlacingNames(); }, 5000));
        RingModel& ring = flower.view().model();
        for (const RingModel::Placed& p : ring.placed()) {
            const VanelView::Look& look = view.item(p.id)->look();
            const RingModel::NamePlacement placement = ring.namePlacement(p);
            EXPECT_EQ((RingModel::NamePlacement{look.nameShift, look.nameSide, look.nameClear, std::nullopt,
                                                look.nameScale}),
                      (RingModel::NamePlacement{placement.shift, placement.side, placement.clear, std::nullopt,
                                                placement.scale}))
                << p.vanel.name.toStdString();
        }

        flower.controller().close();
        text.scheduler.runAll();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !model().isOpen() && model().placed().empty(); }, 5000));
    }
}
