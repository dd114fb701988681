#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <Qt>

struct wl_display;
struct zwlr_virtual_pointer_v1;

// A pointer of the test's own on a wlroots compositor, through its virtual
// pointer protocol: the compositor takes it as a mouse plugged in, so its
// presses reach programs as any press does, with serials a popup may grab by.
class VirtualPointer {
public:
    // `layout`: the size of the compositor's whole layout, which absolute
    // moves are given in.
    explicit VirtualPointer(QSize layout);
    ~VirtualPointer();
    VirtualPointer(const VirtualPointer&) = delete;
    VirtualPointer& operator=(const VirtualPointer&) = delete;

    bool isAvailable() const { return m_pointer != nullptr; }
    const QString& error() const { return m_error; }

    // A point of the layout in logical pixels, y downward from its top.
    bool moveTo(QPoint point);
    // Presses and releases `button` where the pointer is.
    bool click(Qt::MouseButton button);

private:
    bool button(Qt::MouseButton button, bool pressed);
    bool sent();

    QSize m_layout;
    QString m_error;
    wl_display* m_display = nullptr;
    zwlr_virtual_pointer_v1* m_pointer = nullptr;
};
