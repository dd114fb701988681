#pragma once

#include "Platform/ScreenWindows.h"

class ForeignToplevels;

// The windows' states on a wlroots desktop. The protocol tells whether a
// window is full screen but not where it stands, so bounds stay empty.
class WaylandScreenWindows final : public ScreenWindows {
public:
    explicit WaylandScreenWindows(ForeignToplevels& toplevels);

    std::optional<Placement> placement(quint64 window) override;
    QList<QRectF> screens() override;

private:
    ForeignToplevels& m_toplevels;
};
