/*
 * Sends pointer and key events to KWin over a Wayland connection of its own. The first request
 * connects: it writes a desktop entry for the running program, then makes new connections until
 * KWin offers its fake input interface or the bound runs out. Each request is followed by a round
 * trip in sent(), so success means that KWin has handled it. A broken connection is dropped there,
 * and the next public call connects afresh. Between calls m_display and m_input are both set or
 * both null.
 */
#include "tests/Desktops/KWinFakeInput.h"

#include "kwin-fake-input-client.h"
#include "tests/Platform/EventLoopWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <algorithm>
#include <cstring>

namespace {

using namespace std::chrono_literals;

// KWin reads the desktop entries again a moment after one is added.
constexpr auto entrySeenBound = 20s;

// Carries the bound interface from the registry callback back to connect(), on whose stack it
// lives.
struct Found {
    org_kde_kwin_fake_input* input = nullptr;
};

void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* found = static_cast<Found*>(data);
    // Called once for each interface the compositor announces; the first match is kept and the
    // rest are passed over.
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) != 0 || found->input)
        return;
    // Binding above the announced version is a protocol error, so the lower one is taken: 2 stays
    // 2, while 5 is bound as 4.
    found->input = static_cast<org_kde_kwin_fake_input*>(
        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, std::min(version, 4u)));
}

// libwayland needs a handler for this event too, though a removal changes nothing here.
void globalRemoved(void*, wl_registry*, uint32_t) {}

} // namespace

KWinFakeInput::KWinFakeInput(QString socket, QString applicationsFolder)
    : m_socket(std::move(socket)), m_applications(std::move(applicationsFolder))
{
}

KWinFakeInput::~KWinFakeInput()
{
    disconnect();
}

void KWinFakeInput::disconnect()
{
    // The proxy goes before the display it belongs to. Clearing both pointers makes a second call
    // harmless.
    if (m_input)
        wl_proxy_destroy(reinterpret_cast<wl_proxy*>(m_input));
    m_input = nullptr;
    if (m_display)
        wl_display_disconnect(m_display);
    m_display = nullptr;
}

bool KWinFakeInput::connect()
{
    if (m_input)
        return true;
    // Symbolic links are resolved, so the entry's Exec line names the real file.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    QSaveFile entry(QDir(m_applications).filePath(QStringLiteral("orvalin-tests-%1.desktop").arg(QFileInfo(program).fileName())));
    if (!QDir().mkpath(m_applications) || !entry.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("no desktop entry could be written into ") + m_applications;
        return false;
    }
    entry.write("[Desktop Entry]\nType=Application\nName=Orvalin tests\nNoDisplay=true\nExec=" + program.toUtf8()
                + "\nX-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n");
    // commit() renames the finished file into place, so KWin cannot read half an entry.
    if (!entry.commit()) {
        m_error = QStringLiteral("no desktop entry could be written into ") + m_applications;
        return false;
    }
    // KWin decides once per connection which of its protocols it shows.
    waitUntil([&] {
        // Each try needs a new connection, as an old one would go on hiding the interface after
        // KWin has read the entry.
        disconnect();
        m_display = wl_display_connect(m_socket.toUtf8().constData());
        if (!m_display)
            return false;
        static const wl_registry_listener listener = {&global, &globalRemoved};
        Found found;
        wl_registry* registry = wl_display_get_registry(m_display);
        wl_registry_add_listener(registry, &listener, &found);
        // The announcements arrive during this round trip, which calls global() and so fills in
        // found.
        wl_display_roundtrip(m_display);
        wl_registry_destroy(registry);
        m_input = found.input;
        return m_input != nullptr;
    }, entrySeenBound);
    if (!m_input) {
        // m_display still holds the last try's result, which tells the two failures apart, so the
        // message is chosen before disconnect() clears it.
        m_error = m_display ? QStringLiteral("KWin does not offer its fake input to the tests' program")
                            : QStringLiteral("KWin takes no connection at ") + m_socket;
        disconnect();
        return false;
    }
    org_kde_kwin_fake_input_authenticate(m_input, "Orvalin tests", "The tests play the user's hands");
    return sent();
}

bool KWinFakeInput::sent()
{
    if (wl_display_roundtrip(m_display) >= 0)
        return true;
    m_error = QStringLiteral("KWin closed the tests' connection");
    disconnect();
    return false;
}

bool KWinFakeInput::moveTo(QPointF point)
{
    if (!connect())
        return false;
    // Wayland's fixed numbers count in 1/256: 10.5 goes out as 2688.
    org_kde_kwin_fake_input_pointer_motion_absolute(m_input, wl_fixed_from_double(point.x()),
                                                    wl_fixed_from_double(point.y()));
    return sent();
}

bool KWinFakeInput::press(Qt::MouseButton which)
{
    return button(which, true);
}

bool KWinFakeInput::release(Qt::MouseButton which)
{
    return button(which, false);
}

bool KWinFakeInput::button(Qt::MouseButton which, bool pressed)
{
    if (!connect())
        return false;
    // Any button but the right and the middle one is sent as the left.
    const uint32_t code = which == Qt::RightButton ? BTN_RIGHT : which == Qt::MiddleButton ? BTN_MIDDLE : BTN_LEFT;
    org_kde_kwin_fake_input_button(m_input, code, pressed ? 1 : 0);
    return sent();
}

bool KWinFakeInput::key(quint32 keyCode, bool pressed)
{
    // Does not connect by itself: pressKeys() has to have done so.
    org_kde_kwin_fake_input_keyboard_key(m_input, keyCode, pressed ? 1 : 0);
    return sent();
}

bool KWinFakeInput::pressKeys(const std::vector<quint32>& keyCodes)
{
    if (!connect())
        return false;
    for (const quint32 code : keyCodes) {
        // sent() has dropped the connection when this fails, so m_input is null and no further key
        // may be sent.
        if (!key(code, true))
            return false;
    }
    // Keys pressed as 29, 56, 57 are released as 57, 56, 29, so modifiers stay down until the key
    // they modify is up.
    for (auto code = keyCodes.rbegin(); code != keyCodes.rend(); ++code) {
        if (!key(*code, false))
            return false;
    }
    return true;
}
