#pragma once

#include "Platform/FloatingPanel.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QWindow;
class X11PanelKeyboard;

// Makes a Qt window the floating panel on X11: a frameless utility window kept
// above the others and on every desktop, which never takes the keyboard focus
// unless lent it, so that the app in front stays the one typed into. Where
// the window is cut, it goes past the window manager.
class X11FloatingPanel final : public FloatingPanel {
public:
    // The window must outlive this; its flags are set here, before it is shown.
    // `keyboard`: where given, the panel takes the keyboard when it asks.
    explicit X11FloatingPanel(QWindow& window, X11PanelKeyboard* keyboard = nullptr);
    ~X11FloatingPanel() override;
    X11FloatingPanel(const X11FloatingPanel&) = delete;
    X11FloatingPanel& operator=(const X11FloatingPanel&) = delete;

    static Qt::WindowFlags windowFlags();

    void setFrame(const QRectF& frame) override;
    QRectF frame() const override;
    void orderFront() override;
    void orderOut() override;
    bool isOnScreen() const override;
    void setAlpha(double alpha) override;
    quint64 windowID() const override;
    // Without a compositing manager the window is cut to the area (its
    // bounding shape), from the moment one stops until one starts.
    void setDrawnArea(const QRegion& area) override;
    void watchCut(std::function<void(bool)> cuts) override;
    bool takesPressAt(const QPointF& screenPoint) const override;
    // Looks at what the X server shows every few milliseconds, for a second
    // at most: a window manager that never gives the size keeps nothing
    // waiting for ever.
    void whenTakenIn(std::function<void()> then) override;
    // The X server and, where the window is not cut (as Qt keeps the pixels
    // it sends), this process's heap.
    void readyForFrame(const QSizeF& size) override;
    bool isCut() const { return m_cut; }
    // Accepts the keyboard and asks the window manager for it, or stops
    // accepting it and gives it back to the window that had it.
    void lendKeyboard(bool lent);
    // The keyboard's lender is gone.
    void leaveKeyboard() { m_keyboard = nullptr; }

private:
    void askForEveryDesktop() const;
    void chooseWindowManaged();
    bool bypassesWindowManager() const;
    void applyCut();
    static bool desktopCuts();
    void checkTakenIn();
    // Whether only the X server can say if the panel shows as asked.
    bool mustAskServer() const;
    void showOnceLetGo();
    bool reshapesOffScreen(const QSize& size) const;
    void takeOffToReshape();
    // The cut in the server's pixels.
    QRegion nativeCut() const;

    QWindow& m_window;
    X11PanelKeyboard* m_keyboard;
    std::optional<QRegion> m_drawnArea;
    bool m_cut = false;
    // The server holds the cut: the window was made when it was applied.
    bool m_shaped = false;
    QMetaObject::Connection m_compositingChanges;
    std::function<void(bool)> m_cutWatch;
    std::vector<std::function<void()>> m_whenTakenIn;
    QElapsedTimer m_takenInWait;
    QTimer m_takenInCheck;
    // Giving the keyboard back: off the screen until the window manager has
    // let go of the window, then shown again.
    QTimer m_letGoCheck;
    QElapsedTimer m_letGoWait;
    // Off the screen to take a new size and shape, and shown again once the
    // window manager has let go of it: on the screen to everyone else.
    bool m_reshaping = false;
};
