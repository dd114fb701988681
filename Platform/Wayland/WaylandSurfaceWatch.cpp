/*
 * Ties the surface signals of Qt's platform window to this object's callbacks, by name at run
 * time.
 */
#include "Platform/Wayland/WaylandSurfaceWatch.h"

#include <QWindow>
#include <qpa/qplatformwindow.h>

bool WaylandSurfaceWatch::watch(QWindow& window)
{
    auto* platform = dynamic_cast<QObject*>(window.handle());
    if (!platform)
        return false;
    // Direct connections run the slot inside the emit, while a surface about to go still exists.
    const bool created = connect(platform, SIGNAL(wlSurfaceCreated()), this, SLOT(created()), Qt::DirectConnection);
    const bool destroyed =
        connect(platform, SIGNAL(wlSurfaceDestroyed()), this, SLOT(aboutToBeDestroyed()), Qt::DirectConnection);
    return created && destroyed;
}
