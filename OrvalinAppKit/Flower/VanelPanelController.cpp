/*
 * Runs the flower's life from button to ring and back. Each request to open, close, select or
 * finish is put to a state machine, and in most paths the surface and the panel change only once
 * the machine has accepted the event. Opening goes through the gate, lays out the ring, waits
 * until the window system shows the panel, and only then counts as open; closing plays the
 * animation first and shrinks the panel afterwards. Delayed steps and window callbacks hold a weak
 * handle to the controller, and as the state may have moved on when they run, many of them look at
 * it again.
 */
#include "OrvalinAppKit/Flower/VanelPanelController.h"

#include "OrvalinAppKit/Flower/RingSurface.h"
#include "OrvalinAppKit/Flower/RuntimeSnapshot.h"
#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Localized.h"
#include "OrvalinCore/Support/Log.h"
#include "OrvalinServices/Desktop/FullScreenWatcher.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "Platform/FloatingPanel.h"
#include "Platform/Screens.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using namespace std::chrono_literals;
using Event = MenuStateMachine::Event;
using BlockReason = MenuState::BlockReason;

// A selection is dropped up to and including this long after a button drag ends: with a drag ended
// at 1000 ms, one at 1250 is ignored and one at 1251 is taken.
constexpr auto tapAfterDrag = 250ms;
constexpr auto errorShown = 3000ms;
constexpr auto pillShown = 6000ms;
constexpr auto pillFaded = 200ms;
// The ring folds up in this share of the animation, while the panel keeps its large frame for all
// of it. With 0.2 s the view closes in 150 ms and the frame shrinks at 200 ms, so the ring is not
// cut off while it moves.
constexpr double closeShare = 0.75;
// The floor, in seconds, for the durations given to setOpen, so that an animation duration of zero
// still reaches the surface as a positive one.
constexpr double shortestAnimation = 0.001;
constexpr double copiedLineReach = 150;
constexpr double labelWidth = 96;

// Only the diameter varies here. Rings with names start from this same base and are grown by
// fittedGeometry.
RadialGeometry baseGeometry(double vanelDiameter)
{
    return {vanelDiameter, 12, 92, 190};
}

} // namespace

VanelPanelController::VanelPanelController(VanelRepository& repository, PermissionsManager& permissions,
                                           LockGate& gate, RingSurface& surface, PanelEnvironment environment)
    : m_repository(repository),
      m_permissions(permissions),
      m_gate(gate),
      m_surface(surface),
      m_environment(environment),
      m_placement(environment.screens),
      m_dismiss(environment.clicks, environment.panel),
      m_innerRings(repository, surface, environment.scheduler,
                   {[this](const std::vector<Vanel>& vanels) { applyOpenFrame(vanels); }, [this] { close(); },
                    [this] { return activeBoard(); },
                    [this] { return clipboardHistory ? clipboardHistory() : QStringList(); }}),
      m_edits(repository),
      m_rearrangement(repository, surface),
      m_self(std::make_shared<VanelPanelController*>(this))
{
    // The surface gets its sizes before the first applyButtonFrame, which reads the button's
    // diameter back from the surface rather than from the settings.
    const Settings s = m_repository.settings();
    m_surface.setLook(s);
    m_surface.setButtonDiameter(s.buttonDiameter);
    applyVanelSize(s);
    m_surface.setAnimationDuration(s.animationDuration);
    m_dismiss.onDismiss = [this] { close(); };

    // The anchor must be turned into a screen point first: the button's frame and its runtime
    // snapshot are both made from that point.
    m_buttonScreenPoint = m_placement.resolveAnchor(s.buttonAnchor, s.buttonDiameter, m_buttonScreenPoint);
    applyButtonFrame();
    m_environment.panel.setAlpha(s.opacity);
    applyPresence();
    refreshBlockState();

    // The watchers get a weak handle instead of this, so a change reported once the controller is
    // gone finds nothing to lock and does nothing.
    std::weak_ptr<VanelPanelController*> self = m_self;
    m_environment.fullScreen.onChange = [self](bool) {
        if (auto alive = self.lock())
            (*alive)->applyPresence();
    };
    m_environment.screens.onChange = [self] {
        if (auto alive = self.lock())
            (*alive)->screensChanged();
    };
}

