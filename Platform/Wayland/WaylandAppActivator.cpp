/*
 * Ignores the process id, and refuses window 0 before the keyboard is given up.
 */
#include "Platform/Wayland/WaylandAppActivator.h"

#include "Platform/Wayland/ForeignToplevels.h"
#include "Platform/Wayland/LayerShell.h"

bool WaylandAppActivator::activate(qint32, quint64 window)
{
    if (window == 0)
        return false;
    m_shell.setKeyboardWanted(false);
    return m_toplevels.activate(window);
}
