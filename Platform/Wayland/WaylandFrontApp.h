#pragma once

#include "Platform/FrontApp.h"
#include "Platform/Linux/DesktopEntryMatcher.h"

class ForeignToplevels;

// The app in front on a wlroots desktop: the active toplevel window, known by
// its app id, which names its desktop entry as a window class does on X11.
class WaylandFrontApp final : public FrontApp {
public:
    explicit WaylandFrontApp(ForeignToplevels& toplevels) : m_toplevels(toplevels) {}

    std::optional<RunningApp> current() override;
    std::optional<QString> ownAppID() const override;

private:
    ForeignToplevels& m_toplevels;
    DesktopEntryMatcher m_entries;
};
