#pragma once

#include "Platform/FloatingPanel.h"

class QWindow;

// Makes a Qt window the floating panel on X11: a frameless utility window kept
// above the others and on every desktop, which the window manager never gives
// the keyboard focus, so that the app in front stays the one typed into.
class X11FloatingPanel final : public FloatingPanel {
public:
    // The window must outlive this; its flags are set here, before it is shown.
    explicit X11FloatingPanel(QWindow& window);

    static Qt::WindowFlags windowFlags();

    void setFrame(const QRectF& frame) override;
    QRectF frame() const override;
    void orderFront() override;
    void orderOut() override;
    bool isOnScreen() const override;
    void setAlpha(double alpha) override;
    quint64 windowID() const override;

private:
    void askForEveryDesktop() const;

    QWindow& m_window;
};
