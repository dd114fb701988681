/*
 * Gives clipboard content to a keeper process, remembers the window that process reports, and
 * tells whether the X selection still belongs to it by asking the server for the owner.
 */
#include "Platform/X11/X11ClipboardKeeper.h"

#include "Platform/X11/X11Display.h"

X11ClipboardKeeper::X11ClipboardKeeper(QString program, const char* selection)
    : m_selection(selection)
    , m_process(std::move(program), {QString::fromLatin1(selection)})
{
}

bool X11ClipboardKeeper::keep(const ClipboardTargets& targets)
{
    const std::optional<quint32> window = m_process.keep(targets);
    if (!window)
        return false;
    m_window = *window;
    return true;
}

bool X11ClipboardKeeper::isOwner() const
{
    return m_window != 0 && X11Display::shared().selectionOwner(m_selection.constData()) == m_window;
}
