/*
 * Takes keys by two routes. A key with modifiers goes to the global shortcuts portal where that is
 * offered and is refused elsewhere. A key without modifiers goes into m_keys, and while that map
 * has entries the panel keyboard is wanted, so that the application-wide event filter can catch
 * its presses. Both routes report through onEvent with the caller's id, and both draw references
 * from one counter, so a reference can be looked up in either map without meeting another key's
 * entry.
 */
#include "Platform/Wayland/WaylandHotKeys.h"

#include "Platform/Portal/GlobalShortcutsPortal.h"
#include "Platform/PanelKeyboard.h"
#include "Platform/OwnProgramFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardPaths>


#include <xkbcommon/xkbcommon.h>

namespace {

QString keyName(quint32 keysym)
{
    char name[64] = {};
    // A keysym that xkbcommon cannot name is given as its decimal number, so the key's place in a
    // binding line is never blank.
    if (xkb_keysym_get_name(keysym, name, sizeof name) <= 0)
        return QString::number(keysym);
    return QString::fromLatin1(name);
}

// The summon command as the desktop should run it: by its name where that
// name finds this very program, else by its whole path.
QString summonCommand()
{
    const QString program = ownCommandFile();
    const QString name = QFileInfo(program).fileName();
    const QString found = QStandardPaths::findExecutable(name);
    // Canonical paths see through symlinks. The check for an empty result matters: without it, two
    // paths that do not exist would both be empty and compare as equal.
    const bool byName = !found.isEmpty() && QFileInfo(found).canonicalFilePath() == QFileInfo(program).canonicalFilePath();
    return (byName ? name : program) + QStringLiteral(" --summon");
}

QStringList modifierNames(quint32 modifiers, const char* control, const char* alt, const char* shift)
{
    QStringList names;
    if (modifiers & HotKeys::control)
        names << QString::fromLatin1(control);
    if (modifiers & HotKeys::alt)
        names << QString::fromLatin1(alt);
    if (modifiers & HotKeys::shift)
        names << QString::fromLatin1(shift);
    return names;
}

} // namespace

WaylandHotKeys::WaylandHotKeys(PanelKeyboard& keyboard, Desktop desktop, GlobalShortcutsPortal* portal)
    : m_keyboard(keyboard)
    , m_desktop(desktop)
    , m_portal(portal)
{
    // The filter sits on the application, so it sees the events of every window; the application
    // must exist before this object.
    QCoreApplication::instance()->installEventFilter(this);
    if (!m_portal)
        return;
    m_portal->onOffered = [this] {
        if (onDesktopChanged)
            onDesktopChanged();
    };
    m_portal->onEvent = [this](const QString& shortcut, bool pressed) {
        for (const auto& [ref, key] : m_portalKeys) {
            // The portal knows a shortcut by its id written as text. Returning right after the
            // handler keeps the loop from stepping on through a map that the handler may have
            // changed.
            if (QString::number(key.id) == shortcut && onEvent)
                return onEvent(key.id, pressed);
        }
    };
    m_portal->onBound = [this](const QString& shortcut, bool bound) {
        for (const auto& [ref, key] : m_portalKeys) {
            if (QString::number(key.id) == shortcut && onBindingChanged)
                return onBindingChanged(key.id, bound);
        }
    };
}

