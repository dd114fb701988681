#include "OrvalinAppKit/Flower/DismissMonitors.h"

#include "OrvalinAppKit/Flower/FlowerPlacement.h"
#include "Platform/FloatingPanel.h"

#include <QTimer>

DismissMonitors::DismissMonitors(ClickMonitor& clicks, const FloatingPanel& panel)
    : m_clicks(clicks), m_panel(panel)
{
}

DismissMonitors::~DismissMonitors()
{
    remove();
}

void DismissMonitors::install()
{
    if (m_mouseMonitor)
        return;
    m_mouseMonitor = m_clicks.install([this](QPointF where) { pressed(where); });
}

void DismissMonitors::remove()
{
    if (!m_mouseMonitor)
        return;
    m_clicks.remove(*m_mouseMonitor);
    m_mouseMonitor.reset();
}

// The press is handled after the app it went to has had it; the panel may
// have moved by then, so its frame is read then. A press that passed through
// a cut panel to the window below went outside it too.
void DismissMonitors::pressed(QPointF where)
{
    QTimer::singleShot(0, this, [this, where] {
        const bool onPanel = FlowerPlacement::holds(m_panel.frame(), where) && m_panel.takesPressAt(where);
        if (isInstalled() && !onPanel && onDismiss)
            onDismiss();
    });
}