VanelPanelController::~VanelPanelController()
{
    m_environment.fullScreen.onChange = nullptr;
    m_environment.screens.onChange = nullptr;
}

// Runs the step after the delay if the controller still exists, which is why steps passed here may
// capture this. Nothing cancels a step once it is queued, so a step that depends on the flower's
// state has to check it when it runs.
void VanelPanelController::later(Milliseconds delay, std::function<void()> step)
{
    std::weak_ptr<VanelPanelController*> self = m_self;
    m_environment.scheduler.after(delay, [self, step = std::move(step)] {
        if (self.lock())
            step();
    });
}

// Rounds seconds to whole milliseconds for the scheduler: 0.25 becomes 250, and a negative
// duration becomes 0.
VanelPanelController::Milliseconds VanelPanelController::animation(double seconds) const
{
    return Milliseconds(std::llround(std::max(0.0, seconds) * 1000));
}

double VanelPanelController::elapsedSince(Milliseconds start) const
{
    return static_cast<double>((m_environment.clock.now() - start).count());
}

// Tells by the action's raw value whether a vanel can show a peek card before it runs. An action
// type missing from the list runs at the first press, even with clickPeeks on.
bool VanelPanelController::canPeek(const Vanel& vanel)
{
    static const QStringList peekable{QStringLiteral("insert_template"), QStringLiteral("replace_selection"),
                                      QStringLiteral("copy_to_clipboard"), QStringLiteral("ai_transform")};
    return peekable.contains(vanel.actionType.rawValue());
}

void VanelPanelController::open(bool ownerConfirmed)
{
    // Taken before the gate is asked, so the time logged with ring_open includes the wait for the
    // gate as well as the layout.
    m_openStarted = m_environment.clock.now();
    const Settings s = m_repository.settings();
    if (s.presence.floatingButton)
        m_environment.panel.orderFront();
    else
        // No button to open around: the ring comes where the user is.
        m_summonPoint = m_environment.screens.pointerLocation();
    // Checked before the gate: while secure input is active nobody is asked to confirm anything,
    // and the pill explains why no ring comes.
    if (m_permissions.currentBlock() == BlockReason::secureInputActive) {
        m_machine.handle(Event::blocked(BlockReason::secureInputActive));
        showBlocked(BlockReason::secureInputActive);
        return;
    }
    m_surface.setBlocked(false);
    m_machine.handle(Event::unblocked());
    std::weak_ptr<VanelPanelController*> self = m_self;
    // The gate is handed this step to run, so it locks the controller again and asks the machine
    // at that moment. If the machine refuses the request, nothing is laid out.
    auto show = [self] {
        auto alive = self.lock();
        if (alive && (*alive)->m_machine.handle(Event::openRequested()))
            (*alive)->showRing();
    };
    if (ownerConfirmed)
        show();
    else
        m_gate.perform({LockGate::Area::ring}, QStringLiteral("open your vanels"), show);
}

// Fills the surface for the active board and starts the opening. The machine must already have
// accepted the open; it stays in its opening state until finishOpening runs.
void VanelPanelController::showRing()
{
    const Board board = activeBoard();
    // The default board goes unnamed. A board with a pack ID has its name translated, while other
    // boards show their name as it is stored.
    if (board.isDefault)
        m_surface.setBoardName(std::nullopt);
    else
        m_surface.setBoardName(board.packID ? Localized::tr(board.name) : board.name);

    // Any inner ring left from before is dropped first, so that the vanels come from the board's
    // own ring.
    m_innerRings.reset();
    std::vector<Vanel> vanels = m_innerRings.ringVanels(board);
    if (vanels.empty()) {
        // hideRing queues its own step for this same delay, and does so first. That step puts the
        // button's frame back, so the pill has to set its frame after it or would lose it again.
        if (m_machine.handle(Event::cancelled()))
            hideRing();
        // Once the panel is back to the button, the pill says why.
        if (const std::optional<QString> reason = emptyRingReason ? emptyRingReason() : std::nullopt)
            later(animation(m_surface.effectiveDuration()), [this, reason = *reason] { showPill(reason); });
        return;
    }
    m_surface.setHasSelection(onPeekSelection ? onPeekSelection() : false);
    m_surface.setErrorMessage(std::nullopt);

    QElapsedTimer layoutTime;
    layoutTime.start();
    applyOpenFrame(std::move(vanels));
    if (Log::isEnabled())
        Log::event(QStringLiteral("layout"), {{QStringLiteral("ms"), layoutTime.nsecsElapsed() / 1e6}});
    // On screen before its keys are taken, with or without the floating button.
    if (!m_environment.panel.isOnScreen())
        m_environment.panel.orderFront();

    m_surface.setOpen(true, std::max(shortestAnimation, m_surface.effectiveDuration()));
    // The panel's new shape goes to the window system right after its new
    // size, rather than on the next turn of the event loop.
    m_surface.showChangesNow();
    std::weak_ptr<VanelPanelController*> self = m_self;
    m_environment.panel.whenTakenIn([self] {
        if (auto alive = self.lock())
            (*alive)->finishOpening();
    });
}

