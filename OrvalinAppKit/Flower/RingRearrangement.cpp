/*
 * Turns the left button's press, drag and release into a live reordering of the open ring. A press
 * is kept in m_press and still left to the view; the first move beyond the slop copies the shown
 * order into m_order, whose presence marks a drag under way. Later moves reorder that copy and
 * hand it out for layout, and the release takes it out and writes it through the repository. A
 * drag without a remembered press is ignored.
 */
#include "OrvalinAppKit/Flower/RingRearrangement.h"

#include "OrvalinAppKit/Flower/RingSurface.h"
#include "OrvalinCore/Repository/VanelRepository.h"

#include <QLineF>
#include <QMouseEvent>

#include <algorithm>

std::optional<RingRearrangement::Phase> RingRearrangement::phaseOf(const QMouseEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        return event.button() == Qt::LeftButton ? std::optional(Phase::press) : std::nullopt;
    case QEvent::MouseMove:
        // A move event names no button of its own, so the buttons held down are tested instead.
        return event.buttons() & Qt::LeftButton ? std::optional(Phase::drag) : std::nullopt;
    case QEvent::MouseButtonRelease:
        return event.button() == Qt::LeftButton ? std::optional(Phase::release) : std::nullopt;
    default:
        return std::nullopt;
    }
}

RingRearrangement::Step RingRearrangement::offer(Phase phase, const QPointF& point)
{
    switch (phase) {
    case Phase::press:
        return press(point);
    case Phase::drag:
        return drag(point);
    case Phase::release:
        return release();
    }
    return {};
}

RingRearrangement::Step RingRearrangement::press(const QPointF& point)
{
    // A new press starts from nothing, even when the last drag got no release.
    m_order.reset();
    m_press.reset();
    if (m_surface.isOnHub(point))
        return {};
    const std::optional<int> slot = m_surface.slotAt(point);
    const std::vector<Vanel> placed = m_surface.shownVanelsInOrder();
    if (!slot || *slot >= static_cast<int>(placed.size()))
        return {};
    m_press = Press{point, placed[*slot]};
    return {};
}

RingRearrangement::Step RingRearrangement::drag(const QPointF& point)
{
    if (!m_press)
        return {};
    if (!m_order) {
        // At exactly 8 points this is still a click; at 8.1 the drag begins.
        if (QLineF(m_press->point, point).length() <= clickSlop)
            return {};
        m_order = m_surface.shownVanelsInOrder();
        m_surface.setDraggingVanel(m_press->vanel.id);
    }
    m_surface.setDragPoint(point);
    Step step{true, std::nullopt, false};
    const std::optional<int> target = m_surface.slotAt(point);
    std::vector<Vanel>& order = *m_order;
    if (!target || *target >= static_cast<int>(order.size()))
        return step;
    const auto from = std::find_if(order.begin(), order.end(),
                                   [&](const Vanel& v) { return v.id == m_press->vanel.id; });
    if (from == order.end() || from - order.begin() == *target)
        return step;
    // Copied before the erase, which invalidates the iterator. With A B C D, moving A to slot 2
    // leaves B C D and then gives B C A D.
    const Vanel moving = *from;
    order.erase(from);
    order.insert(order.begin() + *target, moving);
    step.order = order;
    return step;
}

RingRearrangement::Step RingRearrangement::release()
{
    if (!m_order) {
        m_press.reset();
        return {};
    }
    // Emptied first, so that isArranging() is already false while the surface and the repository
    // are called.
    const std::vector<Vanel> order = std::exchange(m_order, std::nullopt).value();
    m_surface.setDraggingVanel(std::nullopt);
    m_surface.setHighlightedSlot(std::nullopt);
    const std::optional<StoreFileError> failure = store(order);
    m_press.reset();
    return {true, std::nullopt, true, failure};
}

// The opener is never stored: its place in the ring is a setting.
std::optional<StoreFileError> RingRearrangement::store(const std::vector<Vanel>& order)
{
    std::optional<StoreFileError> settingsFailure;
    const auto opener = std::find_if(order.begin(), order.end(),
                                     [](const Vanel& v) { return v.id == Vanel::clipboardOpenerID; });
    // From A, opener, B the setting becomes 1 and the ids arranged below are A, B.
    if (opener != order.end()) {
        Settings settings = m_repository.settings();
        settings.clipboardVanelSlot = opener - order.begin();
        settingsFailure = m_repository.update(settings);
    }
    std::vector<QUuid> ids;
    for (const Vanel& v : order) {
        if (v.id != Vanel::clipboardOpenerID)
            ids.push_back(v.id);
    }
    // Arranged even when the settings could not be saved; if both fail, this failure is the one
    // returned.
    const std::optional<StoreFileError> arranged = m_repository.arrange(ids);
    return arranged ? arranged : settingsFailure;
}
