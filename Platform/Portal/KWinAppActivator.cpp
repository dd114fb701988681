#include "Platform/Portal/KWinAppActivator.h"

#include "Platform/Portal/KWinFrontApp.h"
#include "Platform/Wayland/LayerShell.h"

bool KWinAppActivator::activate(qint32, quint64 window)
{
    if (window == 0)
        return false;
    m_shell.setKeyboardWanted(false);
    return m_front.activate(window);
}