// Until the window system shows the panel at its new size and shape, a press
// on an outer vanel would reach the window below: the ring counts as open,
// takes its keys and is told to others only from here.
void VanelPanelController::finishOpening()
{
    // Closed or blocked in the meantime.
    if (m_machine.state().value() != MenuState::Case::opening)
        return;
    // The machine moves to open before anyone is told, so a listener that asks for the state
    // during the callback already finds the ring shown.
    m_machine.handle(Event::openAnimationFinished());
    m_dismiss.install();
    if (onRingVisibilityChanged)
        onRingVisibilityChanged(true);
    Log::event(QStringLiteral("ring_open"), {{QStringLiteral("ms"), elapsedSince(m_openStarted)},
                                             {QStringLiteral("vanels"), static_cast<double>(m_ringLayout.slotPoints.size())}});
    // Written directly, unlike in applyOpenFrame, because this method already runs once the window
    // system has taken in the panel.
    writeRuntimeSnapshot(m_ringLayout.screenCenter, m_ringLayout.radius, m_ringLayout.slotPoints);
}

// Puts the ring away; the callers put the closing event to the machine beforehand. The clean-up
// and the visibility callback happen at once, while the frame, the summon point and the machine's
// last closing event wait for the animation to end.
void VanelPanelController::hideRing()
{
    m_innerRings.reset();
    m_dismiss.remove();
    m_surface.setPeekVanel(std::nullopt);
    if (onRingVisibilityChanged)
        onRingVisibilityChanged(false);
    const double duration = m_surface.effectiveDuration();
    m_surface.setOpen(false, std::max(shortestAnimation, closeShare * duration));
    m_surface.setExecutingVanel(std::nullopt);
    m_surface.setHighlightedSlot(std::nullopt);
    later(animation(duration), [this] {
        m_summonPoint.reset();
        applyButtonFrame();
        m_machine.handle(Event::closeAnimationFinished());
        // The machine can come out of the closing in its opening state. The ring is then laid out
        // afresh, and the button's presence is left alone.
        if (m_machine.state().value() == MenuState::Case::opening)
            showRing();
        else
            applyPresence();
    });
}

// Takes away one layer per call: the peek card, then the inner ring, then the whole ring. With a
// card open over an inner ring it takes three calls to reach the button, so code that needs the
// ring gone must clear the layers above it first.
void VanelPanelController::close()
{
    if (m_surface.hasPeekVanel()) {
        m_surface.setPeekVanel(std::nullopt);
        return;
    }
    if (m_innerRings.isOpen()) {
        m_innerRings.leave();
        return;
    }
    if (m_machine.handle(Event::cancelled()))
        hideRing();
}

// Works as a toggle: it opens at the pointer when no ring is visible, and otherwise goes back one
// layer through close. The point is set before open, since the layout reads it from there.
void VanelPanelController::summon(bool ownerConfirmed)
{
    if (!m_machine.isRingVisible()) {
        // Where the pointer cannot be known the ring opens at the button.
        if (m_environment.screens.knowsPointer())
            m_summonPoint = m_environment.screens.pointerLocation();
        else
            m_summonPoint.reset();
        open(ownerConfirmed);
    } else {
        close();
    }
}

