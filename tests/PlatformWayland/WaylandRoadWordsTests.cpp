/*
 * Checks the parts of the Wayland side whose answers can be compared directly: which road the
 * environment leads to, the binding line for each desktop, the wording of problems, the keymap
 * text and the clipboard types. Most of it runs on tables, where a row holds the input and the
 * expected result and a loop feeds it to one static function. The keymap tests instead keep one
 * object and ask it for keys in sequence, since each answer depends on the requests before it.
 * Every test builds its own objects, so none needs another to run first.
 */
#include "Platform/DesktopRoad.h"
#include "Platform/Wayland/VirtualKeymap.h"
#include "Platform/Wayland/WaylandDesktop.h"
#include "Platform/Wayland/WaylandHotKeys.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace {

using Desktop = WaylandHotKeys::Desktop;

// Each row describes a session, and the expected road shows which setting wins. A platform set by
// the user comes first: "xcb" gives x11 even with a Wayland display and wlroots. Without one, a
// Wayland display or session type leads to wayland if the wlroots answer is true and otherwise to
// a portal road.
TEST(DesktopRoadTest, TheRoadFollowsTheUsersPlatformElseTheCompositorNamed)
{
    struct Case {
        const char* platform;
        const char* waylandDisplay;
        const char* sessionType;
        const char* xDisplay;
        // The answer the compositor would give when asked for the wlroots protocols.
        bool wlroots;
        DesktopRoad road;
        // Stands last with a default, so rows where the desktop's name does not matter can leave
        // it out.
        const char* currentDesktop = "";
    };
    // The rows that end in "GNOME" differ in one input at a time. With DISPLAY ":0" and no
    // platform the road is portalX11; with DISPLAY empty, or with the platform set to "wayland",
    // it is portal. "ubuntu:GNOME" shows that the name is also found inside a colon-separated
    // list.
    const Case cases[] = {
        {"", "wayland-1", "", ":0", true, DesktopRoad::wayland},
        {"", "", "wayland", "", true, DesktopRoad::wayland},
        {"", "", "x11", ":0", true, DesktopRoad::x11},
        {"", "", "", ":0", false, DesktopRoad::x11},
        // A compositor that lets no other program type (GNOME, KDE Plasma):
        // the portals, as a native client, even where an X11 server runs.
        {"", "wayland-0", "wayland", ":0", false, DesktopRoad::portal},
        {"", "wayland-0", "wayland", "", false, DesktopRoad::portal},
        {"", "", "wayland", ":1", false, DesktopRoad::portal},
        // An X11 program under Xwayland is the X11 road.
        {"xcb", "wayland-1", "wayland", ":0", true, DesktopRoad::x11},
        {"xcb", "wayland-0", "wayland", ":0", false, DesktopRoad::x11},
        {"wayland", "", "", "", true, DesktopRoad::wayland},
        {"wayland", "", "", "", false, DesktopRoad::portal},
        {"wayland-egl", "wayland-1", "", ":0", false, DesktopRoad::portal},
        {"wayland-egl", "wayland-1", "", ":0", true, DesktopRoad::wayland},
        {"offscreen", "wayland-1", "", "", true, DesktopRoad::x11},
        // GNOME keeps a native client's windows where it likes, under the
        // others: its windows go through Xwayland where it runs, unless the
        // user chose the platform.
        {"", "wayland-0", "wayland", ":0", false, DesktopRoad::portalX11, "GNOME"},
        {"", "wayland-0", "wayland", ":1", false, DesktopRoad::portalX11, "ubuntu:GNOME"},
        {"", "wayland-0", "wayland", "", false, DesktopRoad::portal, "GNOME"},
        {"", "wayland-0", "wayland", ":0", false, DesktopRoad::portal, "KDE"},
        {"wayland", "wayland-0", "wayland", ":0", false, DesktopRoad::portal, "GNOME"},
        {"xcb", "wayland-0", "wayland", ":0", false, DesktopRoad::x11, "GNOME"},
    };
    for (const Case& c : cases) {
        // Starts empty instead of from the system environment, so the session the tests run in
        // cannot sway a row.
        QProcessEnvironment environment;
        const std::pair<const char*, const char*> variables[] = {{"QT_QPA_PLATFORM", c.platform},
                                                                 {"WAYLAND_DISPLAY", c.waylandDisplay},
                                                                 {"XDG_SESSION_TYPE", c.sessionType},
                                                                 {"DISPLAY", c.xDisplay},
                                                                 {"XDG_CURRENT_DESKTOP", c.currentDesktop}};
        // An empty text in a row means the variable is not set at all, not set to nothing.
        for (const auto& [name, value] : variables)
            if (*value)
                environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        // The compositor's answer goes in as a callback, so the table can play both kinds of
        // compositor without connecting to one.
        EXPECT_EQ(DesktopRoadChoice::wanted(environment, [&] { return c.wlroots; }), c.road)
            << c.platform << " / " << c.waylandDisplay << " / " << c.sessionType << " / " << c.xDisplay << " / "
            << c.currentDesktop;
    }
}

