#pragma once

#include "Platform/HotKeys.h"

#include <QObject>

#include <functional>
#include <map>

class GlobalShortcutsPortal;
class PanelKeyboard;
class QKeyEvent;

// Keys on a wlroots desktop, where no program may take a key from the others.
// A key with modifiers (the summon shortcut) is refused: the desktop binds it
// to "orvalin --summon" in its own settings, or the GlobalShortcuts portal
// does. Keys without modifiers (the ring's keys) are taken while they are
// registered by having the flower take the keyboard: they reach it as the
// user presses them.
class WaylandHotKeys final : public QObject, public HotKeys {
public:
    // What the user should add to the compositor's settings to bind a key.
    enum class Desktop { sway, hyprland, labwc, river, other };

    // `portal`: where the desktop offers global shortcuts, the summon
    // shortcut is bound there instead of refused; where it says so late,
    // `onDesktopChanged` tells.
    // `keyboard`: what hands the flower's windows the keyboard for the keys
    // without modifiers.
    WaylandHotKeys(PanelKeyboard& keyboard, Desktop desktop, GlobalShortcutsPortal* portal = nullptr);
    ~WaylandHotKeys() override;

    Registration registerHotKey(quint32 keysym, quint32 modifiers, quint32 id) override;
    void unregisterHotKey(quint64 ref) override;
    bool isKeyDown(quint32 keysym) override;
    void releaseKeyboard() override;
    QString desktopBinding(quint32 keysym, quint32 modifiers) const override;
    std::optional<QString> desktopTrigger(quint32 id) const override;

    // While it says a menu of the app's is open, its keys go to that menu,
    // as a menu's keyboard grab takes them on X11.
    std::function<bool()> isMenuOpen;

    // The desktop that WAYLAND_DISPLAY and its own variables name.
    static Desktop desktopOfSession();
    // The line that binds the key to the summon command on that desktop.
    static QString bindingLine(Desktop desktop, quint32 keysym, quint32 modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Key {
        quint32 keysym = 0;
        quint32 id = 0;
    };
    void updateKeyboard();
    bool usesPortal() const;

    PanelKeyboard& m_keyboard;
    Desktop m_desktop;
    GlobalShortcutsPortal* m_portal;
    std::map<quint64, Key> m_keys;
    // Shortcuts bound through the portal, by their reference.
    std::map<quint64, Key> m_portalKeys;
    std::map<quint32, bool> m_down;
    quint64 m_nextRef = 1;
};
