// The flower's controller: moving the flower, and the changes a user makes to
// the ring in place (dragging, hiding, duplicating, rearranging).
#include "OrvalinAppKit/LockGate.h"
#include "OrvalinAppKit/RingSurface.h"
#include "OrvalinAppKit/VanelPanelController.h"
#include "OrvalinCore/Storage/VanelRepository.h"

#include <QMouseEvent>

#include <set>

// A held grab offset is what marks a drag as under way. Locking clears it, so the moves that
// follow are ignored and nothing is saved at the end.
void VanelPanelController::beginDrag(const QPointF& pointer)
{
    if (m_repository.settings().buttonLocked) {
        m_grabOffset.reset();
        return;
    }
    // Keeps the flower from jumping to the pointer. Grabbed at (510, 305) with the flower at (500,
    // 300), the offset is (-10, -5), and a pointer at (610, 305) asks for (600, 300).
    m_grabOffset = QSizeF(m_buttonScreenPoint.x() - pointer.x(), m_buttonScreenPoint.y() - pointer.y());
    m_summonPoint.reset();
}

void VanelPanelController::dragTo(const QPointF& pointer)
{
    if (!m_grabOffset)
        return;
    const QPointF wanted(pointer.x() + m_grabOffset->width(), pointer.y() + m_grabOffset->height());
    m_buttonScreenPoint = m_placement.clampToScreen(wanted, m_surface.buttonDiameter(), m_buttonScreenPoint);
    if (isRingShown())
        applyOpenFrame(m_surface.placedVanels());
    else
        applyButtonFrame();
}

// Takes the offset and clears it in one step, so the anchor is written once per drag and not on
// each move. A locked flower has no offset and writes nothing.
void VanelPanelController::finishButtonDrag()
{
    m_lastDragEnded = m_environment.clock.now();
    if (std::exchange(m_grabOffset, std::nullopt))
        persistAnchor();
}

void VanelPanelController::persistAnchor()
{
    Settings s = m_repository.settings();
    s.buttonAnchor = m_placement.anchorFor(m_buttonScreenPoint);
    m_repository.update(s);
}

void VanelPanelController::beginVanelDrag(const Vanel& vanel)
{
    // A vanel with no place on the ring cannot be dragged. Otherwise the drag starts at its placed
    // point, so it does not jump.
    const std::optional<QPointF> point = m_surface.placedPoint(vanel.id);
    if (!point)
        return;
    m_surface.setDraggingVanel(vanel.id);
    m_surface.setDragPoint(*point);
}

void VanelPanelController::dragVanelTo(const QPointF& pointer)
{
    m_surface.setDragPoint(pointer);
    m_surface.setHighlightedSlot(m_surface.slotAt(pointer));
}

void VanelPanelController::endVanelDrag()
{
    const std::optional<QUuid> dragged = m_surface.draggingVanelID();
    const std::optional<int> position = m_surface.highlightedSlot();
    // Released away from any slot, the vanel goes back to its old place. The drag state is cleared
    // either way.
    if (dragged && position && m_edits.drop(*dragged, m_surface.placedVanels(), *position))
        applyOpenFrame(m_innerRings.currentRingVanels());
    m_surface.setDraggingVanel(std::nullopt);
    m_surface.setHighlightedSlot(std::nullopt);
    m_lastDragEnded = m_environment.clock.now();
}

// The gate may answer after the controller has gone, so the action holds it weakly and is handed
// the controller when it runs. With nothing guarded it runs at once.
void VanelPanelController::changeGuarded(std::function<void(VanelPanelController&)> action)
{
    const std::set<LockGate::Area> changes{LockGate::Area::changes};
    if (!m_gate.isGuarding(changes)) {
        action(*this);
        return;
    }
    std::weak_ptr<VanelPanelController*> self = m_self;
    m_gate.perform(changes, QStringLiteral("change your prompts"), [self, action = std::move(action)] {
        if (auto alive = self.lock())
            action(**alive);
    });
}

void VanelPanelController::hide(const Vanel& vanel)
{
    changeGuarded([vanel](VanelPanelController& controller) { controller.hideNow(vanel); });
}

void VanelPanelController::duplicate(const Vanel& vanel)
{
    changeGuarded([vanel](VanelPanelController& controller) { controller.makeDuplicate(vanel); });
}

// A ring closed while the owner was asked is left closed.
void VanelPanelController::hideNow(const Vanel& vanel)
{
    m_edits.hide(vanel);
    if (!isRingShown())
        return;
    const std::vector<Vanel> vanels = m_innerRings.currentRingVanels();
    // Hiding the last vanel would leave an empty ring open, so the ring closes instead.
    if (vanels.empty())
        close();
    else
        applyOpenFrame(vanels);
}

void VanelPanelController::makeDuplicate(const Vanel& vanel)
{
    if (!m_edits.duplicate(vanel) || !isRingShown())
        return;
    const std::vector<Vanel> vanels = m_innerRings.currentRingVanels();
    if (!vanels.empty())
        applyOpenFrame(vanels);
}

bool VanelPanelController::arrangeOnRing(const QMouseEvent& event)
{
    const std::optional<RingRearrangement::Phase> phase = RingRearrangement::phaseOf(event);
    return phase && arrangeOnRing(*phase, event.position());
}

bool VanelPanelController::arrangeOnRing(RingRearrangement::Phase phase, const QPointF& panelPoint)
{
    // Rearranging works only on the outer ring while it is fully open. False tells the caller the
    // event was not used here.
    if (m_machine.state().value() != MenuState::Case::open || m_innerRings.isOpen())
        return false;
    const RingRearrangement::Step step = m_rearrangement.offer(phase, panelPoint);
    if (step.order)
        applyOpenFrame(*step.order);
    // Once the new order is stored, the ring is laid out again from the current vanels, replacing
    // the order shown during the drag.
    if (step.stored) {
        m_lastDragEnded = m_environment.clock.now();
        applyOpenFrame(m_innerRings.currentRingVanels());
    }
    return step.handled;
}
