#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "bench/AppStartLine.h"
#include "bench/ManyVanels.h"
#include "bench/ScreenRows.h"
#include "bench/SummonKeyPresser.h"
#include "tests/Support/AppHome.h"
#include "tests/Support/PrivateSessionBus.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <optional>
#include <vector>

namespace {

// Lets the app run for `milliseconds`, taking in what it logs meanwhile so
// that its pipe never fills.
void letRun(QProcess& app, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired() && app.state() == QProcess::Running) {
        app.waitForReadyRead(int(std::max<qint64>(1, std::min<qint64>(50, deadline.remainingTime()))));
        app.readAllStandardError();
    }
}

// The rows read again and again until they show `whole`; the seconds since
// `since` by then, or nothing after three seconds.
std::optional<double> secondsUntilShown(const ScreenRows& rows, const std::vector<uint32_t>& whole,
                                        const QElapsedTimer& since)
{
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired())
        if (const auto now = rows.read(); now && ScreenRows::alike(*now, whole))
            return double(since.nsecsElapsed()) / 1e9;
    return std::nullopt;
}

// The app as the user starts it, idle a moment, then its ring summoned by the
// key again and again, each time until the X server shows the whole ring
// (rows of the screen through the ring show what it settled to at its first
// opening). The reading is a program of its own, as the user's eyes are.
void appSummonOnScreen(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server in DISPLAY");
        return;
    }
    QTemporaryDir home;
    QProcessEnvironment environment = appHomeEnvironment(home.path());
    PrivateSessionBus bus;
    if (bus.address().isEmpty()) {
        state.SkipWithError(qPrintable(bus.failure()));
        return;
    }
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    const JSONFileStore store(home.filePath(QStringLiteral("store")));
    storeManyVanels(store, int(state.range(0)));
    Settings settings;
    settings.defaultBoardID = DefaultVanels::boardID;
    settings.summonShortcut = SummonShortcut::controlOptionSpace;
    settings.walkthroughVersion = 4;
    settings.hasCompletedOnboarding = true;
    store.save(settings, QStringLiteral("settings"));

    QProcess app;
    app.setProcessEnvironment(environment);
    if (!startUntilStartedLine(app).contains("[orvalin] started ")) {
        state.SkipWithError("the app did not start");
        return;
    }
    letRun(app, 3000);
    SummonKeyPresser presser;
    presser.pointAtScreen(std::nullopt);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // A little above the pointer, where the vanels of a ring of a hundred or
    // more stand.
    const ScreenRows rows(QRect(0, screen->height_in_pixels / 2 - 120, screen->width_in_pixels, 3));
    xcb_disconnect(connection);
    const auto before = rows.read();
    presser.press();
    letRun(app, 1500);
    const auto whole = rows.read();
    if (!before || !whole || ScreenRows::alike(*before, *whole)) {
        state.SkipWithError("the ring was not seen across the rows read");
        return;
    }
    presser.pressEscape();
    letRun(app, 800);
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        presser.press();
        const std::optional<double> seconds = secondsUntilShown(rows, *whole, elapsed);
        if (!seconds) {
            state.SkipWithError("the whole ring was not seen");
            break;
        }
        state.SetIterationTime(*seconds);
        state.PauseTiming();
        letRun(app, 300);
        presser.pressEscape();
        letRun(app, 800);
        state.ResumeTiming();
    }
    app.terminate();
    app.waitForFinished(5000);
}

} // namespace

BENCHMARK(appSummonOnScreen)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
