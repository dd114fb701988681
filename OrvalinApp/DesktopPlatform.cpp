/*
 * Builds the objects through which the app reaches the desktop and hands them out together as one
 * AppPlatform. The constructor makes the pieces common to all roads first, then one Road subclass
 * picked by the DesktopRoad value, and view() fills its entries from both. Behind the same virtual
 * getters stand separate X11 classes, a WaylandDesktop, or a PortalDesktop with a WaylandDesktop
 * inside it. The view carries plain pointers into this object, so the DesktopPlatform has to
 * outlive whatever uses the view, as it does in main, where it is declared before the delegate.
 */
#include "OrvalinApp/DesktopPlatform.h"

#include <QCoreApplication>

#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "Platform/Accessibility.h"
#include "Platform/AutostartLoginItem.h"
#include "Platform/ClipboardKeeperProcess.h"
#include "Platform/DesktopLinkOpener.h"
#include "Platform/DesktopWorkspace.h"
#include "Platform/Linux/FreedesktopNotifications.h"
#include "Platform/Linux/PamOwnerCheck.h"
#include "Platform/Linux/PortalMotionPreference.h"
#include "Platform/ModuleHiddenBrowser.h"
#include "Platform/FloatingPanelMaker.h"
#include "Platform/ModuleSignInBrowser.h"
#include "Platform/Portal/PortalDesktop.h"
#include "Platform/QtScreens.h"
#include "Platform/SecretServiceKeychain.h"
#include "Platform/SystemClipboard.h"
#include "Platform/Wayland/WaylandDesktop.h"
#include "Platform/X11/X11Accessibility.h"
#include "Platform/X11/X11AccessibilityTrust.h"
#include "Platform/X11/X11AppActivator.h"
#include "Platform/X11/X11ClickMonitor.h"
#include "Platform/X11/X11PointerButtons.h"
#include "Platform/X11/X11FloatingPanel.h"
#include "Platform/X11/X11FrontApp.h"
#include "Platform/X11/X11PanelKeyboard.h"
#include "Platform/X11/X11ScreenWindows.h"
#include "Platform/X11/X11SecureInput.h"
#include "Platform/X11/X11WindowPing.h"
#include "Platform/X11/XTestKeySender.h"
#include "Platform/X11/XcbHotKeys.h"
#include "Platform/OwnProgramFile.h"

namespace {

// What the app puts back on the clipboard outlives it, in a keeper of its own.
void giveKeepers(WaylandDesktop& desktop)
{
    // Without access to the selections both clipboards are left with no keeper, and the road is
    // built all the same.
    if (!desktop.selections.isAvailable())
        return;
    const QString keeper = ClipboardKeeperProcess::besideProgram();
    // Each selection gets a keeper object of its own for the same program; the last argument says
    // which selection it is for, CLIPBOARD here and PRIMARY below.
    desktop.clipboard.setKeeper(std::make_unique<ClipboardKeeperProcess>(
        keeper, QStringList{QStringLiteral("--wayland"), QStringLiteral("CLIPBOARD")}));
    desktop.primary.setKeeper(std::make_unique<ClipboardKeeperProcess>(
        keeper, QStringList{QStringLiteral("--wayland"), QStringLiteral("PRIMARY")}));
}

} // namespace

// What every road shares.
struct DesktopPlatform::Shared {
    SecretServiceKeychain keychain;
    PamOwnerCheck ownerCheck;
    DesktopWorkspace workspace;
    DesktopLinkOpener links;
    AutostartLoginItem loginItem{ownCommandFile()};
    TimerScheduler scheduler;
    PortalMotionPreference motion;
    // Has to stay above the two browsers: members are built in the order they are declared, and
    // both browsers take this object in their initializers. Teardown runs the other way, so they
    // go before it.
    WebEngineModule webEngine{WebEngineModule::besideProgram()};
    ModuleHiddenBrowser hiddenBrowser{webEngine};
    ModuleSignInBrowser signInBrowser{webEngine};
    FreedesktopNotifications notifications{QDBusConnection::sessionBus(), QStringLiteral("Orvalin"), appDesktopID};
    // Being shared, this X11 piece is made on the Wayland and portal roads too.
    X11PointerButtons pointer;
};

// The pieces that reach other programs, which each road makes its own way.
struct DesktopPlatform::Road {
    // m_road deletes the chosen road through a Road pointer, so this must be virtual for a
    // subclass's own teardown to run, PortalX11Road's clearing of the panel maker included.
    virtual ~Road() = default;
    virtual FrontApp& frontApp() = 0;
    virtual AppActivator& activator() = 0;
    virtual AccessibilityTrust& trust() = 0;
    virtual SecureInput& secureInput() = 0;
    virtual Accessibility& accessibility() = 0;
    virtual Clipboard& clipboard() = 0;
    virtual Clipboard& primary() = 0;
    virtual KeySender& keys() = 0;
    virtual HotKeys& hotKeys() = 0;
    virtual Screens& screens() = 0;
    virtual ScreenWindows& screenWindows() = 0;
    virtual ClickMonitor& clicks() = 0;
    // X11Road keeps this default and the next one; the other roads answer through their desktop
    // object.
    virtual QStringList problems() const { return {}; }
    virtual bool selectionInPrimary() const { return false; }
    virtual WindowPing& windowPing() = 0;
};

