/*
 * Builds the flower's panel, view and controller and joins them to the hot keys, the execution
 * service and the desktop. Input from the ring, the panel and the keys ends in calls on the
 * controller; the controller in turn asks back through hooks for measures, the front app and the
 * running of a vanel. The end of a run comes back to finishRun(), which records it, lets the
 * controller finish and takes the ring's keys again. Many hooks hold bare pointers to the
 * controller, so the destructor clears those on the view, panel and keys before letting it go.
 * start() follows construction, and reloadSettings() passes through it again.
 */
#include "OrvalinAppKit/Flower/FlowerAssembly.h"

#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"
#include "OrvalinAppKit/Flower/VanelHostingView.h"
#include "OrvalinAppKit/Flower/VanelPanel.h"
#include "OrvalinAppKit/Menus/PanelMenuPopup.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "OrvalinServices/Desktop/FullScreenWatcher.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "OrvalinUI/Ring/VanelLabel.h"
#include "OrvalinUI/Ring/VanelLengthMemo.h"
#include "Platform/DesktopSpace.h"
#include "Platform/MotionPreference.h"

#include <QMouseEvent>
#include <QTimer>

#include <utility>

FlowerAssembly::FlowerAssembly(Parts parts)
    : m_parts(parts)
    , m_fullScreen(std::make_unique<FullScreenWatcher>(parts.frontApp, parts.screenWindows))
    , m_panel(std::make_unique<VanelPanel>())
    , m_view(new VanelHostingView)
{
    m_panel->setContentView(m_view);
    m_view->model().setReduceMotion([&motion = parts.motion] { return motion.reducesMotion(); });
    // The controller keeps working with the view, panel and full-screen watcher given here, so
    // they are made first; the wiring below needs the controller in turn.
    m_controller = std::make_unique<VanelPanelController>(
        parts.repository, parts.permissions, parts.gate, *m_view,
        PanelEnvironment{*m_panel, parts.screens, parts.clicks, *m_fullScreen, parts.scheduler, parts.clock});
    RadialMenuView::Callbacks callbacks = routes(*m_controller);
    // A vanel's menu is a popup of the ring's own window where the desktop
    // tiles any other.
    callbacks.popUpMenu = [panel = m_panel.get()](QMenu& menu, const QPoint& where) {
        PanelMenuPopup::popUp(menu, *panel, panel->popupHost(), where);
    };
    m_view->menuView().setCallbacks(std::move(callbacks));
    wireLayoutMeasures();
    wireExecution();
    wireKeys();
    wirePanel();
}

FlowerAssembly::~FlowerAssembly()
{
    // Nothing may reach the controller while the pieces go.
    m_view->menuView().setCallbacks({});
    m_panel->onRightMouseDown = nullptr;
    m_panel->onLeftMouse = nullptr;
    // The hot keys were handed in and are not owned here. Their handlers point at the controller,
    // so navigation is ended and each handler emptied before the controller is reset.
    HotkeyCoordinator& keys = m_parts.hotkeys;
    keys.endRingNavigation();
    keys.onSummon = nullptr;
    keys.onDirection = nullptr;
    keys.onActivate = nullptr;
    keys.onSlot = nullptr;
    keys.onCancel = nullptr;
    m_controller.reset();
}

// Safe to call repeatedly: the shortcut is registered anew each time, as it may have changed, but
// while one preparation is waiting no second is queued. Two reloads before the event loop turns
// therefore prepare the ring once, with the later settings.
void FlowerAssembly::start()
{
    m_parts.hotkeys.registerSummon(m_parts.repository.settings().summonShortcut);
    // Fitting a large ring's lengths takes a while: not while the app starts.
    if (std::exchange(m_preparationDue, true))
        return;
    // The view is the timer's context, so a preparation still waiting when the view is destroyed
    // does not run.
    QTimer::singleShot(0, m_view, [this] {
        // Cleared before the work, so a start() made from within prepareRing() can queue another
        // round.
        m_preparationDue = false;
        m_controller->prepareRing();
    });
}

// The flag covers the gap between start() and the timer, when the view has not yet been asked to
// prepare.
bool FlowerAssembly::isPreparingRing() const
{
    return m_preparationDue || m_view->isPreparingRing();
}

// The controller takes the settings in first, so the ring start() prepares is built from the new
// ones.
void FlowerAssembly::reloadSettings()
{
    m_controller->reloadSettings();
    start();
}

RadialMenuView::Callbacks FlowerAssembly::routes(VanelPanelController& controller)
{
    // The desktop space is asked for at each event rather than kept. Only the centre button's drag
    // is converted to screen points; the other positions are passed on as the view gives them.
    auto screenPoint = [](QPointF desktop) { return DesktopSpace::current().toScreen(desktop); };
    VanelPanelController* c = &controller;
    RadialMenuView::Callbacks routes;
    routes.onCenterTap = [c] { c->centreTapped(); };
    routes.onCenterDragMoved = [c, screenPoint](QPointF p) { c->dragButtonTo(screenPoint(p)); };
    routes.onCenterDragBegan = [c, screenPoint](QPointF p) { c->beginButtonDrag(screenPoint(p)); };
    routes.onCenterDragEnded = [c] { c->endButtonDrag(); };
    routes.onVanelTap = [c](const Vanel& v) { c->select(v, false); };
    routes.onBackgroundTap = [c](QPointF p) { c->backgroundTapped(p); };
    routes.onVanelDragBegan = [c](const Vanel& v) { c->beginVanelDrag(v); };
    routes.onVanelDragMoved = [c](QPointF p) { c->vanelDragMoved(p); };
    routes.onVanelDragEnded = [c] { c->endVanelDrag(); };
    routes.onHideVanel = [c](const Vanel& v) { c->hide(v); };
    routes.onEditVanel = [c](const Vanel& v) { c->editVanel(v); };
    routes.onDuplicateVanel = [c](const Vanel& v) { c->duplicate(v); };
    routes.onBlockedTap = [c] { c->blockedTapped(); };
    routes.onPeekInsert = [c](const Vanel& v) { c->peekInsert(v); };
    routes.onPeekCopy = [c](const Vanel& v) { c->peekCopy(v); };
    return routes;
}