// Decides what a press on a vanel means, in order: a leftover of a drag, a way into an inner ring,
// a request to peek, or a run. Passing peeked as true skips the card, so that the vanel runs
// instead of being shown again.
void VanelPanelController::select(const Vanel& vanel, bool peeked)
{
    const Milliseconds now = m_environment.clock.now();
    if (m_lastDragEnded && now - *m_lastDragEnded <= tapAfterDrag)
        return;
    if (m_surface.isDraggingVanel())
        return;
    // Openers and groups return before the machine is told: entering an inner ring is not an
    // execution and leaves the state as it is.
    if (vanel.id == Vanel::clipboardOpenerID || vanel.isGroup()) {
        enterInnerRing(vanel);
        return;
    }
    if (m_repository.settings().clickPeeks && !peeked && canPeek(vanel)) {
        m_surface.setPeekVanel(vanel);
        return;
    }
    m_surface.setPeekVanel(std::nullopt);
    // When the machine refuses the selection nothing runs, though the peek card has already been
    // taken down.
    if (!m_machine.handle(Event::vanelSelected(vanel.id)))
        return;
    m_executionStarted = now;
    m_surface.setExecutingVanel(vanel.id);
    // The watch for dismissing clicks is off while the vanel runs. finishExecution puts it back if
    // the ring stays open.
    m_dismiss.remove();
    if (onExecute)
        onExecute(vanel);
}

void VanelPanelController::enterInnerRing(const Vanel& vanel)
{
    if (vanel.id == Vanel::clipboardOpenerID)
        m_innerRings.enterClipboard();
    else
        m_innerRings.enter(vanel);
}

// Ends what select began; no error means success. Success closes the ring or, if the settings say
// so, leaves it ready for another press, while an error stays on the ring for errorShown before it
// closes.
void VanelPanelController::finishExecution(const std::optional<QString>& error)
{
    const double ms = elapsedSince(m_executionStarted);
    if (!error) {
        Log::event(QStringLiteral("execution_ok"), {{QStringLiteral("ms"), ms}});
        // The machine is told of staying open only when the setting asks for it. If it refuses,
        // the code falls through to the ordinary success and the ring closes.
        if (m_repository.settings().keepsFlowerOpen && m_machine.handle(Event::executionSucceededStayingOpen())) {
            m_surface.setExecutingVanel(std::nullopt);
            m_dismiss.install();
            return;
        }
        m_machine.handle(Event::executionSucceeded());
        hideRing();
        return;
    }
    Log::event(QStringLiteral("execution_failed"), {{QStringLiteral("ms"), ms}});
    m_machine.handle(Event::executionFailed(*error));
    m_surface.setErrorMessage(*error);
    // An open in the meantime keeps the ring: only a dismissal the machine
    // accepts may hide it.
    later(errorShown, [this] {
        if (!m_machine.handle(Event::errorDismissed()))
            return;
        m_surface.setErrorMessage(std::nullopt);
        hideRing();
    });
}

// Shows the block without touching the machine: open reports the blocked event itself before it
// calls this.
void VanelPanelController::showBlocked(MenuState::BlockReason reason)
{
    m_surface.setBlocked(true);
    showPill(MenuState::message(reason));
}

// Gives the panel the pill's frame, shows the message and takes it down in two steps: the pill is
// hidden after pillShown, and the frame goes back to the button pillFaded later, so the fade is
// not clipped.
void VanelPanelController::showPill(const QString& message)
{
    const double diameter = m_surface.buttonDiameter();
    // Without the floating button the pill shows at the pointer, where the
    // ring would have opened. No ring opens from here at that point.
    const QPointF at = m_repository.settings().presence.floatingButton
                           ? m_buttonScreenPoint
                           : m_summonPoint.value_or(m_buttonScreenPoint);
    m_summonPoint.reset();
    const FlowerPlacement::PillLayout pill = m_placement.blockedPill(at, diameter);
    m_environment.panel.setFrame(pill.frame);
    m_surface.showBlockedPill(message, pill.frame.size(), pill.buttonPoint, pill.pillY);
    if (!m_environment.panel.isOnScreen())
        m_environment.panel.orderFront();
    later(pillShown, [this] {
        // The pill may have been taken down since this was queued; the frame then belongs to
        // whatever followed and must not be touched.
        if (!m_surface.isBlockedPillShown())
            return;
        m_surface.hideBlockedPill();
        // A ring opened while the pill faded keeps its frame.
        later(pillFaded, [this] {
            if (m_machine.isRingVisible())
                return;
            applyButtonFrame();
            // The panel may have been raised just for the pill, so its presence is decided anew:
            // without the floating button it leaves the screen again.
            applyPresence();
        });
    });
}

