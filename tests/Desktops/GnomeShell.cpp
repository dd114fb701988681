#include "tests/Desktops/GnomeShell.h"

#include "tests/Platform/EventLoopWait.h"

#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

namespace {

using namespace std::chrono_literals;

constexpr int evalCallBoundMs = 10000;

// The shell's virtual pointer and keyboard, made once and kept in its global
// scope between calls. GNOME 48 reaches the seat through the stage's
// context, 43 through Clutter's default backend. (Clutter's device types:
// 0 is a pointer, 1 a keyboard.)
const QString devices = QStringLiteral(
    "globalThis.orvalinTestDevices = globalThis.orvalinTestDevices || (() => {"
    "  const backend = global.stage.context ? global.stage.context.get_backend()"
    "                                       : imports.gi.Clutter.get_default_backend();"
    "  const seat = backend.get_default_seat();"
    "  return {pointer: seat.create_virtual_device(0), keyboard: seat.create_virtual_device(1)};"
    "})();");

} // namespace

GnomeShell::GnomeShell(QDBusConnection bus, QString scratchFolder, int version)
    : m_bus(std::move(bus)), m_scratch(std::move(scratchFolder)), m_version(version)
{
}

std::optional<JsonValue> GnomeShell::eval(const QString& script)
{
    const QString shell = QStringLiteral("org.gnome.Shell");
    QDBusMessage call = QDBusMessage::createMethodCall(shell, QStringLiteral("/org/gnome/Shell"), shell,
                                                       QStringLiteral("Eval"));
    call.setArguments({script});
    // An error from an earlier call (one made while the shell was still
    // starting, say) must not pass for this one's.
    m_error.clear();
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, evalCallBoundMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
        m_error = reply.errorMessage();
        return std::nullopt;
    }
    const QString result = reply.arguments().at(1).toString();
    if (!reply.arguments().at(0).toBool()) {
        m_error = result.isEmpty() ? QStringLiteral("Eval refused the script (is the shell in unsafe mode?)") : result;
        return std::nullopt;
    }
    // The shell gives JSON.stringify of the value, and nothing for undefined.
    if (result.isEmpty())
        return JsonValue();
    return JsonValue::parse(result.toUtf8(), &m_error);
}

bool GnomeShell::evalUntil(const QString& condition, std::chrono::milliseconds bound)
{
    return waitUntil(
        [&] {
            const std::optional<JsonValue> value = eval(condition);
            return value && value->toBool().value_or(false);
        },
        bound);
}

bool GnomeShell::settle(std::chrono::milliseconds bound)
{
    if (!evalUntil(QStringLiteral("!Main.layoutManager._startingUp"), bound))
        return false;
    // Made now, they give the seat a keyboard, which a headless shell lacks:
    // GTK takes its window for active only once the keyboard enters it.
    if (!eval(devices + QStringLiteral(" true")))
        return false;
    // GNOME 48 opens the overview after its start animation and tells a
    // session as root of its risk a moment later: quiet means no overview
    // and no notification for a while.
    const QString quiet = QStringLiteral(
        "(() => {"
        "  if (Main.overview.visible && !Main.overview.animationInProgress) Main.overview.hide();"
        "  Main.messageTray.getSources().forEach(s => s.destroy());"
        "  return !Main.overview.visible && !Main.overview.animationInProgress;"
        "})()");
    QElapsedTimer quietFor;
    return waitUntil(
        [&] {
            const std::optional<JsonValue> isQuiet = eval(quiet);
            if (!isQuiet || !isQuiet->toBool().value_or(false))
                quietFor.invalidate();
            else if (!quietFor.isValid())
                quietFor.start();
            return quietFor.isValid() && quietFor.elapsed() >= 2000;
        },
        bound);
}

bool GnomeShell::sendInput(const QString& script)
{
    const bool done = eval(QStringLiteral("orvalinTestDevices.") + script).has_value();
    // A move, a press and a release each reach the shell's seat only on its
    // next turn: in one call they would be taken together.
    QElapsedTimer waited;
    waited.start();
    waitUntil([&] { return waited.elapsed() >= 50; });
    return done;
}

bool GnomeShell::movePointer(QPoint position)
{
    return sendInput(QStringLiteral("pointer.notify_absolute_motion(0, %1, %2);").arg(position.x()).arg(position.y()));
}

bool GnomeShell::click(QPoint position, int button)
{
    const QString press = QStringLiteral("pointer.notify_button(0, %1, %2);");
    return movePointer(position) && sendInput(press.arg(button).arg(1)) && sendInput(press.arg(button).arg(0));
}

bool GnomeShell::pressKeys(const std::vector<quint32>& keysyms)
{
    const QString key = QStringLiteral("keyboard.notify_keyval(0, %1, %2);");
    for (const quint32 keysym : keysyms) {
        if (!sendInput(key.arg(keysym).arg(1)))
            return false;
    }
    for (auto it = keysyms.rbegin(); it != keysyms.rend(); ++it) {
        if (!sendInput(key.arg(*it).arg(0)))
            return false;
    }
    return true;
}

std::vector<DesktopWindow> GnomeShell::windows()
{
    // The window actors are in stacking order, bottom first; one is on
    // screen once it has drawn and its opening animation has ended. A
    // Wayland window's class is its app id.
    const std::optional<JsonValue> list = eval(QStringLiteral(
        "global.get_window_actors().filter(a => a.mapped && a.opacity === 255 && a.scale_x === 1)"
        "  .map(a => a.meta_window).filter(w => w).map(w => {"
        "  const r = w.get_frame_rect();"
        "  return {title: w.get_title() || '', appId: w.get_wm_class() || '', pid: w.get_pid(),"
        "          x: r.x, y: r.y, width: r.width, height: r.height,"
        "          focused: w === global.display.focus_window};"
        "})"));
    return list ? DesktopWindow::listFrom(*list) : std::vector<DesktopWindow>();
}

