/*
 * Runs the app in a home folder of its own on an X display with a tray, and observes it from
 * outside. Windows are looked up with xdotool, xprop and xwininfo, the ring's state is read from
 * the snapshot file the app writes, and its log comes from standard error. SetUp() must run before
 * the app starts, since it prepares the environment, the settings and the tray. Helpers that wait
 * return false or nullopt when time runs out, while those with ASSERT record the failure
 * themselves.
 */
#include "tests/Platform/AppRoadTest.h"

#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/ProgramOutput.h"
#include "tests/Platform/Xdotool.h"
#include "tests/Support/AppHome.h"

#include <algorithm>

namespace {

using namespace std::chrono_literals;

QStringList lines(const QString& text)
{
    // Skipping empty parts drops the piece after the last line break, so no output gives an empty
    // list and not one empty line.
    return text.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

const QString AppRoadTest::summonKey = QStringLiteral("ctrl+alt+space");

void AppRoadTest::SetUp()
{
    environment = appHomeEnvironment(home.path());
    // A user past the walkthrough: its window would take the focus the roads type into.
    storeSettings([](Settings& s) {
        // Has to stay in step with summonKey, the keys the tests send for it: Option corresponds
        // to Alt.
        s.summonShortcut = SummonShortcut::controlOptionSpace;
        s.walkthroughVersion = 4;
        s.hasCompletedOnboarding = true;
    });

    tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                          QStringLiteral("right"), QStringLiteral("--widthtype"),
                                          QStringLiteral("pixel"), QStringLiteral("--width"), QStringLiteral("120"),
                                          QStringLiteral("--heighttype"), QStringLiteral("pixel"),
                                          QStringLiteral("--height"), QStringLiteral("28")});
    ASSERT_TRUE(tray.waitForStarted());
    // A started process has no window yet, and the app's icon needs the tray to be there.
    ASSERT_TRUE(waitUntil([&] { return trayWindow().has_value(); }, 10s)) << "the tray did not come up";
}

void AppRoadTest::TearDown()
{
    for (QProcess* process : {&app, &tray}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        // Asks for a normal end first and kills after five seconds. The second wait sees to it
        // that the process is gone before the fixture is destroyed.
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

void AppRoadTest::storeSettings(const std::function<void(Settings&)>& change)
{
    // Begins with what is stored, so changes add up: a test that sets the language keeps the
    // shortcut and the finished walkthrough from SetUp(). Defaults apply only when nothing can be
    // loaded.
    Settings settings = store.load<Settings>(QStringLiteral("settings")).value_or(Settings{});
    change(settings);
    ASSERT_EQ(store.save(settings, QStringLiteral("settings")), std::nullopt);
}

void AppRoadTest::startApp(const QStringList& arguments)
{
    app.setProcessEnvironment(environment);
    // Keeps standard output out of standard error, which appLog() reads.
    app.setProcessChannelMode(QProcess::SeparateChannels);
    app.start(QStringLiteral(ORVALIN_APP_PROGRAM), arguments);
    ASSERT_TRUE(app.waitForStarted());
}

bool AppRoadTest::startAppAndWait()
{
    startApp();
    // Waits for the app's own log line, as a running process may still be setting up.
    return waitUntil([&] { return appLog().contains(QStringLiteral("[orvalin] started ")); }, 20s);
}

QString AppRoadTest::appLog()
{
    // The process hands out each byte once, so the pieces are collected. Callers get the whole log
    // and can search or count in it repeatedly.
    log += QString::fromUtf8(app.readAllStandardError());
    return log;
}

std::optional<QString> AppRoadTest::trayWindow()
{
    const QStringList found =
        lines(programOutput(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("^trayer$")}));
    if (found.isEmpty())
        return std::nullopt;
    // More than one window can carry the class; the last one listed is used.
    return found.last();
}

bool AppRoadTest::trayHoldsTheIcon()
{
    const auto window = trayWindow();
    // The icon is embedded in the tray's window, so it appears by name in that window's tree.
    return window && programOutput(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), *window})
                         .contains(QStringLiteral("\"Orvalin\")"));
}

JSONFileStore AppRoadTest::runtimeStore() const
{
    return JSONFileStore(home.filePath(QStringLiteral("state/Orvalin")));
}

