#include "Platform/Wayland/WaylandFrontApp.h"

#include "Platform/Wayland/ForeignToplevels.h"
#include "Platform/OwnProgramFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

std::optional<RunningApp> WaylandFrontApp::current()
{
    const std::optional<ForeignToplevels::Toplevel> active = m_toplevels.active();
    if (!active)
        return std::nullopt;
    RunningApp app;
    app.window = active->id;
    if (!active->appID.isEmpty()) {
        // The protocol gives no process id; the app id is the entry's name or
        // its StartupWMClass, as GTK, Qt and most toolkits set it.
        app.windowClass = active->appID;
        app.appID = m_entries.entryFor({active->appID, active->appID, 0}).value_or(active->appID);
        app.name = active->appID;
    }
    return app;
}

std::optional<QString> WaylandFrontApp::ownAppID() const
{
    // Qt names our windows by the desktop file name.
    const QString desktopName = QGuiApplication::desktopFileName();
    const QString name = desktopName.isEmpty() ? QCoreApplication::applicationName() : desktopName;
    if (name.isEmpty())
        return std::nullopt;
    const QString program = QFileInfo(ownCommandFile()).fileName();
    return m_entries.entryFor({name, program, static_cast<qint32>(QCoreApplication::applicationPid())})
        .value_or(name);
}
