/*
 * A ring surface without drawing, for tests of the code that drives the ring, its groups and its
 * drags. What the controller writes lands in public fields, and the getters read them back, so
 * tests and controller share one state. Hit tests and vanel positions come from simple fixed
 * geometry and not from the layout handed in, so a test can choose a point for a slot by
 * arithmetic. The centre and the radius still come from that layout.
 */
#pragma once

#include "OrvalinAppKit/Flower/RingSurface.h"

// Keeps what the controller last wrote and counts the layouts of the ring.
// Its rings are a row: placed vanel i stands at (100 i + 50, 50), slot i
// covers x from 100 i to 100 i + 100 for y from 0 to 100, the hub lies
// above (y from -100 to 0) and nothing lies below.
class FakeRingSurface final : public RingSurface {
public:
    // One call of collapseInto. The defaulted comparison lets a test compare the whole record with
    // an expected list.
    struct Collapse {
        std::optional<QUuid> id;
        double seconds = 0;

        bool operator==(const Collapse&) const = default;
    };

    double diameter = 0;
    double vanelSize = 0;
    double duration = 0;
    QSizeF panelSize;
    QPointF buttonPoint;
    bool blocked = false;
    bool pillShown = false;
    QString pillMessage;
    double pillY = 0;
    std::optional<QString> boardName;
    bool hasSelection = false;
    int layouts = 0;
    FlowerPlacement::RingLayout layout;
    std::vector<Vanel> placed;
    // What prepareRings was last given; it is kept apart from layout and placed, and preparing
    // does not count as a layout.
    std::vector<FlowerPlacement::RingLayout> prepared;
    std::vector<Vanel> preparedVanels;
    bool open = false;
    // Once set it stays set, so an opening that was closed again can still be noticed.
    bool everOpened = false;
    std::optional<QString> errorMessage;
    std::optional<QUuid> executing;
    std::optional<Vanel> peek;
    // Written by no method here: a test sets it to pretend a drag without naming a vanel.
    // isDraggingVanel is then true while draggingVanelID still gives nothing.
    bool dragging = false;
    std::optional<Vanel> openGroup;
    std::vector<Collapse> collapses;
    std::optional<QUuid> draggingID;
    QPointF dragPoint;
    std::optional<int> highlighted;

    void setLook(const Settings&) override {}
    void setButtonDiameter(double value) override { diameter = value; }
    double buttonDiameter() const override { return diameter; }
    void setVanelDiameter(double value) override { vanelSize = value; }
    void setAnimationDuration(double seconds) override { duration = seconds; }
    double effectiveDuration() const override { return duration; }
    // Empties the ring but keeps layout, openGroup and the prepared rings, so these can still
    // describe the last ring shown.
    void showButton(const QSizeF& size, const QPointF& point) override
    {
        panelSize = size;
        buttonPoint = point;
        pillShown = false;
        placed.clear();
    }
    void setBlocked(bool value) override { blocked = value; }
    void showBlockedPill(const QString& message, const QSizeF& size, const QPointF& point, double y) override
    {
        pillMessage = message;
        panelSize = size;
        buttonPoint = point;
        pillY = y;
        pillShown = true;
    }
    void hideBlockedPill() override { pillShown = false; }
    bool isBlockedPillShown() const override { return pillShown; }
    void setBoardName(const std::optional<QString>& name) override { boardName = name; }
    void setHasSelection(bool value) override { hasSelection = value; }
    void prepareRings(const std::vector<FlowerPlacement::RingLayout>& rings, const std::vector<Vanel>& vanels) override
    {
        prepared = rings;
        preparedVanels = vanels;
    }
    // Takes the vanels by value and moves them in, so the stored list is the surface's own and
    // collapseInto can shorten it.
    void placeRing(const FlowerPlacement::RingLayout& ring, std::vector<Vanel> vanels) override
    {
        ++layouts;
        layout = ring;
        placed = std::move(vanels);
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
    bool isDraggingVanel() const override { return dragging || draggingID.has_value(); }

    void setOpenGroup(const std::optional<Vanel>& group) override { openGroup = group; }
    void collapseInto(const std::optional<QUuid>& id, double seconds) override
    {
        collapses.push_back({id, seconds});
        // With an id only that vanel stays. With none, v.id != id holds for every vanel and the
        // ring is emptied. The layout and its count do not change.
        std::erase_if(placed, [&](const Vanel& v) { return v.id != id; });
    }
    std::vector<ShownVanel> shownVanels() const override
    {
        std::vector<ShownVanel> shown;
        // Numbers follow the present order in placed: vanel 2 stands at (250, 50), which slotAt
        // maps back to 2. After a collapse the one that is left becomes number 0 at (50, 50),
        // wherever it stood before.
        for (std::size_t i = 0; i < placed.size(); ++i)
            shown.push_back({int(i), QPointF(100.0 * double(i) + 50, 50), placed[i]});
        return shown;
    }
    std::optional<int> slotAt(const QPointF& point) const override
    {
        // Negative x has to be refused before the division, because the cast cuts towards zero and
        // x = -50 would come out as slot 0.
        if (point.x() < 0 || point.y() < 0 || point.y() >= 100)
            return std::nullopt;
        // Has no upper limit: with two vanels placed, (250, 50) still gives slot 2, so a caller
        // can be shown a slot that holds no vanel.
        return int(point.x() / 100);
    }
    // Spans the whole width, whatever x is. It ends just below y = 0, where the slots begin, so no
    // point is both on the hub and on a slot.
    bool isOnHub(const QPointF& point) const override { return point.y() < 0 && point.y() >= -100; }
    void setDraggingVanel(const std::optional<QUuid>& id) override { draggingID = id; }
    std::optional<QUuid> draggingVanelID() const override { return draggingID; }
    void setDragPoint(const QPointF& point) override { dragPoint = point; }
    bool isOpen() const override { return open; }
    QPointF ringCenter() const override { return layout.ringCenter; }
    double ringRadius() const override { return layout.radius; }
    double vanelDiameter() const override { return vanelSize; }
};
