#include "Platform/Portal/PortalDesktop.h"

#include "OrvalinCore/Support/UnicodeText.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

const QDBusConnection* connectedOrNull(const QDBusConnection& bus)
{
    return bus.isConnected() ? &bus : nullptr;
}

} // namespace

PortalDesktop::PortalDesktop(const QDBusConnection& bus, QSettings& state, const QString& scriptFolder,
                             const QString& socket, PanelKeyboard* windowsOnX11)
    : wayland(socket, connectedOrNull(bus), windowsOnX11)
    , keyboard(bus, state)
    , portalBoard(bus, keyboard, board)
    , kwinFront(bus, scriptFolder, wayland.frontApp)
    , m_windowsOnX11(windowsOnX11 != nullptr)
{
    // The window KWin says is in front made the selections since it came
    // there; it has the keyboard back once the flower lets go.
    if (kwinFront.isLoaded()) {
        kwinFront.setClock(&wayland.selections.clock());
        wayland.primary.frontAppSince = [this] { return kwinFront.activeSince(); };
        wayland.clipboard.frontAppSince = wayland.primary.frontAppSince;
        wayland.layerShell.onKeyboardTaking = [this] { kwinFront.flowerTakesKeyboard(); };
        wayland.layerShell.onKeyboardGivenBack = [this] { kwinFront.flowerGaveKeyboardBack(); };
    }
    keyboard.startUnlessRefused();
}

FrontApp& PortalDesktop::frontApp()
{
    if (kwinFront.isLoaded())
        return kwinFront;
    if (wayland.toplevels.isAvailable())
        return wayland.frontApp;
    return unnamedFront;
}

AppActivator& PortalDesktop::activator()
{
    if (kwinFront.isLoaded())
        return kwinActivator;
    return unnamedActivator;
}

QString PortalDesktop::defaultScriptFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/kwin");
}

QString PortalDesktop::desktopName(const QString& currentDesktop)
{
    const QString current = currentDesktop.toLower();
    if (current.contains(QLatin1String("gnome")))
        return QStringLiteral("GNOME");
    if (current.contains(QLatin1String("kde")))
        return QStringLiteral("KDE Plasma");
    return WaylandDesktop::compositorName(WaylandHotKeys::Desktop::other);
}

QStringList PortalDesktop::problemsFor(const QString& desktop, bool connected, QStringList missing, bool windowsOnX11,
                                       bool frontAppNamed, bool clipboardThroughPortal)
{
    if (clipboardThroughPortal)
        missing.removeAll(QStringLiteral("zwlr_data_control_manager_v1"));
    // The portal types in its place, and KWin's script tells the app in front.
    missing.removeAll(QStringLiteral("zwp_virtual_keyboard_manager_v1"));
    if (frontAppNamed)
        missing.removeAll(QStringLiteral("zwlr_foreign_toplevel_manager_v1"));
    // An X11 window floats above the others, and the desktop shares its
    // clipboard with the X11 server's.
    if (windowsOnX11) {
        missing.removeAll(QStringLiteral("zwlr_layer_shell_v1"));
        missing.removeAll(QStringLiteral("zwlr_data_control_manager_v1"));
    }
    return WaylandDesktop::problemsFor(desktop, connected, missing);
}

QStringList PortalDesktop::problems() const
{
    const QString name = desktopName(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    QStringList problems = problemsFor(name, wayland.connection.isConnected(), wayland.connection.missingProtocols(),
                                       m_windowsOnX11, kwinFront.isLoaded(), keyboard.clipboardEnabled());
    // A portal that has not answered yet may still be there: the menu shows
    // these at start, and would say so for the whole session.
    if (keyboard.state() == RemoteDesktopKeyboard::State::missing && !keyboard.awaitsPortal())
        //: %1 is the desktop's name, such as GNOME
        problems << QCoreApplication::translate("PortalDesktop",
                                                "%1 offers no remote desktop portal: text cannot be typed or pasted "
                                                "into other apps.",
                                                "Shown to the customer")
                        .arg(UnicodeText::isolated(name));
    return problems;
}
