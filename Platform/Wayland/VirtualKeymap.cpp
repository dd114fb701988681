/*
 * Keeps an ordered list of keysyms in which a key's position decides its code, and writes that
 * list out as XKB text. Lookups append what they don't find, so codes already handed out stay put
 * until a full list is rebuilt. When keyFor reports a change, the new text() must reach the
 * compositor before the code is used.
 */
#include "Platform/Wayland/VirtualKeymap.h"

#include <xkbcommon/xkbcommon.h>

#include <algorithm>

namespace {

constexpr quint32 firstKeycode = 9;

QByteArray keysymName(quint32 keysym)
{
    char name[64] = {};
    if (xkb_keysym_get_name(keysym, name, sizeof name) <= 0)
        return QByteArray("0x") + QByteArray::number(keysym, 16);
    return QByteArray(name);
}

} // namespace

VirtualKeymap::VirtualKeymap()
{
    startAfresh();
}

void VirtualKeymap::startAfresh()
{
    m_keysyms.clear();
    // NoSymbol holds position 0, which gives keycode 9 and evdev code 1, the idle key.
    m_keysyms.push_back(XKB_KEY_NoSymbol);
    for (quint32 keysym = XKB_KEY_a; keysym <= XKB_KEY_z; ++keysym)
        m_keysyms.push_back(keysym);
    for (quint32 keysym = XKB_KEY_0; keysym <= XKB_KEY_9; ++keysym)
        m_keysyms.push_back(keysym);
    for (const quint32 keysym : {XKB_KEY_Return, XKB_KEY_Insert, XKB_KEY_Escape, XKB_KEY_BackSpace, XKB_KEY_Tab,
                                 XKB_KEY_space, XKB_KEY_Up, XKB_KEY_Down, XKB_KEY_Left, XKB_KEY_Right})
        m_keysyms.push_back(keysym);
}

VirtualKeymap::Key VirtualKeymap::keyFor(quint32 keysym)
{
    const auto found = std::find(m_keysyms.begin(), m_keysyms.end(), keysym);
    if (found != m_keysyms.end())
        return {quint32(found - m_keysyms.begin()) + firstKeycode - 8, false};
    // A full list falls back to its 47 starting keys, whose codes stay the same. The new keysym
    // then takes position 47, evdev code 48, and codes given earlier for other added keys no
    // longer hold.
    if (int(m_keysyms.size()) >= capacity)
        startAfresh();
    m_keysyms.push_back(keysym);
    return {quint32(m_keysyms.size() - 1) + firstKeycode - 8, true};
}

QByteArray VirtualKeymap::text() const
{
    QByteArray keycodes;
    QByteArray symbols;
    for (std::size_t i = 0; i < m_keysyms.size(); ++i) {
        const QByteArray keycode = QByteArray::number(quint32(i) + firstKeycode);
        keycodes += "<K" + keycode + "> = " + keycode + ";\n";
        symbols += "key <K" + keycode + "> {[ " + keysymName(m_keysyms[i]) + " ]};\n";
    }
    return "xkb_keymap {\n"
           "xkb_keycodes \"orvalin\" {\nminimum = 8;\nmaximum = 255;\n"
           + keycodes
           + "};\n"
             "xkb_types \"orvalin\" { include \"complete\" };\n"
             "xkb_compatibility \"orvalin\" { include \"complete\" };\n"
             "xkb_symbols \"orvalin\" {\n"
           + symbols + "};\n};\n";
}