// This is the question the road table answers with its own callback. Here nothing is passed in, so
// the result rests on the session of the process, which the test main points at the headless sway
// before any test runs.
TEST(DesktopRoadTest, SwayOffersTheWlrootsProtocols)
{
    EXPECT_TRUE(DesktopRoadChoice::compositorOffersWlrootsProtocols());
}

// The same modifiers are spelled differently by each desktop: Alt is Mod1 for sway, ALT for
// Hyprland, A for labwc and Alt for river. A desktop without a known syntax gets an empty line.
TEST(WaylandHotKeysTest, EachDesktopGetsTheBindingLineOfItsOwnSettings)
{
    // The binding starts the running program again with --summon, so the expected path has to be
    // taken from this test binary at run time.
    const QString command = QCoreApplication::applicationFilePath() + QStringLiteral(" --summon");
    struct Case {
        Desktop desktop;
        quint32 modifiers;
        QString line;
    };
    // %1 marks the place of the command. For river it stands in single quotes, which keep the path
    // and its argument together as the one command handed to spawn.
    const Case cases[] = {
        {Desktop::sway, HotKeys::alt, QStringLiteral("bindsym Mod1+space exec %1")},
        {Desktop::sway, HotKeys::control | HotKeys::alt, QStringLiteral("bindsym Ctrl+Mod1+space exec %1")},
        {Desktop::hyprland, HotKeys::alt | HotKeys::shift, QStringLiteral("bind = ALT SHIFT, space, exec, %1")},
        {Desktop::labwc, HotKeys::alt,
         QStringLiteral("<keybind key=\"A-space\"><action name=\"Execute\" command=\"%1\"/></keybind>")},
        {Desktop::river, HotKeys::control | HotKeys::alt, QStringLiteral("riverctl map normal Control+Alt space spawn '%1'")},
        {Desktop::other, HotKeys::alt, QString()},
    };
    for (const Case& c : cases) {
        // The empty line is kept away from arg(), which warns when a text has no place marker.
        const QString expected = c.line.isEmpty() ? QString() : c.line.arg(command);
        EXPECT_EQ(WaylandHotKeys::bindingLine(c.desktop, XK_space, c.modifiers), expected);
    }
}

// The arguments are the compositor's name, whether it was reached, and the protocols it lacks.
// Nothing lacking gives an empty list, and two missing protocols give two lines, each opening with
// the name. A compositor that was not reached gives one line covering everything.
TEST(WaylandProblemsTest, ACompositorWithoutAProtocolIsNamedWithWhatWillNotWork)
{
    EXPECT_EQ(WaylandDesktop::problemsFor(QStringLiteral("river"), true, {}), QStringList());
    EXPECT_EQ(WaylandDesktop::problemsFor(QStringLiteral("labwc"), true,
                                          {QStringLiteral("zwp_virtual_keyboard_manager_v1"),
                                           QStringLiteral("zwlr_foreign_toplevel_manager_v1")}),
              (QStringList{QStringLiteral("labwc: text cannot be typed or pasted into other apps."),
                           QStringLiteral("labwc: the app in front is unknown, so every app gets the default "
                                          "board.")}));
    EXPECT_EQ(WaylandDesktop::problemsFor(QStringLiteral("sway"), false, {}),
              QStringList{QStringLiteral("sway could not be reached: typing, the clipboard and the app in front do "
                                         "not work.")});
}

// Builds the whole desktop on a socket that does not exist and uses its pieces one after another.
// They have to answer with empty or false values, not crash or wait for a reply.
TEST(WaylandProblemsTest, WithoutACompositorEveryPieceSaysItCannotAct)
{
    WaylandDesktop desktop(QStringLiteral("/nonexistent/orvalin-no-compositor"));
    EXPECT_FALSE(desktop.connection.isConnected());
    EXPECT_FALSE(desktop.trust.isTrusted());
    EXPECT_FALSE(desktop.frontApp.current());
    EXPECT_EQ(desktop.clipboard.formats(), QStringList());
    EXPECT_EQ(desktop.clipboard.plainText(), std::nullopt);
    // Returns nothing to compare; the check is that typing without a connection comes back at all.
    desktop.keys.typeCharacter(QStringLiteral("a"));
    EXPECT_FALSE(desktop.activator.activate(0, 1));
    // One problem for the failed connection, not one for each piece that cannot act.
    EXPECT_EQ(desktop.problems().size(), 1);
}