// Brings the surface and the machine in line with the present permissions, in both directions. It
// shows no pill; that is left to open, when somebody actually asks for the ring.
void VanelPanelController::refreshBlockState()
{
    if (m_permissions.currentBlock() == BlockReason::secureInputActive) {
        m_surface.setBlocked(true);
        m_machine.handle(Event::blocked(BlockReason::secureInputActive));
    } else {
        m_surface.setBlocked(false);
        m_machine.handle(Event::unblocked());
    }
}

// Sets the surface's diameter and the geometry together. Changing just one would space the ring
// for vanels of another size than those drawn.
void VanelPanelController::applyVanelSize(const Settings& settings)
{
    const double diameter = settings.ringVanelDiameter();
    m_surface.setVanelDiameter(diameter);
    m_geometry = baseGeometry(diameter);
}

void VanelPanelController::applyPresence()
{
    const Settings s = m_repository.settings();
    FloatingPanel& panel = m_environment.panel;
    // An open ring stays where the user can use it, whatever hides the button.
    const bool stepAside = !s.presence.floatingButton
                           || (s.hideFlowerInFullScreen && m_environment.fullScreen.isFrontmostFullScreen());
    if (m_machine.isRingVisible() || !stepAside)
        panel.orderFront();
    else
        panel.orderOut();
}

// Puts the panel back to the closed button. The frame is in screen coordinates, but the surface is
// given the button's point within the panel, which is the middle of the square.
void VanelPanelController::applyButtonFrame()
{
    const double diameter = m_surface.buttonDiameter();
    const double side = diameter + FlowerPlacement::closedMargin;
    m_environment.panel.setFrame(FlowerPlacement::closedFrame(m_buttonScreenPoint, diameter));
    m_surface.showButton({side, side}, {side / 2, side / 2});
    // The closed flower is recorded with a radius of 0 and no slots.
    writeRuntimeSnapshotOnceShown(false, m_buttonScreenPoint, 0, {});
}

// Whoever reads the snapshot may press there at once: it is written once the
// window system shows the panel so, unless the flower opened or closed since.
void VanelPanelController::writeRuntimeSnapshotOnceShown(bool ringShown, const QPointF& ringCenter, double radius,
                                                         const std::vector<QPointF>& slotCentres)
{
    if (!runtimeStore)
        return;
    std::weak_ptr<VanelPanelController*> self = m_self;
    m_environment.panel.whenTakenIn([self, ringShown, ringCenter, radius, slotCentres] {
        auto alive = self.lock();
        if (!alive)
            return;
        const VanelPanelController& controller = **alive;
        // Opening is tested apart because isRingShown is false then too: a snapshot of the closed
        // button would otherwise pass the first test while the ring is on its way.
        if (controller.isRingShown() == ringShown && controller.m_machine.state().value() != MenuState::Case::opening)
            controller.writeRuntimeSnapshot(ringCenter, radius, slotCentres);
    });
}

void VanelPanelController::writeRuntimeSnapshot(const QPointF& ringCenter, double radius,
                                                const std::vector<QPointF>& slotCentres) const
{
    if (!runtimeStore)
        return;
    RuntimeSnapshot snapshot;
    snapshot.buttonX = m_buttonScreenPoint.x();
    snapshot.buttonY = m_buttonScreenPoint.y();
    snapshot.ringX = ringCenter.x();
    snapshot.ringY = ringCenter.y();
    snapshot.radius = radius;
    snapshot.count = static_cast<int>(slotCentres.size());
    for (const QPointF& slot : slotCentres)
        snapshot.vanelSlots.push_back({slot.x(), slot.y()});
    const auto screens = m_environment.screens.screens();
    // The height comes from the first screen in the list and is 0 when there is none.
    snapshot.mainScreenHeight = screens.empty() ? 0 : screens.front().frame.height();
    runtimeStore->save(snapshot, RuntimeSnapshot::fileName);
}

