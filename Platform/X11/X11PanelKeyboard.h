#pragma once

#include "Platform/FloatingPanelMaker.h"
#include "Platform/PanelKeyboard.h"

#include <vector>

class X11FloatingPanel;

// The flower's windows under a Wayland desktop's X11 server (GNOME with
// Xwayland), where no program may take a key from the others: they accept the
// keyboard only while the ring's keys are wanted, and are handed it then. To
// give it back, a window that holds it is taken off the screen and shown
// again: the desktop then hands the keyboard to the window that had it
// before, which no program here can name.
class X11PanelKeyboard final : public PanelKeyboard {
public:
    X11PanelKeyboard() = default;
    ~X11PanelKeyboard() override;
    X11PanelKeyboard(const X11PanelKeyboard&) = delete;
    X11PanelKeyboard& operator=(const X11PanelKeyboard&) = delete;

    void setKeyboardWanted(bool wanted) override;
    bool keyboardWanted() const override { return m_wanted; }

    // Makes the flower's windows X11 panels that take part.
    FloatingPanelMaker::Maker maker();

    void add(X11FloatingPanel* panel);
    void remove(X11FloatingPanel* panel);

private:
    bool m_wanted = false;
    std::vector<X11FloatingPanel*> m_panels;
};