// Made of separate X11 objects with no desktop object behind them. Their order counts: `front` is
// declared before `atspi`, whose initializer is given it.
struct DesktopPlatform::X11Road final : Road {
    X11FrontApp front;
    X11AppActivator activation;
    X11AccessibilityTrust trusted;
    // The keyboard grab a held summon or ring key gives us is not a password
    // prompt's.
    X11SecureInput secure{[this] { return X11SecureInput::ownPopupShown() || keyGrabs.holdsKeyboard(); }};
    // AT-SPI where the desktop runs its bus, else nothing but the clipboard.
    std::unique_ptr<Accessibility> atspi = X11Accessibility::make(front);
    // What they put back outlives the app.
    SystemClipboard board{SystemClipboard::Selection::clipboard, ClipboardKeeperProcess::besideProgram()};
    SystemClipboard selection{SystemClipboard::Selection::primary, ClipboardKeeperProcess::besideProgram()};
    XTestKeySender sender;
    // Declared after `secure`, whose check reads it through `this`. The check is therefore for
    // calls made once the road is whole, not for use while its members are being built.
    XcbHotKeys keyGrabs;
    QtScreens monitors;
    X11ScreenWindows windows;
    X11ClickMonitor presses;
    X11WindowPing ping;

    FrontApp& frontApp() override { return front; }
    AppActivator& activator() override { return activation; }
    AccessibilityTrust& trust() override { return trusted; }
    SecureInput& secureInput() override { return secure; }
    // Dereferenced with no test, so X11Accessibility::make has to return an object even on a
    // desktop without AT-SPI.
    Accessibility& accessibility() override { return *atspi; }
    Clipboard& clipboard() override { return board; }
    Clipboard& primary() override { return selection; }
    KeySender& keys() override { return sender; }
    HotKeys& hotKeys() override { return keyGrabs; }
    Screens& screens() override { return monitors; }
    ScreenWindows& screenWindows() override { return windows; }
    ClickMonitor& clicks() override { return presses; }
    WindowPing& windowPing() override { return ping; }
};

struct DesktopPlatform::WaylandRoad final : Road {
    // The bus goes on by address, or as null when the session bus is not connected. That address
    // is DesktopPlatform's m_sessionBus, which is declared before m_road and so is destroyed after
    // this road.
    explicit WaylandRoad(const QDBusConnection& bus) : desktop({}, bus.isConnected() ? &bus : nullptr)
    {
        giveKeepers(desktop);
    }

    WaylandDesktop desktop;

    FrontApp& frontApp() override { return desktop.frontApp; }
    AppActivator& activator() override { return desktop.activator; }
    AccessibilityTrust& trust() override { return desktop.trust; }
    SecureInput& secureInput() override { return desktop.secureInput; }
    Accessibility& accessibility() override { return desktop.accessibility; }
    Clipboard& clipboard() override { return desktop.clipboard; }
    Clipboard& primary() override { return desktop.primary; }
    KeySender& keys() override { return desktop.keys; }
    HotKeys& hotKeys() override { return desktop.hotKeys; }
    Screens& screens() override { return desktop.screens; }
    ScreenWindows& screenWindows() override { return desktop.screenWindows; }
    ClickMonitor& clicks() override { return desktop.clicks; }
    QStringList problems() const override { return desktop.problems(); }
    bool selectionInPrimary() const override { return true; }
    WindowPing& windowPing() override { return desktop.ping; }
};

// Pieces that PortalDesktop provides itself come from `desktop`, the rest from the WaylandDesktop
// it holds. The struct is not final because PortalX11Road builds on it and replaces the two
// clipboards.
struct DesktopPlatform::PortalRoad : Road {
    // `windowsOnX11`: see PortalX11Road.
    PortalRoad(const QDBusConnection& bus, QSettings& state, PanelKeyboard* windowsOnX11 = nullptr)
        : desktop(bus, state, PortalDesktop::defaultScriptFolder(), {}, windowsOnX11)
    {
        giveKeepers(desktop.wayland);
    }

    PortalDesktop desktop;

