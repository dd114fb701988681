/*
 * Keeps the panels that take part and passes each change of the wish for the keyboard on to them.
 */
#include "Platform/X11/X11PanelKeyboard.h"

#include "Platform/X11/X11FloatingPanel.h"

#include <algorithm>

X11PanelKeyboard::~X11PanelKeyboard()
{
    // Panels from maker() were given a pointer to this object, so those still listed leave before
    // it goes.
    for (X11FloatingPanel* panel : m_panels)
        panel->leaveKeyboard();
}

void X11PanelKeyboard::setKeyboardWanted(bool wanted)
{
    if (wanted == m_wanted)
        return;
    // Stored before the loop, so a panel asking keyboardWanted() meanwhile sees the new value.
    m_wanted = wanted;
    for (X11FloatingPanel* panel : m_panels)
        panel->lendKeyboard(wanted);
}

FloatingPanelMaker::Maker X11PanelKeyboard::maker()
{
    return [this](QWindow& window) { return std::make_unique<X11FloatingPanel>(window, this); };
}

void X11PanelKeyboard::add(X11FloatingPanel* panel)
{
    m_panels.push_back(panel);
}

void X11PanelKeyboard::remove(X11FloatingPanel* panel)
{
    m_panels.erase(std::remove(m_panels.begin(), m_panels.end(), panel), m_panels.end());
}