// The keymap sent to the compositor compiles, and each key gives the keysym
// it was made for, characters beyond any one layout included.
TEST(VirtualKeymapTest, EveryKeyGivesItsKeysymAndANewOneChangesTheKeymap)
{
    VirtualKeymap keymap;
    // Mixes keys that shortcuts need with characters that must be added. A character without an
    // older keysym of its own is numbered from its code point: U+65E5 becomes 0x010065E5.
    const quint32 keysyms[] = {XK_Return, XK_v, xkb_utf32_to_keysym(U'日'), xkb_utf32_to_keysym(U'✓'),
                               xkb_utf32_to_keysym(U'\u0301'), XK_Insert};
    // The keys of shortcuts are there from the start.
    const bool added[] = {false, false, true, true, true, false};
    // Codes are kept as they were handed out and looked up only after all the keys were added, so
    // a later addition that moved an earlier key would show.
    std::vector<quint32> codes;
    for (std::size_t i = 0; i < std::size(keysyms); ++i) {
        const VirtualKeymap::Key key = keymap.keyFor(keysyms[i]);
        EXPECT_EQ(key.keymapChanged, added[i]) << i;
        codes.push_back(key.evdevCode);
    }
    // Asking again for a character that was added must find its key, or the keymap would change
    // with each repeated letter.
    EXPECT_FALSE(keymap.keyFor(xkb_utf32_to_keysym(U'日')).keymapChanged);
    EXPECT_EQ(keymap.keyFor(XK_v).evdevCode, codes[1]);

    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS),
                                                                       xkb_context_unref);
    const QByteArray text = keymap.text();
    // Compiles the text with xkbcommon, so a syntax error shows here instead of in a compositor
    // that rejects the keymap.
    std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> compiled(
        xkb_keymap_new_from_string(context.get(), text.constData(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                   XKB_KEYMAP_COMPILE_NO_FLAGS),
        xkb_keymap_unref);
    // The failure message prints the whole keymap, since a null result does not tell which part
    // was wrong.
    ASSERT_TRUE(compiled) << text.constData();
    std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state(xkb_state_new(compiled.get()), xkb_state_unref);
    // XKB keycodes lie 8 above the evdev codes that keyFor gives, so evdev code 30 is looked up as
    // 38.
    for (std::size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(xkb_state_key_get_one_sym(state.get(), codes[i] + 8), keysyms[i]) << i;
    // The idle key exists in the keymap but must produce no symbol, so pressing it types nothing.
    EXPECT_EQ(xkb_state_key_get_one_sym(state.get(), VirtualKeymap::idleEvdevCode + 8), quint32(XKB_KEY_NoSymbol));
    // Ctrl and Shift of the keymap are the bits the key sender sets.
    EXPECT_EQ(xkb_keymap_mod_get_index(compiled.get(), XKB_MOD_NAME_CTRL), 2u);
    // An index is a bit position in the modifier mask: Shift at 0 is mask 1 and Ctrl at 2 is mask
    // 4.
    EXPECT_EQ(xkb_keymap_mod_get_index(compiled.get(), XKB_MOD_NAME_SHIFT), 0u);
}

// Shows that running out of room does not make keyFor fail: it drops the added characters and
// keeps the shortcut keys.
TEST(VirtualKeymapTest, AFullKeymapStartsAfresh)
{
    VirtualKeymap keymap;
    // Asks for as many different characters as the capacity, from U+4E00 upwards.
    for (int i = 0; i < VirtualKeymap::capacity; ++i)
        keymap.keyFor(xkb_utf32_to_keysym(char32_t(0x4E00 + i)));
    // U+2713 lies below the run just asked for, so it cannot have a key yet.
    const VirtualKeymap::Key next = keymap.keyFor(xkb_utf32_to_keysym(U'✓'));
    EXPECT_TRUE(next.keymapChanged);
    // Afresh: the shortcut keys, then the new one.
    EXPECT_FALSE(keymap.keyFor(XK_v).keymapChanged);
    // The new character keeps its code after the fresh start, so the code already handed out still
    // holds.
    EXPECT_EQ(keymap.keyFor(xkb_utf32_to_keysym(U'✓')).evdevCode, next.evdevCode);
    // The characters of before went with the old keymap.
    EXPECT_TRUE(keymap.keyFor(xkb_utf32_to_keysym(char32_t(0x4E00))).keymapChanged);
}

} // namespace

namespace {

// A copy or paste in plain text reaches GTK 3 too; a copy given back keeps
// its own types, which offerExactly never adds to.
TEST(DataControlClipboardTest, PlainTextIsOfferedInTheTypesWaylandProgramsAskFor)
{
    // The first item has a text and a custom type, the second only an image. "hi" must be repeated
    // under two more type names right behind text/plain, with the custom type after them, while
    // the image item gains nothing. The comparison covers the order as well as the contents.
    const QList<ClipboardItem> offered = DataControlClipboard::withWaylandTextTypes(
        {{{QStringLiteral("text/plain"), QByteArrayLiteral("hi")}, {QStringLiteral("x-custom"), QByteArrayLiteral("c")}},
         {{QStringLiteral("image/png"), QByteArrayLiteral("png")}}});
    const QList<ClipboardItem> expected = {{{QStringLiteral("text/plain"), QByteArrayLiteral("hi")},
                                            {QStringLiteral("text/plain;charset=utf-8"), QByteArrayLiteral("hi")},
                                            {QStringLiteral("UTF8_STRING"), QByteArrayLiteral("hi")},
                                            {QStringLiteral("x-custom"), QByteArrayLiteral("c")}},
                                           {{QStringLiteral("image/png"), QByteArrayLiteral("png")}}};
    EXPECT_EQ(offered, expected);
}

} // namespace