WaylandHotKeys::~WaylandHotKeys()
{
    // The callbacks hold this object's address, so they must go before it does; the portal has to
    // be alive still at this point.
    if (m_portal) {
        m_portal->onEvent = nullptr;
        m_portal->onBound = nullptr;
        m_portal->onOffered = nullptr;
    }
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

HotKeys::Registration WaylandHotKeys::registerHotKey(quint32 keysym, quint32 modifiers, quint32 id)
{
    if (modifiers != 0 && usesPortal()) {
        const quint64 ref = m_nextRef++;
        // Stored before the bind call, so that an answer from the portal finds its entry. The
        // reference returned below does not mean the shortcut is bound: that is told later through
        // onBindingChanged.
        m_portalKeys[ref] = {keysym, id};
        m_portal->bind(QString::number(id),
                       QCoreApplication::translate("WaylandHotKeys", "Open the flower", "Shown to the customer"),
                       GlobalShortcutsPortal::trigger(keysym, modifiers));
        return {ref, std::nullopt};
    }
    // References start at 1, so the 0 given with a refusal never matches a registered key.
    if (modifiers != 0)
        return {0, Refusal::boundByTheDesktop};
    const quint64 ref = m_nextRef++;
    m_keys[ref] = {keysym, id};
    updateKeyboard();
    return {ref, std::nullopt};
}

void WaylandHotKeys::unregisterHotKey(quint64 ref)
{
    // A shortcut the portal holds stays bound for the session; its presses
    // are dropped from now on.
    m_portalKeys.erase(ref);
    // Only a key from m_keys affects the keyboard; dropping a portal shortcut or an unknown
    // reference leaves it alone.
    if (m_keys.erase(ref) > 0)
        updateKeyboard();
}

bool WaylandHotKeys::isKeyDown(quint32 keysym)
{
    // Known only from events the filter has caught, so a key it has not seen counts as up, as does
    // a portal shortcut.
    const auto found = m_down.find(keysym);
    return found != m_down.end() && found->second;
}

void WaylandHotKeys::releaseKeyboard()
{
    // Once the keyboard is given up, releases no longer pass the filter, and a key held now would
    // stay down here. The registrations remain: the next change to m_keys sets the wish for the
    // keyboard from them again.
    m_down.clear();
    m_keyboard.setKeyboardWanted(false);
}

QString WaylandHotKeys::desktopBinding(quint32 keysym, quint32 modifiers) const
{
    return bindingLine(m_desktop, keysym, modifiers);
}

bool WaylandHotKeys::usesPortal() const
{
    return m_portal && m_portal->isOffered();
}

std::optional<QString> WaylandHotKeys::desktopTrigger(quint32 id) const
{
    if (!usesPortal())
        return std::nullopt;
    for (const auto& [ref, key] : m_portalKeys) {
        if (key.id == id)
            return m_portal->triggerDescription(QString::number(id));
    }
    return std::nullopt;
}

WaylandHotKeys::Desktop WaylandHotKeys::desktopOfSession()
{
    // The first match wins, and a compositor's own variable counts even where XDG_CURRENT_DESKTOP
    // names something else. That one may be a list, such as "sway:wlroots", hence the search
    // within it.
    const QString current = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower();
    if (qEnvironmentVariableIsSet("SWAYSOCK") || current.contains(QLatin1String("sway")))
        return Desktop::sway;
    if (qEnvironmentVariableIsSet("HYPRLAND_INSTANCE_SIGNATURE") || current.contains(QLatin1String("hyprland")))
        return Desktop::hyprland;
    if (qEnvironmentVariableIsSet("LABWC_PID") || current.contains(QLatin1String("labwc")))
        return Desktop::labwc;
    if (current.contains(QLatin1String("river")))
        return Desktop::river;
    return Desktop::other;
}

QString WaylandHotKeys::bindingLine(Desktop desktop, quint32 keysym, quint32 modifiers)
{
    const QString key = keyName(keysym);
    const QString command = summonCommand();
    switch (desktop) {
    // Control and alt with the space key give "bindsym Ctrl+Mod1+space exec orvalin --summon" when
    // the program is found by name. Passing all values in one arg call keeps a percent sign in the
    // path from being taken for a placeholder.
    case Desktop::sway:
        return QStringLiteral("bindsym %1 exec %2")
            .arg((modifierNames(modifiers, "Ctrl", "Mod1", "Shift") << key).join(QLatin1Char('+')), command);
    // The same keys give "bind = CTRL ALT, space, exec, orvalin --summon"; the modifiers' field
    // stays, empty, when there are none.
    case Desktop::hyprland:
        return QStringLiteral("bind = %1, %2, exec, %3")
            .arg(modifierNames(modifiers, "CTRL", "ALT", "SHIFT").join(QLatin1Char(' ')), key, command);
    case Desktop::labwc:
        return QStringLiteral("<keybind key=\"%1\"><action name=\"Execute\" command=\"%2\"/></keybind>")
            .arg((modifierNames(modifiers, "C", "A", "S") << key).join(QLatin1Char('-')), command);
    case Desktop::river:
        return QStringLiteral("riverctl map normal %1 %2 spawn '%3'")
            .arg(modifierNames(modifiers, "Control", "Alt", "Shift").join(QLatin1Char('+')), key, command);
    case Desktop::other:
        return {};
    }
    return {};
}

// The ring's keys reach the flower's window while it has the keyboard.
bool WaylandHotKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    // Qt offers a key to the window first and then to the widget inside it; taking it only at the
    // window keeps one press from counting twice.
    if (!m_keyboard.keyboardWanted() || !watched->isWindowType() || (isMenuOpen && isMenuOpen()))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const quint32 keysym = key->nativeVirtualKey();
    const bool pressed = event->type() == QEvent::KeyPress;
    for (const auto& [ref, registered] : m_keys) {
        if (registered.keysym != keysym)
            continue;
        // Recorded before the handler runs, so that isKeyDown already gives the new state inside
        // it.
        m_down[keysym] = pressed;
        if (onEvent)
            onEvent(registered.id, pressed);
        // The ring's key stops here and does not reach the window as typed input.
        return true;
    }
    return false;
}

void WaylandHotKeys::updateKeyboard()
{
    m_keyboard.setKeyboardWanted(!m_keys.empty());
}
