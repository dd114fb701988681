#pragma once

#include "Platform/Screens.h"

#include <QObject>

class QScreen;

// The monitors as Qt sees them; a monitor's id is its output name ("HDMI-1"),
// which survives unplugging it.
class QtScreens final : public QObject, public Screens {
public:
    QtScreens();

    std::vector<ScreenFrame> screens() const override;
    std::optional<ScreenFrame> mainScreen() const override;
    QPointF pointerLocation() const override;

private:
    void watch(QScreen* screen);
    void changed();
};
