#pragma once

#include "Platform/ClickMonitor.h"

#include <QObject>

#include <functional>
#include <optional>

class FloatingPanel;

// While the ring is open, a press anywhere outside the flower's panel (or
// outside what it draws, where the panel is cut to that) closes it, although the panel never has the keyboard. Escape reaches the ring
// through its own navigation keys: nothing here looks at the keyboard.
class DismissMonitors final : public QObject {
public:
    DismissMonitors(ClickMonitor& clicks, const FloatingPanel& panel);
    ~DismissMonitors() override;

    // Called on the main loop after a press outside the panel's frame.
    std::function<void()> onDismiss;

    // Installing twice keeps the one monitor; removing twice removes it once.
    void install();
    void remove();
    bool isInstalled() const { return m_mouseMonitor.has_value(); }

private:
    void pressed(QPointF where);

    ClickMonitor& m_clicks;
    const FloatingPanel& m_panel;
    std::optional<ClickMonitor::Handle> m_mouseMonitor;
};
