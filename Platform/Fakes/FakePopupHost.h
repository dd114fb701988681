/*
 * Plays a desktop that accepts each popup: attach stores its arguments and returns true, and the
 * test later picks an entry by index to run its callback.
 */
#pragma once

#include "Platform/PopupHost.h"

#include <QPointer>
#include <QWindow>

#include <vector>

// Keeps every popup it was handed, in order; dismiss() closes one as the
// desktop does on a press in another program's window.
class FakePopupHost final : public PopupHost {
public:
    struct Attached {
        // A QPointer turns null once its window is destroyed, so an old record never dangles.
        QPointer<QWindow> popup;
        QSize size;
        QPointer<QWindow> parent;
        QRect anchor;
        Placement placement = Placement::atPoint;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        std::function<void()> dismissed;
    };
    std::vector<Attached> attached;

    Qt::WindowFlags windowFlags() const override
    {
        return Qt::Popup | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::NoDropShadowWindowHint;
    }
    bool attach(QWindow& popup, const QSize& size, QWindow& parent, const QRect& anchor, Placement placement,
                Qt::LayoutDirection direction, std::function<void()> dismissed) override
    {
        attached.push_back({&popup, size, &parent, anchor, placement, direction, std::move(dismissed)});
        return true;
    }
    void dismiss(std::size_t index) const
    {
        // at() throws for an index that was never attached. The entry stays listed, so dismissing
        // it twice runs the callback twice.
        if (attached.at(index).dismissed)
            attached.at(index).dismissed();
    }
};