std::optional<DesktopWindow> GnomeShell::shownWindow(const QString& appId)
{
    for (const DesktopWindow& window : windows()) {
        if (window.appId == appId)
            return window;
    }
    return std::nullopt;
}

bool GnomeShell::answerRemoteDesktopDialog(bool allow, std::chrono::milliseconds bound)
{
    const QString portal = QStringLiteral("xdg-desktop-portal-gnome");
    std::optional<DesktopWindow> dialog;
    if (!waitUntil([&] { return (dialog = shownWindow(portal)).has_value(); }, bound))
        return failed(QStringLiteral("no remote desktop question showed"));
    // Where xdg-desktop-portal-gnome draws its buttons and its switch, from
    // the dialog's corners. The switch's row sits lower where the dialog
    // also offers to remember the answer (a session that persists), and the
    // keyboard does not reach it: each place is tried until Share, dimmed
    // while the switch is off, lights up. GTK draws the buttons of a window
    // without the keyboard dimmed too, and the app's own window, shown a
    // moment after the question on a busy desktop, takes the keyboard from
    // it: the question is given the keyboard back, as a user's click would.
    const QRect frame = dialog->frame;
    const auto closed = [&] {
        return waitUntil([&] { return !shownWindow(portal); }, 5s)
               || failed(QStringLiteral("the question stayed open"));
    };
    if (!allow)
        return click(frame.topLeft() + QPoint(46, 23)) && closed();
    const QPoint share = frame.topRight() + QPoint(-44, 23);
    const std::vector<QPoint> switchPlaces =
        m_version >= 48 ? std::vector<QPoint>{{-86, 105}, {-86, 157}} : std::vector<QPoint>{{-70, 74}};
    for (const QPoint& place : switchPlaces) {
        if (!click(frame.topRight() + place))
            return false;
        // The last place has nothing after it to try: it is given longer.
        const auto litBound = &place == &switchPlaces.back() ? 5s : 2s;
        if (waitUntil([&] { return hasKeyboard(portal) && isLit(share); }, litBound))
            return click(share) && closed();
    }
    return failed(QStringLiteral("Share stayed dimmed after the switch was clicked"));
}

bool GnomeShell::hasKeyboard(const QString& appId)
{
    const std::optional<JsonValue> focused = eval(QStringLiteral(
        "(() => {"
        "  const w = global.get_window_actors().map(a => a.meta_window).find(w => w && w.get_wm_class() === '%1');"
        "  if (w && w !== global.display.focus_window) w.activate(global.get_current_time());"
        "  return !!w && w === global.display.focus_window;"
        "})()").arg(appId));
    return focused && focused->toBool().value_or(false);
}

bool GnomeShell::isLit(QPoint button)
{
    const QString file = QDir(m_scratch).filePath(QStringLiteral("button.png"));
    if (!screenshot(file))
        return false;
    // A suggested button is a saturated blue; dimmed, a pale one.
    const QImage screen(file);
    int blue = 0;
    for (int x = button.x() - 25; x <= button.x() + 25; ++x) {
        for (int y = button.y() - 8; y <= button.y() + 8; ++y) {
            const QColor colour = screen.pixelColor(x, y);
            blue += colour.blue() - colour.red() > 120 ? 1 : 0;
        }
    }
    return blue > 50;
}

bool GnomeShell::answerGlobalShortcutsDialog(bool allow, std::chrono::milliseconds bound)
{
    // GNOME 48's Settings shows it.
    const QString provider = QStringLiteral("org.gnome.Settings.GlobalShortcutsProvider");
    std::optional<DesktopWindow> dialog;
    if (!waitUntil([&] { return (dialog = shownWindow(provider)).has_value(); }, bound))
        return failed(QStringLiteral("no question about the shortcuts showed"));
    const QPoint button = allow ? dialog->frame.topRight() + QPoint(-38, 23) : dialog->frame.topLeft() + QPoint(44, 23);
    const bool closed = click(button) && waitUntil([&] { return !shownWindow(provider); }, 5s);
    return closed || failed(QStringLiteral("the question stayed open"));
}

bool GnomeShell::screenshot(const QString& pngFile)
{
    const QString scratch = QDir(m_scratch).filePath(QStringLiteral("screenshot.png"));
    QFile::remove(scratch);
    const QString screenshots = QStringLiteral("org.gnome.Shell.Screenshot");
    QDBusMessage call = QDBusMessage::createMethodCall(screenshots, QStringLiteral("/org/gnome/Shell/Screenshot"),
                                                       screenshots, QStringLiteral("Screenshot"));
    call.setArguments({false, false, scratch});
    m_error.clear();
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, evalCallBoundMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()
        || !reply.arguments().at(0).toBool()) {
        m_error = reply.errorMessage();
        return false;
    }
    QFile::remove(pngFile);
    return QFile::rename(scratch, pngFile) || QFile::copy(scratch, pngFile);
}

// The last call's error, if any, says why the step saw nothing.
bool GnomeShell::failed(const QString& step)
{
    m_error = m_error.isEmpty() ? step : step + QStringLiteral(" (the shell's last answer: ") + m_error + u')';
    return false;
}
