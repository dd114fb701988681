#pragma once

#include <QApplication>
#include <QEvent>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>

// Counts, while it lives, every widget of the application shown and every
// native window made, however briefly (one gone again before a check after
// the fact would pass unseen); those of `leftOut`'s window are not counted.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(const QWidget* leftOut = nullptr) : m_leftOut(leftOut) { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    int shown = 0;
    int made = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (isLeftOut(watched))
            return false;
        if (event->type() == QEvent::Show)
            ++shown;
        else if (event->type() == QEvent::PlatformSurface
                 && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
                        == QPlatformSurfaceEvent::SurfaceCreated)
            ++made;
        return false;
    }

private:
    bool isLeftOut(QObject* watched) const
    {
        if (!m_leftOut)
            return false;
        if (auto* widget = qobject_cast<QWidget*>(watched))
            return widget->window() == m_leftOut;
        return watched == m_leftOut->windowHandle();
    }

    const QWidget* m_leftOut;
};
