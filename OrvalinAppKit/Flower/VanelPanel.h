#pragma once

#include "Platform/FloatingPanel.h"

#include <QWidget>

#include <functional>
#include <memory>

class QMouseEvent;

// The flower's window: a borderless, see-through floating panel that holds
// the flower's view and never takes the keyboard focus. Mouse presses are
// offered to the hooks before the view sees them.
class VanelPanel final : public QWidget, public FloatingPanel {
public:
    VanelPanel();
    ~VanelPanel() override;

    // Offered every right-button press; true means handled. Where the
    // panel's menus are its popups, offered the release instead, and one
    // not handled asks the view under it for its context menu.
    std::function<bool(QMouseEvent&)> onRightMouseDown;
    // Offered every left-button press, move with the button held and release;
    // true means handled.
    std::function<bool(QMouseEvent&)> onLeftMouse;

    // Owned from then on; replaces the one before.
    void setContentView(QWidget* view);
    QWidget* contentView() const { return m_content; }

    void setFrame(const QRectF& frame) override;
    QRectF frame() const override;
    void orderFront() override;
    void orderOut() override;
    bool isOnScreen() const override;
    void setAlpha(double alpha) override;
    quint64 windowID() const override;
    void setDrawnArea(const QRegion& area) override;
    void watchCut(std::function<void(bool)> cuts) override;
    bool takesPressAt(const QPointF& screenPoint) const override;
    void whenTakenIn(std::function<void()> then) override;
    void readyForFrame(const QSizeF& size) override;
    PopupHost* popupHost() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askForContextMenu(const QMouseEvent& release);

    std::unique_ptr<FloatingPanel> m_window;
    QWidget* m_content = nullptr;
};
