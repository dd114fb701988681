// The flower's controller: moving the flower, and the changes a user makes to
// the ring in place (dragging, hiding, duplicating, rearranging).
#include "OrvalinAppKit/Flower/RingSurface.h"
#include "OrvalinAppKit/Flower/VanelPanelController.h"
#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Repository/VanelRepository.h"

#include <QMouseEvent>

#include <set>

// The grab offset doubles as the mark of a drag in progress: dragButtonTo() and endButtonDrag() do
// nothing without it. A locked button clears it, so the whole gesture is ignored and no new anchor
// is saved at its end.
void VanelPanelController::beginButtonDrag(const QPointF& pointer)
{
    if (m_repository.settings().buttonLocked) {
        m_grabOffset.reset();
        return;
    }
    // Keeping the offset stops the button from jumping to the pointer. With the button at (100,
    // 100) and the pointer at (104, 97) it is (-4, 3), and a pointer moved to (204, 97) then puts
    // the centre at (200, 100).
    m_grabOffset = m_buttonScreenPoint - pointer;
    m_summonPoint.reset();
}

void VanelPanelController::dragButtonTo(const QPointF& pointer)
{
    if (!m_grabOffset)
        return;
    // Closed, only the button has to move. Open, the ring must be laid out again around the new
    // centre, with the vanels already shown and in the same order.
    if (!isRingShown()) {
        moveButton(pointer + *m_grabOffset);
        return;
    }
    m_buttonScreenPoint =
        m_placement.clampToScreen(pointer + *m_grabOffset, m_surface.buttonDiameter(), m_buttonScreenPoint);
    applyOpenFrame(m_surface.shownVanelsInOrder());
}

void VanelPanelController::endButtonDrag()
{
    if (!m_grabOffset)
        return;
    m_grabOffset.reset();
    finishButtonDrag();
}

// The drag starts at the vanel's placed centre, not at the pointer. A vanel that is not among
// those shown starts no drag.
void VanelPanelController::beginVanelDrag(const Vanel& vanel)
{
    for (const RingSurface::ShownVanel& shown : m_surface.shownVanels()) {
        if (shown.vanel.id == vanel.id) {
            m_surface.setDraggingVanel(vanel.id);
            m_surface.setDragPoint(shown.point);
            return;
        }
    }
}

void VanelPanelController::vanelDragMoved(const QPointF& panelPoint)
{
    m_surface.setDragPoint(panelPoint);
    m_surface.setHighlightedSlot(m_surface.slotAt(panelPoint));
}

void VanelPanelController::endVanelDrag()
{
    const std::optional<QUuid> dragged = m_surface.draggingVanelID();
    const std::optional<int> position = m_surface.highlightedSlot();
    std::optional<StoreFileError> failure;
    // The drop is tried only with both a dragged vanel and a highlighted slot. A write failure
    // comes back apart from the result, so it is told whether or not the ring was laid out again.
    if (dragged && position && m_edits.drop(*dragged, m_surface.shownVanelsInOrder(), *position, &failure))
        applyOpenFrame(m_innerRings.currentRingVanels());
    tellIfNotWritten(failure);
    m_surface.setDraggingVanel(std::nullopt);
    m_surface.setHighlightedSlot(std::nullopt);
    m_lastDragEnded = m_environment.clock.now();
}

// The action receives the controller as an argument instead of capturing it, because the owner's
// answer may come after this call has returned and the controller must be looked up again then.
void VanelPanelController::changeGuarded(std::function<void(VanelPanelController&)> action)
{
    const std::set<LockGate::Area> changes{LockGate::Area::changes};
    if (!m_gate.isGuarding(changes)) {
        action(*this);
        return;
    }
    std::weak_ptr<VanelPanelController*> self = m_self;
    // No refusal callback is passed, so a failed or cancelled check leaves the store and the ring
    // as they were.
    m_gate.perform(changes, QStringLiteral("change your prompts"), [self, action = std::move(action)] {
        if (auto alive = self.lock())
            action(**alive);
    });
}

void VanelPanelController::hide(const Vanel& vanel)
{
    // The vanel is captured by value: the caller's reference may no longer be valid when the check
    // is answered.
    changeGuarded([vanel](VanelPanelController& controller) { controller.hideNow(vanel); });
}

void VanelPanelController::duplicate(const Vanel& vanel)
{
    changeGuarded([vanel](VanelPanelController& controller) { controller.makeDuplicate(vanel); });
}

// A ring closed while the owner was asked is left closed.
void VanelPanelController::hideNow(const Vanel& vanel)
{
    std::optional<StoreFileError> failure;
    m_edits.hide(vanel, &failure);
    tellIfNotWritten(failure);
    if (!isRingShown())
        return;
    // Read after the edit, so that the hidden vanel is already missing from the list. An empty
    // ring is not laid out but left through close(), which leaves just the inner ring if one is
    // open.
    const std::vector<Vanel> vanels = m_innerRings.currentRingVanels();
    if (vanels.empty())
        close();
    else
        relayRing(vanels);
}

void VanelPanelController::makeDuplicate(const Vanel& vanel)
{
    std::optional<StoreFileError> failure;
    const bool made = m_edits.duplicate(vanel, &failure).has_value();
    tellIfNotWritten(failure);
    if (!made || !isRingShown())
        return;
    const std::vector<Vanel> vanels = m_innerRings.currentRingVanels();
    if (!vanels.empty())
        relayRing(vanels);
}

bool VanelPanelController::arrangeOnRing(const QMouseEvent& event)
{
    const std::optional<RingRearrangement::Phase> phase = RingRearrangement::phaseOf(event);
    return phase && arrangeOnRing(*phase, event.position());
}

bool VanelPanelController::arrangeOnRing(RingRearrangement::Phase phase, const QPointF& panelPoint)
{
    // Rearranging needs the outer ring in its open state. During a run, while an error shows or
    // inside an inner ring, the event is left to the view.
    if (m_machine.state().value() != MenuState::Case::open || m_innerRings.isOpen())
        return false;
    const RingRearrangement::Step step = m_rearrangement.offer(phase, panelPoint);
    if (step.order)
        applyOpenFrame(*step.order);
    // Once an order is stored, the ring is laid out from the current ring's vanels, which replaces
    // any order shown just above.
    if (step.stored) {
        m_lastDragEnded = m_environment.clock.now();
        applyOpenFrame(m_innerRings.currentRingVanels());
        tellIfNotWritten(step.failure);
    }
    return step.handled;
}

void VanelPanelController::tellIfNotWritten(const std::optional<StoreFileError>& failure)
{
    if (failure && onWriteFailed)
        onWriteFailed(message(*failure));
}
