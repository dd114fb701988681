#pragma once

#include "OrvalinAppKit/RingSurface.h"

// Keeps what the controller last wrote and counts the layouts of the ring.
class FakeRingSurface final : public RingSurface {
public:
    double diameter = 0;
    double vanelDiameter = 0;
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
    bool open = false;
    bool everOpened = false;
    std::optional<QString> errorMessage;
    std::optional<QUuid> executing;
    std::optional<Vanel> peek;
    bool dragging = false;

    void setLook(const Settings&) override {}
    void setButtonDiameter(double value) override { diameter = value; }
    double buttonDiameter() const override { return diameter; }
    void setVanelDiameter(double value) override { vanelDiameter = value; }
    void setAnimationDuration(double seconds) override { duration = seconds; }
    double effectiveDuration() const override { return duration; }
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
    void clearHighlight() override {}
    void setPeekVanel(const std::optional<Vanel>& vanel) override { peek = vanel; }
    bool hasPeekVanel() const override { return peek.has_value(); }
    bool isDraggingVanel() const override { return dragging; }
};
