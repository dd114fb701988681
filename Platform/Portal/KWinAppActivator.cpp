#include "Platform/Portal/KWinAppActivator.h"

#include "Platform/Portal/KWinFrontApp.h"
#include "Platform/Wayland/LayerShell.h"

bool KWinAppActivator::activate(qint32, quint64 window)
{
    if (window == 0)
        return false;
    // Letting go brings back the window the flower took the keyboard from.
    m_shell.setKeyboardWanted(false);
    if (const std::optional<RunningApp> front = m_front.current(); front && front->window == window)
        return true;
    return m_front.activate(window);
}