void FlowerAssembly::wireLayoutMeasures()
{
    VanelPanelController& c = *m_controller;
    const VanelHostingView* view = m_view;
    // One for the app's life: a flower built again after a reload asks the
    // same question, and fitting a thousand names takes many frames.
    static const auto memo = std::make_shared<VanelLengthMemo>();
    // Measures the names as shown, in the user's language, not as stored. Kind, text scale and
    // label style are read from the model at each call, so the answer follows the look in use
    // then.
    c.nameReach = [view](const std::vector<Vanel>& vanels, int siblings, double base) {
        QStringList names;
        names.reserve(qsizetype(vanels.size()));
        for (const Vanel& v : vanels)
            names << StarterText::name(v);
        const RingModel& model = view->model();
        return memo->lengthToFit(names, model.bloom().kind, siblings, base, model.textScale(),
                                 model.vanelLabels() != VanelLabels::textOnly);
    };
    c.labelMeasure = [](const QString& name) {
        const QSizeF size = VanelLabel::size(name, VanelLabel::maximumWidth);
        return RadialSize{size.width(), size.height()};
    };
}

void FlowerAssembly::wireExecution()
{
    VanelPanelController& c = *m_controller;
    ExecutionCoordinator& execution = m_parts.execution;
    ActiveApplicationService& activeApp = m_parts.activeApp;
    c.onPeekSelection = [&execution] { return execution.snapshotContext(); };
    c.onActiveBundleID = [&activeApp]() -> std::optional<QString> {
        const std::optional<TargetApp> front = activeApp.frontmost();
        return front ? front->bundleID : std::nullopt;
    };
    // A run may end after this object has gone, so the completion holds a weak pointer to m_alive
    // and checks it before it touches `this`.
    std::weak_ptr<int> alive = m_alive;
    c.onExecute = [this, alive, &execution](const Vanel& vanel) {
        // Only the id is kept for the end of the run, which is what the recent list records.
        execution.execute(vanel, [this, alive, id = vanel.id](std::optional<QString> message) {
            if (alive.lock())
                finishRun(id, message);
        });
    };
}

// No message means the run went well. Only such a run enters the recent list and the count, and
// only then is onRunCounted called, after the controller has finished with it; a run with a
// message just hands that to the controller.
void FlowerAssembly::finishRun(const QUuid& id, const std::optional<QString>& message)
{
    if (!message) {
        m_parts.recent.record(id);
        // The run went well whatever the count's file says; memory keeps the
        // count, and the next write of the file carries it.
        if (m_parts.repository.recordExecution())
            Log::event(QStringLiteral("run_count_not_saved"));
    }
    m_controller->finishExecution(message);
    if (!message && onRunCounted)
        onRunCounted();
    retakeRingKeys();
}

// Takes the navigation keys only while the ring is still shown; after a run that closed it they
// must stay free for other apps.
void FlowerAssembly::retakeRingKeys()
{
    if (m_controller->isRingShown())
        m_parts.hotkeys.beginRingNavigation();
}

void FlowerAssembly::wireKeys()
{
    VanelPanelController* c = m_controller.get();
    HotkeyCoordinator& keys = m_parts.hotkeys;
    keys.onSummon = [c] { c->summon(); };
    keys.onDirection = [c](double dx, double dy) { c->highlightTowards(dx, dy); };
    keys.onActivate = [c] { c->activateHighlighted(); };
    keys.onSlot = [c](int slot) { c->activateSlot(slot); };
    // One Escape steps back one level: the peek card, an inner ring, the ring.
    keys.onCancel = [c] { c->close(); };
    // The keys are taken or given back before the outer hook hears of the change. That hook is
    // looked up at each call, so it may be set after construction.
    c->onRingVisibilityChanged = [this, &keys](bool shown) {
        if (shown)
            keys.beginRingNavigation();
        else
            keys.endRingNavigation();
        if (onRingVisibilityChanged)
            onRingVisibilityChanged(shown);
    };
}

void FlowerAssembly::wirePanel()
{
    VanelPanelController* c = m_controller.get();
    // The controller gets the press twice over: relative to the panel, and in whole global
    // coordinates.
    m_panel->onRightMouseDown = [c](QMouseEvent& event) {
        return c->rightMouseDown(event.position(), event.globalPosition().toPoint());
    };
    m_panel->onLeftMouse = [c](QMouseEvent& event) { return c->arrangeOnRing(event); };
    // The view's area sits at the panel's top left.
    RadialMenuView& view = m_view->menuView();
    // The connection has the view as its context and ends with it. The signal reports later
    // changes only, so the present area is handed over once below.
    QObject::connect(&view, &RadialMenuView::drawnAreaChanged, m_view,
                     [panel = m_panel.get(), &view] { panel->setDrawnArea(view.drawnArea()); });
    m_panel->setDrawnArea(view.drawnArea());
    // The view is told to work out its drawn area only while the panel is cut to it.
    m_panel->watchCut([&view](bool cuts) { view.setFindsDrawnArea(cuts); });
    // A rehearsed ring passes its frame size on, so the panel can get ready for it before the ring
    // opens.
    m_view->onRingRehearsed = [panel = m_panel.get()](const QSizeF& frame) { panel->readyForFrame(frame); };
}
