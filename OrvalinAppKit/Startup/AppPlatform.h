#pragma once

#include <QStringList>

#include <functional>

class AccessibilityTrust;
class Accessibility;
class AppActivator;
class ClickMonitor;
class Clipboard;
class Clock;
class DesktopNotifications;
class FrontApp;
class HiddenBrowser;
class HotKeys;
class KeySender;
class Keychain;
class LinkOpener;
class LoginItem;
class MotionPreference;
class OwnerCheck;
class PointerButtons;
class QDBusConnection;
class QSettings;
class Scheduler;
class ScreenWindows;
class Screens;
class SignInBrowser;
class SecureInput;
class WindowPing;
class Workspace;

// What the app takes from the desktop, made at the top: the X11 pieces in the
// program, their fakes in tests. Each outlives the app delegate.
struct AppPlatform {
    FrontApp& frontApp;
    AppActivator& activator;
    AccessibilityTrust& trust;
    SecureInput& secureInput;
    Accessibility& accessibility;
    Clipboard& clipboard;
    // The selection of the mouse, where the desktop has one.
    Clipboard* primary;
    KeySender& keys;
    HotKeys& hotKeys;
    Keychain& keychain;
    OwnerCheck& ownerCheck;
    Workspace& workspace;
    LinkOpener& links;
    // Starting the app when the user logs in.
    LoginItem& loginItem;
    Screens& screens;
    ScreenWindows& screenWindows;
    ClickMonitor& clicks;
    Scheduler& scheduler;
    const Clock& clock;
    // The app's own defaults (the recently run vanels and the like).
    QSettings& defaults;
    // Where the text service is offered; none leaves it unpublished.
    QDBusConnection* sessionBus;
    // Whether the desktop asks for less motion; the flower's animations follow it.
    const MotionPreference& motion;
    // Web pages out of sight (the Claude session's renewal) and in sight (the
    // AI services' sign-in), where the desktop has a browser engine.
    HiddenBrowser& hiddenBrowser;
    SignInBrowser& signInBrowser;
    // The desktop's notification bubbles.
    DesktopNotifications& notifications;
    // Tells the user's drag of a window's frame from the window manager's
    // own changes to it.
    PointerButtons& pointer;
    // What the desktop keeps from working, in words for the status menu (a
    // Wayland compositor without one of the protocols the app needs), as it
    // is now: a portal may give later what the compositor lacks.
    std::function<QStringList()> desktopProblems = {};
    // Whether the primary selection is where the front app's selection is read
    // first (no accessibility interface reaches the fields).
    bool selectionInPrimary = false;
    // Tells how busy the program behind a window is, where the desktop can.
    WindowPing* windowPing = nullptr;
};
