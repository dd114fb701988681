#pragma once

#include "Platform/ScreenWindows.h"

#include <map>

// Windows and screens a test sets by hand; `frontChanged` plays the desktop's
// news.
class FakeScreenWindows final : public ScreenWindows {
public:
    std::map<quint64, Placement> windows;
    QList<QRectF> screenFrames;

    std::optional<Placement> placement(quint64 window) override
    {
        const auto it = windows.find(window);
        if (it == windows.end())
            return std::nullopt;
        return it->second;
    }
    QList<QRectF> screens() override { return screenFrames; }

    void frontChanged()
    {
        if (onFrontChange)
            onFrontChange();
    }
};