// Sizes, places and records the ring for these vanels, for a first opening as well as for a change
// in place. The count and the fitted geometry are taken before the vanels are moved into the
// surface, after which the list must not be read.
void VanelPanelController::applyOpenFrame(std::vector<Vanel> vanels)
{
    const Settings s = m_repository.settings();
    const int count = static_cast<int>(vanels.size());
    // Without names the plain size from the settings will do. With names the geometry is fitted
    // first, and the surface takes the diameter that comes out of it.
    if (s.vanelLabels == VanelLabels::iconOnly) {
        applyVanelSize(s);
    } else {
        m_geometry = fittedGeometry(s, vanels);
        m_surface.setVanelDiameter(m_geometry.vanelDiameter);
    }
    const FlowerPlacement::RingLayout layout =
        ringLayout(m_geometry, count, m_summonPoint.value_or(m_buttonScreenPoint));
    m_environment.panel.setFrame(layout.frame);
    m_surface.placeRing(layout, std::move(vanels));
    Log::event(QStringLiteral("panel_frame"),
               {{QStringLiteral("x"), layout.frame.x()},
                {QStringLiteral("y"), layout.frame.y()},
                {QStringLiteral("w"), layout.frame.width()},
                {QStringLiteral("h"), layout.frame.height()},
                {QStringLiteral("r"), layout.radius},
                {QStringLiteral("rings"), static_cast<double>(layout.rings.size())}});
    // Kept for finishOpening, which runs later and logs and records the ring from this copy.
    m_ringLayout = layout;
    // A ring still opening is told once it shows.
    if (isRingShown())
        writeRuntimeSnapshotOnceShown(true, layout.screenCenter, layout.radius, layout.slotPoints);
}

// Grows the base geometry by the room the names need. It changes nothing itself, so prepareRing
// can use it while the flower is closed and get the same geometry for the same vanels and
// settings.
RadialGeometry VanelPanelController::fittedGeometry(const Settings& settings, const std::vector<Vanel>& vanels) const
{
    const int count = static_cast<int>(vanels.size());
    const double diameter = settings.ringVanelDiameter();
    const RadialGeometry base = baseGeometry(diameter);
    const auto rings = base.rings(count);
    // The names are measured for as many neighbours as the first ring holds, not for the whole
    // count; with no rings at all the count stands in.
    const int siblings = rings.empty() ? count : static_cast<int>(rings.front().angles.size());
    double reach = nameReach ? nameReach(vanels, siblings, diameter) : 0;
    // One copied line among the vanels caps the reach for the whole ring: a reach of 210 becomes
    // 150, while 90 stays 90.
    if (std::any_of(vanels.begin(), vanels.end(), [](const Vanel& v) { return v.isCopiedLine(); }))
        reach = std::min(reach, copiedLineReach);
    return base.grown(reach, count, m_surface.buttonDiameter());
}

// Lets the surface prepare the names ahead of an opening. It does so only with the flower closed
// and names in use, and leaves the panel and the controller's own geometry untouched.
void VanelPanelController::prepareRing()
{
    const Settings s = m_repository.settings();
    if (m_machine.state().value() != MenuState::Case::closed || s.vanelLabels == VanelLabels::iconOnly)
        return;
    const std::vector<Vanel> vanels = m_innerRings.ringVanels(activeBoard());
    if (vanels.empty())
        return;
    const RadialGeometry geometry = fittedGeometry(s, vanels);
    const int count = static_cast<int>(vanels.size());
    // The ring is prepared around the button and, if a screen holds the button, around that
    // screen's centre as well, which stands for a ring summoned away from the button.
    std::vector<FlowerPlacement::RingLayout> layouts{ringLayout(geometry, count, m_buttonScreenPoint)};
    if (const auto screen = m_placement.screenHolding(m_buttonScreenPoint))
        layouts.push_back(ringLayout(geometry, count, screen->frame.center()));
    m_surface.prepareRings(layouts, vanels);
}

FlowerPlacement::RingLayout VanelPanelController::ringLayout(const RadialGeometry& geometry, int count,
                                                             const QPointF& centre) const
{
    // Names are measured by the owner's hook where there is one, and otherwise estimated within
    // labelWidth.
    const RingArrangement::Measure measure =
        labelMeasure ? labelMeasure : [](const QString& name) { return RingArrangement::estimate(name, labelWidth); };
    return m_placement.openRing(geometry, count, centre, m_buttonScreenPoint, m_surface.buttonDiameter(),
                                geometry.vanelDiameter, measure);
}