    FrontApp& frontApp() override { return desktop.frontApp(); }
    AppActivator& activator() override { return desktop.activator(); }
    AccessibilityTrust& trust() override { return desktop.trust; }
    SecureInput& secureInput() override { return desktop.wayland.secureInput; }
    Accessibility& accessibility() override { return desktop.wayland.accessibility; }
    Clipboard& clipboard() override { return desktop.clipboard(); }
    Clipboard& primary() override { return desktop.primary(); }
    KeySender& keys() override { return desktop.keyboard; }
    HotKeys& hotKeys() override { return desktop.wayland.hotKeys; }
    Screens& screens() override { return desktop.wayland.screens; }
    ScreenWindows& screenWindows() override { return desktop.wayland.screenWindows; }
    ClickMonitor& clicks() override { return desktop.wayland.clicks; }
    QStringList problems() const override { return desktop.problems(); }
    // Depends on the session, unlike the fixed answers of the other roads: true only where the
    // desktop has data control.
    bool selectionInPrimary() const override { return desktop.hasDataControl(); }
    WindowPing& windowPing() override { return desktop.wayland.ping; }
};

namespace {

// What hands the flower's X11 windows the keyboard, made before the portal
// road that uses it.
struct X11PanelKeyboardHolder {
    X11PanelKeyboard panelKeyboard;
};

} // namespace

// GNOME with its X11 server: the app's windows are X11 windows there, which
// GNOME places where the app puts them and keeps above when asked; typing
// and the summon key go through the portals, and the clipboard through the
// X11 server, which GNOME shares with its own whatever window has the
// keyboard.
struct DesktopPlatform::PortalX11Road final : private X11PanelKeyboardHolder, PortalRoad {
    // Bases are built in the order they are listed, so the holder's panelKeyboard already exists
    // when PortalRoad's constructor receives its address. As an ordinary member it would be built
    // only after PortalRoad.
    PortalX11Road(const QDBusConnection& bus, QSettings& state) : PortalRoad(bus, state, &panelKeyboard)
    {
        FloatingPanelMaker::set(panelKeyboard.maker(), X11FloatingPanel::windowFlags());
    }
    // The maker came from panelKeyboard and is set for the whole process. A destructor's body runs
    // before members and bases are destroyed, so the maker is gone before panelKeyboard is.
    ~PortalX11Road() override { FloatingPanelMaker::set({}); }

    SystemClipboard board{SystemClipboard::Selection::clipboard, ClipboardKeeperProcess::besideProgram()};
    SystemClipboard selection{SystemClipboard::Selection::primary, ClipboardKeeperProcess::besideProgram()};

    Clipboard& clipboard() override { return board; }
    Clipboard& primary() override { return selection; }
    // primary() is the X11 selection here, so PortalRoad's answer, which follows data control,
    // does not apply.
    bool selectionInPrimary() const override { return false; }
};

// The road is made in the body, after m_defaults and m_sessionBus, because the roads are given
// references to both. m_defaults is built with no arguments and so takes its organization and
// application names from QCoreApplication; main sets these before it makes the platform.
DesktopPlatform::DesktopPlatform(DesktopRoad road)
    : m_shared(std::make_unique<Shared>())
    , m_sessionBus(QDBusConnection::sessionBus())
{
    // X11 is the fallback: a value other than the three named here ends up there.
    if (road == DesktopRoad::wayland)
        m_road = std::make_unique<WaylandRoad>(m_sessionBus);
    else if (road == DesktopRoad::portal)
        m_road = std::make_unique<PortalRoad>(m_sessionBus, m_defaults);
    else if (road == DesktopRoad::portalX11)
        m_road = std::make_unique<PortalX11Road>(m_sessionBus, m_defaults);
    else
        m_road = std::make_unique<X11Road>();
}

// Defined here, where Shared and Road are complete types, because the unique_ptr members need that
// to delete them. m_road is the last member, so it is destroyed first.
DesktopPlatform::~DesktopPlatform() = default;

AppPlatform DesktopPlatform::view()
{
    Shared& s = *m_shared;
    Road& r = *m_road;
    // The entries are matched by position, so a change to AppPlatform's order has to be repeated
    // here. The session bus is null when not connected, and the lambda asks the road for its
    // problems at each call instead of storing a list now.
    return AppPlatform{r.frontApp(),   r.activator(),     r.trust(),      r.secureInput(), r.accessibility(),
                       r.clipboard(),  &r.primary(),      r.keys(),       r.hotKeys(),     s.keychain,
                       s.ownerCheck,   s.workspace,       s.links,        s.loginItem,     r.screens(),
                       r.screenWindows(), r.clicks(),     s.scheduler,    Clock::system(), m_defaults,
                       m_sessionBus.isConnected() ? &m_sessionBus : nullptr, s.motion, s.hiddenBrowser,
                       s.signInBrowser, s.notifications, s.pointer,       [road = &r] { return road->problems(); }, r.selectionInPrimary(),
                       &r.windowPing()};
}

// The same object that view() passes on, so main can set askPassword on it before the delegate is
// made.
PamOwnerCheck& DesktopPlatform::ownerCheck()
{
    return m_shared->ownerCheck;
}
