#pragma once

#include "Platform/Screens.h"

#include <QObject>

class QScreen;

// The monitors as Qt sees them; a monitor's id is its output name ("HDMI-1"),
// which survives unplugging it.
class QtScreens final : public QObject, public Screens {
public:
    // `knowsPointer`: false on Wayland, where Qt learns of the pointer only
    // over the app's own windows.
    explicit QtScreens(bool knowsPointer = true);

    std::vector<ScreenFrame> screens() const override;
    std::optional<ScreenFrame> mainScreen() const override;
    QPointF pointerLocation() const override;
    bool knowsPointer() const override { return m_knowsPointer; }

private:
    void watch(QScreen* screen);
    void changed();

    bool m_knowsPointer;
};
