#include "Platform/Wayland/WaylandKeySender.h"

#include "Platform/Wayland/WaylandConnection.h"
#include "virtual-keyboard-unstable-v1-client.h"

#include <QDateTime>

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr quint32 keymapFormatXkbV1 = 1;
// Keys of ours further apart than this may have the user's own keyboard, and
// its keymap, in between.
constexpr qint64 sameBurst = 500;
constexpr quint32 released = 0;
constexpr quint32 pressed = 1;

quint32 modifierMask(KeySender::Modifier modifier)
{
    switch (modifier) {
    case KeySender::Modifier::none:
        return 0;
    case KeySender::Modifier::control:
        return VirtualKeymap::controlMask;
    case KeySender::Modifier::shift:
        return VirtualKeymap::shiftMask;
    case KeySender::Modifier::controlShift:
        return VirtualKeymap::controlMask | VirtualKeymap::shiftMask;
    }
    return 0;
}

qint64 milliseconds()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

WaylandKeySender::WaylandKeySender(WaylandConnection& connection) : m_connection(connection)
{
    if (!connection.virtualKeyboards() || !connection.seat())
        return;
    m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(connection.virtualKeyboards(),
                                                                         connection.seat());
    // The protocol takes no key before a keymap.
    sendKeymap();
}

WaylandKeySender::~WaylandKeySender()
{
    if (m_keyboard)
        zwp_virtual_keyboard_v1_destroy(m_keyboard);
}

void WaylandKeySender::pressKey(quint32 keysym, Modifier modifier)
{
    press(keysym, modifierMask(modifier));
}

void WaylandKeySender::typeCharacter(const QString& character)
{
    // A keysym holds one code point: a character made of several (a letter
    // with its combining marks, an emoji sequence) goes as one key for each.
    for (const char32_t codePoint : character.toUcs4())
        press(xkb_utf32_to_keysym(codePoint), 0);
}

void WaylandKeySender::press(quint32 keysym, quint32 modifiers)
{
    if (!m_keyboard || !m_connection.isConnected() || keysym == 0)
        return;
    const VirtualKeymap::Key key = m_keymap.keyFor(keysym);
    if (key.keymapChanged)
        sendKeymap();
    const qint64 now = milliseconds();
    // The compositor hands the focused app our keymap when our keyboard takes
    // over from another (the user's) or changes it; GTK 3 then matches the
    // first key against the keymap before, so a Ctrl+V would be lost. A key
    // that does nothing goes first.
    if (key.keymapChanged || now - m_lastPress > sameBurst)
        pressKeycode(VirtualKeymap::idleEvdevCode, 0, quint32(now));
    pressKeycode(key.evdevCode, modifiers, quint32(now));
    m_lastPress = now;
    m_connection.flush();
}

void WaylandKeySender::pressKeycode(quint32 evdevCode, quint32 modifiers, quint32 time)
{
    // Modifiers of our own keyboard only: keys the user holds on theirs stay out.
    zwp_virtual_keyboard_v1_modifiers(m_keyboard, modifiers, 0, 0, 0);
    zwp_virtual_keyboard_v1_key(m_keyboard, time, evdevCode, pressed);
    zwp_virtual_keyboard_v1_key(m_keyboard, time, evdevCode, released);
    zwp_virtual_keyboard_v1_modifiers(m_keyboard, 0, 0, 0, 0);
}

void WaylandKeySender::sendKeymap()
{
    const QByteArray text = m_keymap.text();
    const int fd = memfd_create("orvalin-keymap", MFD_CLOEXEC);
    if (fd < 0)
        return;
    // The size counts the closing NUL, which the compositor's reader expects.
    const qsizetype size = text.size() + 1;
    if (write(fd, text.constData(), size) == size)
        zwp_virtual_keyboard_v1_keymap(m_keyboard, keymapFormatXkbV1, fd, quint32(size));
    close(fd);
    m_connection.flush();
}
