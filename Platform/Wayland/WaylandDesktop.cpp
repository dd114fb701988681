#include "Platform/Wayland/WaylandDesktop.h"

#include "OrvalinCore/Support/Log.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "Platform/FloatingPanelMaker.h"
#include "Platform/Wayland/LayerShellPanel.h"

#include <QCoreApplication>

#include <utility>

WaylandDesktop::WaylandDesktop(const QString& socket, const QDBusConnection* portalBus, PanelKeyboard* panelKeyboard)
    : connection(socket)
    , portal(portalBus ? std::make_unique<GlobalShortcutsPortal>(*portalBus) : nullptr)
    , hotKeys(panelKeyboard ? *panelKeyboard : static_cast<PanelKeyboard&>(layerShell),
              WaylandHotKeys::desktopOfSession(), portal.get())
{
    toplevels.setClock(&selections.clock());
    // While the flower has the keyboard, the window it took it from is still
    // the app the text is for.
    primary.frontAppSince = [this] {
        if (m_keyboardOwner && !toplevels.active())
            return std::optional(m_keyboardOwner->since);
        return toplevels.activeSince();
    };
    clipboard.frontAppSince = primary.frontAppSince;
    // Keys typed after the ring closes must reach the app in front: sway
    // takes the active state from it while the ring has the keyboard and
    // leaves the keyboard with no window when the ring lets go.
    layerShell.onKeyboardTaking = [this] {
        const std::optional<ForeignToplevels::Toplevel> front = toplevels.active();
        const std::optional<qint64> since = toplevels.activeSince();
        m_keyboardOwner = front && since ? std::optional(KeyboardOwner{front->id, *since}) : std::nullopt;
    };
    layerShell.onKeyboardGivenBack = [this] {
        const std::optional<KeyboardOwner> owner = std::exchange(m_keyboardOwner, std::nullopt);
        if (!owner)
            return;
        if (!toplevels.active())
            toplevels.activate(owner->window);
        // The flower's loan of the keyboard is no new start for the window:
        // its selection from before the summon is still its own.
        toplevels.resumeActiveSince(owner->window, owner->since);
    };
    hotKeys.isMenuOpen = [this] { return popups.isShowing(); };
    Log::Values missing;
    for (const QString& lacking : connection.missingProtocols())
        missing[lacking] = 1;
    if (!missing.empty())
        Log::event(QStringLiteral("protocols_missing"), missing);
    if (layerShell.isAvailable()) {
        FloatingPanelMaker::set(
            [this](QWindow& window) {
                return std::make_unique<LayerShellPanel>(window, layerShell,
                                                         popups.isAvailable() ? &popups : nullptr);
            },
            LayerShellPanel::windowFlags());
    }
}

WaylandDesktop::~WaylandDesktop()
{
    FloatingPanelMaker::set({});
}

QString WaylandDesktop::compositorName(WaylandHotKeys::Desktop desktop)
{
    switch (desktop) {
    case WaylandHotKeys::Desktop::sway:
        return QStringLiteral("sway");
    case WaylandHotKeys::Desktop::hyprland:
        return QStringLiteral("Hyprland");
    case WaylandHotKeys::Desktop::labwc:
        return QStringLiteral("labwc");
    case WaylandHotKeys::Desktop::river:
        return QStringLiteral("river");
    case WaylandHotKeys::Desktop::other:
        break;
    }
    return QCoreApplication::translate("WaylandDesktop", "This compositor", "Shown to the customer");
}

QStringList WaylandDesktop::problems() const
{
    return problemsFor(compositorName(WaylandHotKeys::desktopOfSession()), connection.isConnected(),
                       connection.missingProtocols());
}

QStringList WaylandDesktop::problemsFor(const QString& compositor, bool connected, const QStringList& missing)
{
    if (!connected)
        //: %1 is the compositor's name, such as sway
        return {QCoreApplication::translate("WaylandDesktop",
                                            "%1 could not be reached: typing, the clipboard and the app in front "
                                            "do not work.",
                                            "Shown to the customer")
                    .arg(UnicodeText::isolated(compositor))};
    QStringList problems;
    for (const QString& lacking : missing) {
        for (const WaylandConnection::Protocol& protocol : WaylandConnection::protocolsNeeded()) {
            if (lacking != QLatin1String(protocol.interface))
                continue;
            // The protocol's name means nothing to the user; the log keeps it.
            //: The status menu, for each thing the desktop does not let Orvalin do. %1: the desktop's
            //: name (GNOME, sway); %2: what does not work there.
            problems << QCoreApplication::translate("WaylandDesktop", "%1: %2.", "Shown to the customer")
                            .arg(UnicodeText::isolated(compositor),
                                 QCoreApplication::translate("WaylandConnection", protocol.purpose));
        }
    }
    return problems;
}
