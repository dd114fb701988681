#include "OrvalinApp/DesktopPlatform.h"

#include <QCoreApplication>

#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "Platform/Accessibility.h"
#include "Platform/DesktopLinkOpener.h"
#include "Platform/DesktopWorkspace.h"
#include "Platform/Linux/FreedesktopNotifications.h"
#include "Platform/Linux/PamOwnerCheck.h"
#include "Platform/Linux/PortalMotionPreference.h"
#include "Platform/ModuleHiddenBrowser.h"
#include "Platform/ModuleSignInBrowser.h"
#include "Platform/AutostartLoginItem.h"
#include "Platform/QtScreens.h"
#include "Platform/SecretServiceKeychain.h"
#include "Platform/SystemClipboard.h"
#include "Platform/X11/X11Accessibility.h"
#include "Platform/X11/X11AccessibilityTrust.h"
#include "Platform/X11/X11AppActivator.h"
#include "Platform/X11/X11ClipboardKeeper.h"
#include "Platform/X11/X11ClickMonitor.h"
#include "Platform/X11/X11PointerButtons.h"
#include "Platform/X11/X11FrontApp.h"
#include "Platform/X11/X11ScreenWindows.h"
#include "Platform/X11/X11SecureInput.h"
#include "Platform/X11/XTestKeySender.h"
#include "Platform/X11/XcbHotKeys.h"

struct DesktopPlatform::Pieces {
    X11FrontApp frontApp;
    X11AppActivator activator;
    X11AccessibilityTrust trust;
    // The keyboard grab a held summon or ring key gives us is not a password
    // prompt's.
    X11SecureInput secureInput{[this] { return X11SecureInput::ownPopupShown() || hotKeys.holdsKeyboard(); }};
    // AT-SPI where the desktop runs its bus, else nothing but the clipboard.
    std::unique_ptr<Accessibility> accessibility = X11Accessibility::make(frontApp);
    // What they put back outlives the app.
    SystemClipboard clipboard{SystemClipboard::Selection::clipboard, X11ClipboardKeeper::besideProgram()};
    SystemClipboard primary{SystemClipboard::Selection::primary, X11ClipboardKeeper::besideProgram()};
    XTestKeySender keys;
    XcbHotKeys hotKeys;
    SecretServiceKeychain keychain;
    PamOwnerCheck ownerCheck;
    DesktopWorkspace workspace;
    DesktopLinkOpener links;
    AutostartLoginItem loginItem{QCoreApplication::applicationFilePath()};
    QtScreens screens;
    X11ScreenWindows screenWindows;
    X11ClickMonitor clicks;
    TimerScheduler scheduler;
    PortalMotionPreference motion;
    WebEngineModule webEngine{WebEngineModule::besideProgram()};
    ModuleHiddenBrowser hiddenBrowser{webEngine};
    ModuleSignInBrowser signInBrowser{webEngine};
    FreedesktopNotifications notifications{QDBusConnection::sessionBus(), QStringLiteral("Orvalin"),
                                           QStringLiteral("orvalin")};
    X11PointerButtons pointer;
};

DesktopPlatform::DesktopPlatform()
    : m_pieces(std::make_unique<Pieces>())
    , m_sessionBus(QDBusConnection::sessionBus())
{
}

DesktopPlatform::~DesktopPlatform() = default;

AppPlatform DesktopPlatform::view()
{
    Pieces& p = *m_pieces;
    return AppPlatform{p.frontApp, p.activator, p.trust, p.secureInput, *p.accessibility, p.clipboard,
                       &p.primary,  p.keys,      p.hotKeys, p.keychain,  p.ownerCheck,     p.workspace,
                       p.links,     p.loginItem, p.screens,   p.screenWindows, p.clicks, p.scheduler,   Clock::system(),
                       m_defaults,  m_sessionBus.isConnected() ? &m_sessionBus : nullptr, p.motion,
                       p.hiddenBrowser, p.signInBrowser, p.notifications, p.pointer};
}

PamOwnerCheck& DesktopPlatform::ownerCheck()
{
    return m_pieces->ownerCheck;
}
