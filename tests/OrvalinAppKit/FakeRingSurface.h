/*
 * A ring surface without any drawing, for tests of the code that drives one. Setters store their
 * arguments in public fields for a test to read, and the getters answer from the same fields, so
 * the controller sees its own writes at once. A few calls change several fields together: showing
 * the button takes down the pill and empties the ring, and placing a ring also resizes the panel.
 * The positions of shown vanels are worked out from the last layout on each call.
 */
#pragma once

#include "OrvalinAppKit/RingSurface.h"

// Keeps what the controller last wrote and counts the layouts of the ring.
class FakeRingSurface final : public RingSurface {
public:
    double diameter = 0;
    double vanelSize = 0;
    double duration = 0;
    QSizeF panelSize;
    QPointF button;
    bool blocked = false;
    bool pillShown = false;
    QString pillMessage;
    double pillY = 0;
    std::optional<QString> boardName;
    bool hasSelection = false;
    int layouts = 0;
    FlowerPlacement::RingLayout layout;
    std::vector<Vanel> placed;
    bool open = false;
    // Stays true after the ring closes, so a test can tell that it was open for a moment in
    // between.
    bool everOpened = false;
    std::optional<QString> errorMessage;
    std::optional<QUuid> executing;
    std::optional<Vanel> peek;
    // No method here writes this; a test sets it to pretend that a drag is under way.
    bool dragging = false;
    std::optional<int> highlighted;
    QPointF dragPoint;

    void setLook(const Settings&) override {}
    void setButtonDiameter(double value) override { diameter = value; }
    double buttonDiameter() const override { return diameter; }
    void setVanelDiameter(double value) override { vanelSize = value; }
    void setAnimationDuration(double seconds) override { duration = seconds; }
    double effectiveDuration() const override { return duration; }
    // Clears the vanels but not the layout, so ringCenter and ringRadius still report the last
    // ring while shownVanels is already empty.
    void showButton(const QSizeF& size, const QPointF& point) override
    {
        panelSize = size;
        button = point;
        pillShown = false;
        placed.clear();
    }
    void setBlocked(bool value) override { blocked = value; }
    // Leaves blocked alone: that flag changes only through setBlocked.
    void showBlockedPill(const QString& message, const QSizeF& size, const QPointF& point, double y) override
    {
        pillMessage = message;
        panelSize = size;
        button = point;
        pillY = y;
        pillShown = true;
    }
    // The message and the position stay readable after the pill is gone.
    void hideBlockedPill() override { pillShown = false; }
    bool isBlockedPillShown() const override { return pillShown; }
    void setBoardName(const std::optional<QString>& name) override { boardName = name; }
    void setHasSelection(bool value) override { hasSelection = value; }
    // The panel takes the size of the ring's frame, while the button point stays as it was last
    // set.
    void placeRing(const FlowerPlacement::RingLayout& ring, const std::vector<Vanel>& vanels) override
    {
        ++layouts;
        layout = ring;
        placed = vanels;
        panelSize = ring.frame.size();
    }
    void setOpen(bool value, double) override
    {
        open = value;
        everOpened = everOpened || value;
    }
    void setErrorMessage(const std::optional<QString>& message) override { errorMessage = message; }
    void setExecutingVanel(const std::optional<QUuid>& id) override { executing = id; }
    void setHighlightedSlot(const std::optional<int>& slot) override { highlighted = slot; }
    std::optional<int> highlightedSlot() const override { return highlighted; }
    void setPeekVanel(const std::optional<Vanel>& vanel) override { peek = vanel; }
    bool hasPeekVanel() const override { return peek.has_value(); }
    bool isDraggingVanel() const override { return dragging; }
    void setDragPoint(const QPointF& point) override { dragPoint = point; }

    bool isOpen() const override { return open; }
    std::vector<ShownVanel> shownVanels() const override
    {
        std::vector<ShownVanel> shown;
        // Stops at the shorter of the two lists, so three vanels on a layout with two placements
        // give two entries. The number given to each is its index in placed, not the slot stored
        // in the vanel.
        for (size_t j = 0; j < placed.size() && j < layout.placements.size(); ++j)
            shown.push_back({int(j), layout.panelPoint(int(j)), placed[j]});
        return shown;
    }
    QPointF ringCenter() const override { return layout.ringCenter; }
    QPointF buttonPoint() const override { return button; }
    double ringRadius() const override { return layout.radius; }
    double vanelDiameter() const override { return vanelSize; }
    // The fake keeps no wedges: routing against them is tested on the real surface.
    std::optional<int> slotAt(const QPointF&) const override { return std::nullopt; }
};
