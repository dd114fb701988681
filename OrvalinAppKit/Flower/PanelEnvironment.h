#pragma once

#include "OrvalinCore/Support/MonotonicClock.h"
#include "OrvalinCore/Support/Scheduler.h"

class ClickMonitor;
class FloatingPanel;
class FullScreenWatcher;
class Screens;

// The desktop pieces and the time the flower's controller works with; the
// app passes the real ones, tests their fakes.
struct PanelEnvironment {
    FloatingPanel& panel;
    Screens& screens;
    ClickMonitor& clicks;
    FullScreenWatcher& fullScreen;
    Scheduler& scheduler;
    const MonotonicClock& clock = MonotonicClock::system();
};