// With a ring visible the new point is stored but the frame is left alone; hideRing's delayed step
// applies it once the ring has closed.
void VanelPanelController::screensChanged()
{
    m_buttonScreenPoint = m_placement.resolveAnchor(m_repository.settings().buttonAnchor,
                                                    m_surface.buttonDiameter(), m_buttonScreenPoint);
    if (!m_machine.isRingVisible())
        applyButtonFrame();
    else
        close();
}

void VanelPanelController::reloadSettings()
{
    const Settings s = m_repository.settings();
    m_surface.setLook(s);
    m_surface.setButtonDiameter(s.buttonDiameter);
    applyVanelSize(s);
    m_surface.setAnimationDuration(s.animationDuration);
    m_environment.panel.setAlpha(s.opacity);
    if (!m_machine.isRingVisible())
        applyButtonFrame();
    else
        refreshOpenRing();
    applyPresence();
}

// The ring shown stays open: it takes in the new look and vanels in place,
// and the vanel highlighted stays highlighted wherever it now stands. A drag
// or rearrangement under way lays the ring out itself when it ends.
void VanelPanelController::refreshOpenRing()
{
    // A ring still opening is passed over as well, since isRingShown is false until finishOpening.
    if (!isRingShown() || m_surface.isDraggingVanel() || m_rearrangement.isArranging())
        return;
    const std::vector<Vanel> vanels = m_innerRings.currentRingVanels();
    if (vanels.empty()) {
        // The card goes first, because close would otherwise stop at taking it away and leave an
        // empty ring open.
        hidePeekCard();
        close();
        return;
    }
    relayRing(vanels);
}

// Remembers the highlight by the vanel's ID, as slots can shift in the new layout: if a vanel is
// added ahead of the one in slot 2, the highlight follows it to slot 3.
void VanelPanelController::relayRing(const std::vector<Vanel>& vanels)
{
    std::optional<QUuid> highlighted;
    if (const std::optional<int> slot = m_surface.highlightedSlot())
        if (const std::optional<Vanel> vanel = placedInSlot(*slot))
            highlighted = vanel->id;
    applyOpenFrame(vanels);
    if (!highlighted)
        return;
    std::optional<int> slot;
    for (const RingSurface::ShownVanel& shown : m_surface.shownVanels())
        if (shown.vanel.id == *highlighted)
            slot = shown.slot;
    // If the vanel is no longer shown, the slot is still empty here and the highlight is cleared.
    m_surface.setHighlightedSlot(slot);
}

// Follows a drag without saving anything; finishButtonDrag stores the place. Meant for a closed
// flower, as applyButtonFrame gives the panel the button's frame without asking the machine.
void VanelPanelController::moveButton(const QPointF& screenPoint)
{
    m_buttonScreenPoint = m_placement.clampToScreen(screenPoint, m_surface.buttonDiameter(), m_buttonScreenPoint);
    applyButtonFrame();
}

void VanelPanelController::finishButtonDrag()
{
    // Noted for select, which uses it to ignore the press that ended the drag.
    m_lastDragEnded = m_environment.clock.now();
    persistAnchor();
}

// Stores an anchor worked out from the point, not the point itself, so that resolveAnchor can find
// the place again when the screens change. The settings are read afresh so that the other values
// are written back as they stand.
void VanelPanelController::persistAnchor()
{
    Settings s = m_repository.settings();
    s.buttonAnchor = m_placement.anchorFor(m_buttonScreenPoint);
    tellIfNotWritten(m_repository.update(s));
}

Board VanelPanelController::activeBoard() const
{
    return m_repository.boardForBundleID(onActiveBundleID ? onActiveBundleID() : std::nullopt);
}

// True from the end of the opening until the closing starts, including while a vanel runs or an
// error shows. Opening and closing count as not shown, which keeps snapshots and refreshes away
// from a ring in motion.
bool VanelPanelController::isRingShown() const
{
    const MenuState::Case state = m_machine.state().value();
    return state == MenuState::Case::open || state == MenuState::Case::executing || state == MenuState::Case::error;
}