std::optional<RuntimeSnapshot> AppRoadTest::flowerSnapshot()
{
    return runtimeStore().load<RuntimeSnapshot>(RuntimeSnapshot::fileName);
}

// Held down until the ring is open, as a person's finger stays on the key for
// a moment after the press. The snapshot an earlier ring left (its closing is
// written after the run has typed, and a killed app writes nothing more) would
// send the press before this ring is there.
std::optional<RuntimeSnapshot> AppRoadTest::openRing(const QString& key)
{
    runtimeStore().remove(RuntimeSnapshot::fileName);
    // Sent only after the old snapshot is gone, so whatever is read below was written since.
    XdotoolHeld held = XdotoolHeld::keys(key);
    std::optional<RuntimeSnapshot> snapshot;
    waitUntil([&] {
        snapshot = flowerSnapshot();
        return snapshot && snapshot->radius > 0 && snapshot->count > 0;
    }, 5s);
    held.letGo();
    // After a timeout the last snapshot may be missing or show a closed ring; both give nullopt.
    // An open ring without slots is still returned.
    if (!snapshot || snapshot->radius <= 0)
        return std::nullopt;
    return snapshot;
}

bool AppRoadTest::closeRing()
{
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    // Closing shows as a radius of 0 in the file. A missing file does not count as closed.
    return waitUntil([&] {
        const auto snapshot = flowerSnapshot();
        return snapshot && snapshot->radius == 0;
    }, 5s);
}

QPoint AppRoadTest::onScreen(const RuntimeSnapshot& snapshot, const RuntimeSnapshot::Slot& point)
{
    // The snapshot measures y upwards from the bottom, the screen downwards from the top: with a
    // height of 800, a y of 300 becomes 500. Fractions are rounded.
    return QPointF(point.x, snapshot.mainScreenHeight - point.y).toPoint();
}

bool AppRoadTest::flowerIsShown()
{
    return showsWindowOfType(QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY"));
}

bool AppRoadTest::showsWindowOfType(const QString& type)
{
    const QStringList windows = shownWindows();
    return std::ranges::any_of(windows, [&](const QString& window) { return windowTypes(window).contains(type); });
}

std::optional<QString> AppRoadTest::ordinaryWindowNamed(const QString& title)
{
    // The title becomes part of an anchored regular expression: a longer title does not match, and
    // special characters in it act as pattern.
    const QStringList found = lines(programOutput(
        QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                    QString::number(app.processId()), QStringLiteral("--name"),
                                    QStringLiteral("^%1$").arg(title)}));
    const auto ordinary = std::ranges::find_if(found, [](const QString& window) {
        // The equals sign stands before the first type that xprop prints, so a window that names
        // the normal type only as a later fallback is left out.
        return windowTypes(window).contains(QStringLiteral("= _NET_WM_WINDOW_TYPE_NORMAL"));
    });
    return ordinary == found.end() ? std::nullopt : std::optional<QString>(*ordinary);
}

QString AppRoadTest::windowTypes(const QString& window)
{
    return programOutput(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE")});
}

QStringList AppRoadTest::shownWindows()
{
    return lines(programOutput(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                           QStringLiteral("--pid"), QString::number(app.processId())}));
}

// The click goes to the icon's window itself: the flower may stand over the
// tray.
void AppRoadTest::quitFromTray()
{
    const auto tray = trayWindow();
    ASSERT_TRUE(tray);
    QString icon;
    for (const QString& line :
         lines(programOutput(QStringLiteral("xwininfo"), {QStringLiteral("-tree"), QStringLiteral("-id"), *tray}))) {
        // After trimming, such a line begins with the window id, which ends at the first space.
        if (line.contains(QStringLiteral("\"Orvalin\")")))
            icon = line.trimmed().section(u' ', 0, 0);
    }
    ASSERT_FALSE(icon.isEmpty()) << "the tray holds no icon of the app";
    // Counted before the click, because the opened menu is recognised only as one more visible
    // window of the app.
    const qsizetype shown = shownWindows().size();
    xdotool({QStringLiteral("click"), QStringLiteral("--window"), icon, QStringLiteral("3")});
    ASSERT_TRUE(waitUntil([&] { return shownWindows().size() > shown; }, 5s)) << "the tray icon's menu did not open";
    // In a menu just opened, Up goes to the last entry, so this relies on the quitting entry being
    // there.
    xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")});
}
