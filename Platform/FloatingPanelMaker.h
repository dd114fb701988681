#pragma once

#include "Platform/FloatingPanel.h"

#include <Qt>

#include <functional>
#include <memory>

class QWindow;

// Which kind of floating panel a window becomes: the desktop road chosen at
// start sets it once (the layer shell on Wayland); X11's otherwise.
class FloatingPanelMaker {
public:
    using Maker = std::function<std::unique_ptr<FloatingPanel>(QWindow&)>;

    // An empty maker goes back to X11's panel. `flags`: the window flags the
    // panel's windows need from their very making.
    static void set(Maker maker, Qt::WindowFlags flags = {});
    // The flags to give a window before it is made; a widget keeps them in
    // step with its window, so it must carry them itself.
    static Qt::WindowFlags windowFlags();
    static std::unique_ptr<FloatingPanel> make(QWindow& window);
};
