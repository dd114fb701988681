#pragma once

#include <QObject>

#include <functional>

class QWindow;

// Tells when Qt's Wayland window gives a window a new surface, and when it is
// about to destroy it: Qt makes a fresh surface for every showing and says so
// only through signals of its own window class, which no public header names.
class WaylandSurfaceWatch final : public QObject {
    Q_OBJECT
public:
    // The window's platform window must exist; false when it is no Wayland one.
    bool watch(QWindow& window);

    std::function<void()> onCreated;
    std::function<void()> onAboutToBeDestroyed;

private slots:
    void created()
    {
        if (onCreated)
            onCreated();
    }
    void aboutToBeDestroyed()
    {
        if (onAboutToBeDestroyed)
            onAboutToBeDestroyed();
    }
};
