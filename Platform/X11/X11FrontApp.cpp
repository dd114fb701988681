/*
 * Builds a RunningApp from the active window's properties, and looks up this program's own ID
 * through the same matcher.
 */
#include "Platform/X11/X11FrontApp.h"

#include "Platform/X11/X11Display.h"
#include "Platform/OwnProgramFile.h"

#include <QCoreApplication>
#include <QFileInfo>

std::optional<RunningApp> X11FrontApp::current()
{
    const X11Display& x = X11Display::shared();
    const auto window = x.windowProperty(x.root(), "_NET_ACTIVE_WINDOW");
    if (!window)
        return std::nullopt;
    RunningApp app;
    app.window = *window;
    // A window without the property gets pid 0; a missing WM_TRANSIENT_FOR likewise gives 0.
    app.pid = static_cast<qint32>(x.cardinalProperty(*window, "_NET_WM_PID").value_or(0));
    app.dialogOf = x.windowProperty(*window, "WM_TRANSIENT_FOR").value_or(0);
    // Without a class the app is still returned, with its ID and name left unset.
    if (const auto names = x.windowClass(*window); names && !names->second.isEmpty()) {
        const auto& [instance, windowClass] = *names;
        app.windowClass = windowClass;
        // When no desktop entry matches, the class itself serves as the ID; ownAppID() falls back
        // to the application name likewise.
        app.appID = m_entries.entryFor({windowClass, instance, app.pid}).value_or(windowClass);
        app.name = windowClass;
    }
    return app;
}

std::optional<QString> X11FrontApp::ownAppID() const
{
    const QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        return std::nullopt;
    const QString program = QFileInfo(ownCommandFile()).fileName();
    return m_entries.entryFor({name, program, static_cast<qint32>(QCoreApplication::applicationPid())})
        .value_or(name);
}
