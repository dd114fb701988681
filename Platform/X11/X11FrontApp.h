#pragma once

#include "Platform/FrontApp.h"
#include "Platform/Linux/DesktopEntryMatcher.h"

// The window the window manager names active (_NET_ACTIVE_WINDOW); its
// process is _NET_WM_PID, and its WM_CLASS finds the desktop entry that
// names the application.
class X11FrontApp final : public FrontApp {
public:
    std::optional<RunningApp> current() override;
    // Qt gives our windows the application name as their WM_CLASS class and
    // the program's file name as their instance.
    std::optional<QString> ownAppID() const override;

private:
    DesktopEntryMatcher m_entries;
};
