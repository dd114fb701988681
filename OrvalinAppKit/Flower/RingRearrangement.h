#pragma once

#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Storage/StoreFileError.h"

#include <QPointF>

#include <optional>
#include <vector>

class QMouseEvent;
class RingSurface;
class VanelRepository;

// Pressing a vanel of the open outer ring and dragging it to another slot:
// the other vanels make room while the pointer moves, and the release stores
// the new order. The left button's presses, moves and releases are offered
// before the flower's view sees them; one is taken over only once the pointer
// has moved more than `clickSlop` from the press, so that a click, or a press
// that barely moves, still reaches the view as a click.
class RingRearrangement {
public:
    enum class Phase { press, drag, release };

    static constexpr double clickSlop = 8;

    struct Step {
        // Taken over: the view must not see the event.
        bool handled = false;
        // The order to lay the ring out in while the drag goes on.
        std::optional<std::vector<Vanel>> order;
        // The drag ended and its order is stored: the ring is to be laid out
        // again from the store.
        bool stored = false;
        // Why the stored order did not reach the disk.
        std::optional<StoreFileError> failure;
    };

    RingRearrangement(VanelRepository& repository, RingSurface& surface)
        : m_repository(repository), m_surface(surface)
    {
    }

    // Absent for any other event than the left button's.
    static std::optional<Phase> phaseOf(const QMouseEvent& event);

    // `point` is the pointer in panel points.
    Step offer(Phase phase, const QPointF& point);
    bool isArranging() const { return m_order.has_value(); }

private:
    struct Press {
        QPointF point;
        Vanel vanel;
    };

    Step press(const QPointF& point);
    Step drag(const QPointF& point);
    Step release();
    std::optional<StoreFileError> store(const std::vector<Vanel>& order);

    VanelRepository& m_repository;
    RingSurface& m_surface;
    std::optional<Press> m_press;
    // The ring's order while a drag is under way.
    std::optional<std::vector<Vanel>> m_order;
};
