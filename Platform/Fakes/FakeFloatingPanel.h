#pragma once

#include "Platform/FloatingPanel.h"

#include <functional>
#include <utility>
#include <vector>

// Keeps the panel's state and every frame it was given, in order.
class FakeFloatingPanel final : public FloatingPanel {
public:
    QRectF currentFrame;
    std::vector<QRectF> frames;
    bool onScreen = false;
    int timesOrderedFront = 0;
    double alpha = 1;
    quint64 id = 0x4a00001;
    std::vector<QRegion> drawnAreas;
    // As on a desktop without compositing: only the drawn area takes presses.
    bool cutsToDrawnArea = false;
    // As under a busy window manager: what was asked shows only at takeIn().
    bool takesInLater = false;
    std::vector<std::function<void()>> waitingForTakeIn;
    // As on a desktop that places popups only beside a window it knows.
    PopupHost* popups = nullptr;

    void setFrame(const QRectF& frame) override
    {
        currentFrame = frame;
        frames.push_back(frame);
    }
    QRectF frame() const override { return currentFrame; }
    void orderFront() override
    {
        onScreen = true;
        ++timesOrderedFront;
    }
    void orderOut() override { onScreen = false; }
    bool isOnScreen() const override { return onScreen; }
    void setAlpha(double value) override { alpha = value; }
    quint64 windowID() const override { return id; }
    void setDrawnArea(const QRegion& area) override { drawnAreas.push_back(area); }
    void watchCut(std::function<void(bool)> cuts) override { cuts(cutsToDrawnArea); }
    bool takesPressAt(const QPointF& p) const override
    {
        if (!cutsToDrawnArea || drawnAreas.empty())
            return true;
        const QPointF panel(p.x() - currentFrame.x(), currentFrame.y() + currentFrame.height() - p.y());
        return drawnAreas.back().contains(panel.toPoint());
    }
    void whenTakenIn(std::function<void()> then) override
    {
        if (takesInLater)
            waitingForTakeIn.push_back(std::move(then));
        else
            then();
    }
    PopupHost* popupHost() override { return popups; }
    void takeIn()
    {
        for (const std::function<void()>& then : std::exchange(waitingForTakeIn, {}))
            then();
    }
};
