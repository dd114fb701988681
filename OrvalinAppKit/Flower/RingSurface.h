#pragma once

#include "OrvalinAppKit/Flower/FlowerPlacement.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

// What the panel controller writes for the flower's view to draw: the
// observable state of the closed button, the blocked pill and the open ring.
// Points are panel points (origin at the panel's top left, y downward).
class RingSurface {
public:
    virtual ~RingSurface() = default;

    // The look chosen in the settings: bloom, ring style, text size, labels
    // and whether a vanel's preview shows on hover.
    virtual void setLook(const Settings& settings) = 0;
    virtual void setButtonDiameter(double diameter) = 0;
    virtual void setVanelDiameter(double diameter) = 0;
    virtual double buttonDiameter() const = 0;
    // The duration chosen in the settings; effectiveDuration() is 0 with
    // reduced motion.
    virtual void setAnimationDuration(double seconds) = 0;
    virtual double effectiveDuration() const = 0;

    // The closed panel: the button alone, nothing placed, no pill.
    virtual void showButton(const QSizeF& panelSize, const QPointF& buttonPoint) = 0;
    virtual void setBlocked(bool blocked) = 0;
    virtual void showBlockedPill(const QString& message, const QSizeF& panelSize, const QPointF& buttonPoint,
                                 double pillY) = 0;
    virtual void hideBlockedPill() = 0;
    virtual bool isBlockedPillShown() const = 0;

    // Absent for the default board.
    virtual void setBoardName(const std::optional<QString>& name) = 0;
    virtual void setHasSelection(bool hasSelection) = 0;
    virtual void placeRing(const FlowerPlacement::RingLayout& layout, std::vector<Vanel> vanels) = 0;
    // Does ahead of time, for rings laid out but not shown, the costly part
    // of placing them; a surface with nothing costly does nothing.
    virtual void prepareRings(const std::vector<FlowerPlacement::RingLayout>&, const std::vector<Vanel>&) {}
    // Animated over `seconds`.
    virtual void setOpen(bool open, double seconds) = 0;
    // Shows the changes made so far now (the panel's drawn area included),
    // not on the next turn of the event loop.
    virtual void showChangesNow() {}
    virtual void setErrorMessage(const std::optional<QString>& message) = 0;
    virtual void setExecutingVanel(const std::optional<QUuid>& id) = 0;
    virtual void setHighlightedSlot(const std::optional<int>& slot) = 0;
    virtual std::optional<int> highlightedSlot() const = 0;
    virtual void setPeekVanel(const std::optional<Vanel>& vanel) = 0;
    virtual bool hasPeekVanel() const = 0;
    virtual bool isDraggingVanel() const = 0;
    // Where a dragged vanel is drawn.
    virtual void setDragPoint(const QPointF& point) = 0;

    // The ring as it stands now, which taps and keys are routed against.
    struct ShownVanel {
        int slot = 0;
        // The vanel's centre.
        QPointF point;
        Vanel vanel;
    };
    // In ring order; empty while closed.
    virtual std::vector<ShownVanel> shownVanels() const = 0;
    std::vector<Vanel> shownVanelsInOrder() const
    {
        std::vector<Vanel> vanels;
        for (const ShownVanel& shown : shownVanels())
            vanels.push_back(shown.vanel);
        return vanels;
    }
    // The slot whose wedge holds the point; none near the button.
    virtual std::optional<int> slotAt(const QPointF& point) const = 0;

    // The group whose inner ring shows; the button draws its icon.
    virtual void setOpenGroup(const std::optional<Vanel>& group) = 0;
    // Keeps only the placed vanel with this id, pulled into the hub at the
    // button's size, easing in over `seconds` (0: at once); without an id
    // every placed vanel leaves.
    virtual void collapseInto(const std::optional<QUuid>& id, double seconds) = 0;
    virtual bool isOnHub(const QPointF& point) const = 0;
    // The vanel being dragged is drawn above the others at the drag point.
    virtual void setDraggingVanel(const std::optional<QUuid>& id) = 0;
    virtual std::optional<QUuid> draggingVanelID() const = 0;

    virtual bool isOpen() const = 0;
    virtual QPointF ringCenter() const = 0;
    // The outermost ring's radius.
    virtual double ringRadius() const = 0;
    virtual double vanelDiameter() const = 0;
};
