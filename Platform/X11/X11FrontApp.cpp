#include "Platform/X11/X11FrontApp.h"

#include "Platform/X11/X11Display.h"

#include <QCoreApplication>

std::optional<RunningApp> X11FrontApp::current()
{
    const X11Display& x = X11Display::shared();
    const auto window = x.windowProperty(x.root(), "_NET_ACTIVE_WINDOW");
    if (!window)
        return std::nullopt;
    RunningApp app;
    app.window = *window;
    app.pid = static_cast<qint32>(x.cardinalProperty(*window, "_NET_WM_PID").value_or(0));
    if (const auto names = x.windowClass(*window); names && !names->second.isEmpty()) {
        app.appID = names->second;
        app.name = names->second;
    }
    return app;
}

std::optional<QString> X11FrontApp::ownAppID() const
{
    const QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}
