#include "OrvalinAppKit/Flower/FlowerAssembly.h"
#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"
#include "OrvalinAppKit/Flower/VanelHostingView.h"
#include "OrvalinAppKit/Flower/VanelPanel.h"
#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Clock.h"
#include "OrvalinCore/Support/KeptHeap.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/AI/AIKeyStore.h"
#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "OrvalinServices/Execution/RecentStore.h"
#include "OrvalinServices/Text/GrabReleasingKeySender.h"
#include "OrvalinServices/Text/InsertionService.h"
#include "OrvalinServices/Text/SelectionService.h"
#include "OrvalinUI/Ring/RingBand.h"
#include "OrvalinUI/Ring/RingVanelItem.h"
#include "OrvalinUI/Ring/RingVanelLayer.h"
#include "Platform/Fakes/FakeKeychain.h"
#include "Platform/Fakes/FakeMotionPreference.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "Platform/Fakes/FakeWorkspace.h"
#include "Platform/QtScreens.h"
#include "Platform/SystemClipboard.h"
#include "Platform/UnavailableAccessibility.h"
#include "Platform/X11/SharedMemoryImages.h"
#include "Platform/X11/X11AccessibilityTrust.h"
#include "Platform/X11/X11AppActivator.h"
#include "Platform/X11/X11ClickMonitor.h"
#include "Platform/X11/X11Display.h"
#include "Platform/X11/X11FrontApp.h"
#include "Platform/X11/X11ScreenWindows.h"
#include "Platform/X11/X11SecureInput.h"
#include "Platform/X11/X11WindowShape.h"
#include "Platform/X11/XTestKeySender.h"
#include "Platform/X11/XcbHotKeys.h"
#include "bench/ManyVanels.h"
#include "bench/ScreenRows.h"
#include "bench/SummonKeyPresser.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <xcb/xcb.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <memory>
#include <thread>

namespace {

// The widgets need an application on the X server that DISPLAY names; one for
// the whole run.
bool haveApplication()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    if (!qApp) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        SharedMemoryImages::turnOffUnlessChosen();
        KeptHeap::keepFreedMemory();
        static int argc = 1;
        static char name[] = "OrvalinBenchmarks";
        static char* argv[] = {name, nullptr};
        // Never destroyed: among the exit handlers it would go after the
        // statics its own clean-up still reaches, and crash the run's end.
        new QApplication(argc, argv);
    }
    return true;
}

// Everything the flower is built from in the app, on the real desktop; text
// goes by the clipboard, and no AI service is reached.
struct SummonDesk {
    QTemporaryDir folder;
    X11FrontApp frontApp;
    X11AppActivator activator;
    X11AccessibilityTrust trust;
    X11SecureInput secureInput{[this] { return X11SecureInput::ownPopupShown() || hotKeys.holdsKeyboard(); }};
    UnavailableAccessibility accessibility;
    SystemClipboard clipboard;
    XTestKeySender xtest;
    XcbHotKeys hotKeys;
    HotkeyCoordinator hotkeys{hotKeys};
    GrabReleasingKeySender keys{xtest, [this] { hotkeys.releaseForSyntheticKeys(); }};
    TimerScheduler scheduler;
    ActiveApplicationService activeApp{frontApp, activator};
    PermissionsManager permissions{true, trust, secureInput};
    SelectionService selection{permissions, JSONFileStore(folder.filePath(QStringLiteral("state"))), true,
                               {accessibility, clipboard, keys, scheduler, Clock::system()}};
    InsertionService insertion{permissions, activeApp, true, {accessibility, clipboard, keys, scheduler}};
    FakeKeychain keychain;
    AIKeyStore aiKeys{keychain};
    QNetworkAccessManager network;
    FakeWorkspace workspace;
    FakeOwnerCheck ownerCheck;
    FakeMotionPreference motion;
    QSettings appSettings{folder.filePath(QStringLiteral("app.ini")), QSettings::IniFormat};
    RecentStore recent{appSettings};
    QtScreens screens;
    X11ClickMonitor clicks;
    X11ScreenWindows screenWindows;
    std::unique_ptr<VanelRepository> repository;
    std::unique_ptr<ExecutionCoordinator> execution;
    std::unique_ptr<LockGate> gate;

    explicit SummonDesk(int vanels)
    {
        const JSONFileStore store(folder.filePath(QStringLiteral("store")));
        storeManyVanels(store, vanels);
        Settings settings;
        settings.defaultBoardID = DefaultVanels::boardID;
        settings.summonShortcut = SummonShortcut::controlOptionSpace;
        store.save(settings, QStringLiteral("settings"));
        repository = std::make_unique<VanelRepository>(store);
        execution = std::make_unique<ExecutionCoordinator>(ExecutionCoordinator::Services{
            *repository, selection, insertion, activeApp, aiKeys, network, workspace, scheduler, Clock::system()});
        gate = std::make_unique<LockGate>(*repository, ownerCheck);
    }

    std::unique_ptr<FlowerAssembly> buildFlower()
    {
        auto flower = std::make_unique<FlowerAssembly>(FlowerAssembly::Parts{
            *repository, permissions, *gate, *execution, activeApp, recent, hotkeys, screens, clicks, frontApp,
            screenWindows, scheduler, motion});
        flower->start();
        return flower;
    }
};

// Which frame of the opening a summon is timed to.
enum class OpenFrame {
    // The first that paints the open ring's items, where the opening motion
    // starts (a frame of the panel painted before they are laid out shows no
    // ring yet).
    first,
    // The first that draws every vanel of the ring.
    whole,
    // The first that draws every vanel fully in, the opening over.
    settled,
};

// Notes the frame of the opening it waits for.
class FirstOpenFrame : public QObject {
public:
    FirstOpenFrame(FlowerAssembly& flower, OpenFrame frame) : m_flower(flower), m_frame(frame)
    {
        qApp->installEventFilter(this);
    }
    ~FirstOpenFrame() override { qApp->removeEventFilter(this); }

    bool painted = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_flower.view().model().isOpen()) {
            auto* layer = qobject_cast<RingVanelLayer*>(watched);
            // A ring of slivers may be all band, without an item.
            if (layer && layer->window() == &m_flower.panel() && (!layer->items().empty() || layer->paintsBand())
                && drawsAll(*layer))
                painted = true;
        }
        return false;
    }

private:
    bool drawsAll(const RingVanelLayer& layer) const
    {
        if (m_frame == OpenFrame::first)
            return true;
        const auto items = layer.items();
        const double band = layer.paintsBand() ? layer.band()->appearance() : 1;
        if (m_frame == OpenFrame::settled)
            return band == 1 && std::ranges::all_of(items, [](const RingVanelItem* item) {
                       return item->appearance() == 1 && !item->isAnimating();
                   });
        return band > 0
               && std::ranges::all_of(items, [](const RingVanelItem* item) { return item->appearance() > 0; });
    }

    FlowerAssembly& m_flower;
    OpenFrame m_frame;
};

// Serves the event loop one batch of events at a time until done() holds, so
// that the clock is read right after the batch that did it (a timed
// processEvents would go on serving animation frames); false on timeout.
bool serveUntil(const std::function<bool()>& done)
{
    QTimer wake;
    wake.start(20);
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// Whether the X server shows any of the panel, once it has taken in all that
// Qt sent: a window cut to an empty shape shows nothing, however it painted.
bool panelShows(FlowerAssembly& flower)
{
    if (xcb_connection_t* connection = X11Display::qtConnection())
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return !X11WindowShape::of(X11Display::shared().display(), flower.panel().windowID()).isEmpty();
}

// Presses the summon key and serves the event loop until the open ring's first
// frame is painted and handed to the X server; the seconds it took, or
// nothing when no frame came or the window shows nothing.
std::optional<double> summonToFirstFrame(FlowerAssembly& flower, SummonKeyPresser& presser,
                                         OpenFrame until = OpenFrame::first)
{
    FirstOpenFrame frame(flower, until);
    QElapsedTimer elapsed;
    elapsed.start();
    presser.press();
    serveUntil([&frame] { return frame.painted; });
    const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
    if (!frame.painted)
        return std::nullopt;
    // Timing a ring nobody sees would time nothing.
    if (!panelShows(flower)) {
        std::fprintf(stderr, "the ring was painted but its window shows nothing\n");
        return std::nullopt;
    }
    return seconds;
}

bool closeAndSettle(FlowerAssembly& flower)
{
    flower.controller().close();
    const QDeadlineTimer deadline(5000);
    while (flower.controller().machine().state().value() != MenuState::Case::closed && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The button's own repaints after closing, and the X server's and the
    // window manager's work on the closed window, are not part of the next
    // open: nobody summons within a tenth of a second of closing.
    const QDeadlineTimer settled(100);
    serveUntil([&settled] { return settled.hasExpired(); });
    return !deadline.hasExpired();
}

// One timed open, then the ring closed again outside the timing; false when
// the ring did not open.
bool timeOneOpen(benchmark::State& state, FlowerAssembly& flower, SummonKeyPresser& presser,
                 OpenFrame until = OpenFrame::first)
{
    const auto seconds = summonToFirstFrame(flower, presser, until);
    if (!seconds) {
        state.SkipWithError("the ring did not open");
        return false;
    }
    state.SetIterationTime(*seconds);
    // What the figure is held to, printed beside it: one frame, and a tenth
    // of a second for the largest stores.
    state.counters["goal_ms"] = state.range(0) > 1000 ? 100 : 1000.0 / 60;
    state.PauseTiming();
    closeAndSettle(flower);
    state.ResumeTiming();
    return true;
}

// Times the first open of a flower built afresh for each iteration, once
// `settled` holds (served with the event loop outside the timing).
void timeFirstOpens(benchmark::State& state, const std::function<bool(FlowerAssembly&)>& settled)
{
    if (!haveApplication()) {
        state.SkipWithError("needs an X server in DISPLAY");
        return;
    }
    SummonDesk desk(int(state.range(0)));
    SummonKeyPresser presser;
    // Where an earlier run may have left the pointer is no part of it.
    presser.pointAtScreen(std::nullopt);
    for (auto _ : state) {
        state.PauseTiming();
        auto flower = desk.buildFlower();
        QCoreApplication::processEvents();
        serveUntil([&flower, &settled] { return settled(*flower); });
        state.ResumeTiming();
        if (!timeOneOpen(state, *flower, presser))
            return;
    }
}

// The first open of a flower just built: its ring's widgets, fonts and
// layouts are made on the way, and the names it had no time to place yet.
void ringSummonCold(benchmark::State& state)
{
    timeFirstOpens(state, [](FlowerAssembly&) { return true; });
}

// The first open of a flower built a moment before, once it has placed its
// names while idle: the first summon after the app starts or the vanels
// change.
void ringSummonFirst(benchmark::State& state)
{
    timeFirstOpens(state, [](FlowerAssembly& flower) { return !flower.isPreparingRing(); });
}

// Where the pointer is when the summon key is pressed.
enum class SummonAt { centre, nearEdge };

// The first open of a flower rebuilt (as after a reload) right before the key
// is pressed, once an earlier flower of the same app has opened at the same
// place; at the screen's centre or 40 points from its left edge, where the
// ring has no room all round.
void timeOpensAfterRebuild(benchmark::State& state, SummonAt at)
{
    if (!haveApplication()) {
        state.SkipWithError("needs an X server in DISPLAY");
        return;
    }
    SummonDesk desk(int(state.range(0)));
    SummonKeyPresser presser;
    presser.pointAtScreen(at == SummonAt::nearEdge ? std::optional(40) : std::nullopt);
    {
        auto earlier = desk.buildFlower();
        if (!summonToFirstFrame(*earlier, presser) || !closeAndSettle(*earlier)) {
            state.SkipWithError("the ring did not open");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto flower = desk.buildFlower();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (!timeOneOpen(state, *flower, presser))
            return;
    }
}

void ringSummonAfterRebuild(benchmark::State& state)
{
    timeOpensAfterRebuild(state, SummonAt::centre);
}

void ringSummonAfterRebuildNearEdge(benchmark::State& state)
{
    timeOpensAfterRebuild(state, SummonAt::nearEdge);
}

// A flower of that many vanels on the real desktop, its summon key pressed
// with the pointer at the screen's centre.
struct CentreSummon {
    SummonDesk desk;
    SummonKeyPresser presser;
    std::unique_ptr<FlowerAssembly> flower;

    explicit CentreSummon(int vanels) : desk(vanels)
    {
        presser.pointAtScreen(std::nullopt);
        flower = desk.buildFlower();
    }

    // Nothing, and the benchmark skipped, without an X server.
    static std::unique_ptr<CentreSummon> make(benchmark::State& state, int vanels)
    {
        if (!haveApplication()) {
            state.SkipWithError("needs an X server in DISPLAY");
            return nullptr;
        }
        return std::make_unique<CentreSummon>(vanels);
    }
};

// The same ring opened again, as it is every time after the first, timed to
// a frame of the opening.
void timeWarmOpens(benchmark::State& state, OpenFrame until)
{
    const auto summon = CentreSummon::make(state, int(state.range(0)));
    if (!summon)
        return;
    FlowerAssembly& flower = *summon->flower;
    SummonKeyPresser& presser = summon->presser;
    if (!summonToFirstFrame(flower, presser) || !closeAndSettle(flower)) {
        state.SkipWithError("the ring did not open");
        return;
    }
    for (auto _ : state) {
        if (!timeOneOpen(state, flower, presser, until))
            return;
    }
}

void ringSummonWarm(benchmark::State& state)
{
    timeWarmOpens(state, OpenFrame::first);
}

// What any window cut to the open ring's drawn area costs where no
// compositing manager runs: a bare window of the panel's size and place, cut
// to the same shape the way the panel's is, mapped and filled, until the X
// server has answered. It is the floor of ringSummonWarm at the same size on
// that desktop; it goes around the window manager, as the panel there does.
void ringShapeFloor(benchmark::State& state)
{
    const auto summon = CentreSummon::make(state, int(state.range(0)));
    if (!summon)
        return;
    FlowerAssembly& flower = *summon->flower;
    if (!summonToFirstFrame(flower, summon->presser)) {
        state.SkipWithError("the ring did not open");
        return;
    }
    Display* display = X11Display::shared().display();
    const Window panel = Window(flower.panel().windowID());
    const QRegion shape = X11WindowShape::of(display, panel);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, panel, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, panel, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    closeAndSettle(flower);
    xcb_connection_t* connection = X11Display::qtConnection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const auto width = uint16_t(attributes.width);
    const auto height = uint16_t(attributes.height);
    const uint32_t values[] = {1};
    const xcb_rectangle_t whole{0, 0, width, height};
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        const xcb_window_t window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(x), int16_t(y), width,
                          height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT, values);
        X11WindowShape::set(connection, window, shape);
        xcb_map_window(connection, window);
        const xcb_gcontext_t gc = xcb_generate_id(connection);
        xcb_create_gc(connection, gc, window, XCB_GC_FOREGROUND, &screen->black_pixel);
        xcb_poly_fill_rectangle(connection, window, gc, 1, &whole);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        state.SetIterationTime(double(elapsed.nsecsElapsed()) / 1e9);
        xcb_free_gc(connection, gc);
        xcb_destroy_window(connection, window);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    state.counters["rectangles"] = double(shape.rectCount());
}

// Until every vanel is drawn: where the opening moves, after the last one's
// delay; where it cannot (no compositing manager), its first frame.
void ringSummonWhole(benchmark::State& state)
{
    timeWarmOpens(state, OpenFrame::whole);
}

// Until every vanel has come in whole: what the eye waits for.
void ringSummonSettled(benchmark::State& state)
{
    timeWarmOpens(state, OpenFrame::settled);
}

// Until the X server shows the whole ring: from the summon key, through the
// app's frame, the server's work with the window's new size and shape and the
// window manager's, to the pixels on screen. Rows of the screen through the
// ring are read again and again, on a thread of their own, until they show
// what the ring settled to at its first opening.
void ringSummonOnScreen(benchmark::State& state)
{
    const auto summon = CentreSummon::make(state, int(state.range(0)));
    if (!summon)
        return;
    FlowerAssembly& flower = *summon->flower;
    SummonKeyPresser& presser = summon->presser;
    // A little above the pointer, where the vanels of a ring of a hundred
    // or more stand.
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QRect pixels(screen.geometry().topLeft(), screen.geometry().size() * screen.devicePixelRatio());
    const ScreenRows rows(QRect(pixels.left(), pixels.center().y() - 120, pixels.width(), 3));
    const auto before = rows.read();
    if (!before || !summonToFirstFrame(flower, presser)) {
        state.SkipWithError("the ring did not open");
        return;
    }
    const QDeadlineTimer settled(1000);
    serveUntil([&settled] { return settled.hasExpired(); });
    const auto whole = rows.read();
    if (!whole || ScreenRows::alike(*whole, *before)) {
        state.SkipWithError("the ring does not cross the rows read");
        return;
    }
    closeAndSettle(flower);
    for (auto _ : state) {
        std::atomic<bool> done = false;
        std::optional<double> seconds;
        QElapsedTimer elapsed;
        elapsed.start();
        presser.press();
        std::thread reader([&] {
            const QDeadlineTimer deadline(5000);
            while (!seconds && !deadline.hasExpired())
                if (const auto now = rows.read(); now && ScreenRows::alike(*now, *whole))
                    seconds = double(elapsed.nsecsElapsed()) / 1e9;
            done = true;
        });
        serveUntil([&done] { return done.load(); });
        reader.join();
        if (!seconds) {
            state.SkipWithError("the whole ring was not seen");
            return;
        }
        state.SetIterationTime(*seconds);
        state.PauseTiming();
        closeAndSettle(flower);
        state.ResumeTiming();
    }
}

// The environment variable that makes a process started by
// ringSummonFirstOfProcess time its one summon, with the vanels it names.
constexpr char onceVariable[] = "ORVALIN_BENCH_SUMMON_ONCE";
constexpr char onceBenchmark[] = "summonOnceInThisProcess";

// In a process of its own: the flower built as the app builds it at start,
// left idle a moment (the user does not summon within the first second), then
// summoned once. Nothing has summoned in this process before.
void summonOnceInThisProcess(benchmark::State& state)
{
    const auto summon = CentreSummon::make(state, qEnvironmentVariableIntValue(onceVariable));
    if (!summon)
        return;
    FlowerAssembly& flower = *summon->flower;
    serveUntil([&flower] { return !flower.isPreparingRing(); });
    const QDeadlineTimer idle(1000);
    serveUntil([&idle] { return idle.hasExpired(); });
    for (auto _ : state) {
        if (!timeOneOpen(state, flower, summon->presser))
            return;
    }
}

[[maybe_unused]] const bool onceRegistered = [] {
    if (qEnvironmentVariableIsSet(onceVariable))
        benchmark::RegisterBenchmark(onceBenchmark, summonOnceInThisProcess)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// The milliseconds of the one summon a process of this program started with
// `onceVariable` set timed, or nothing when it failed.
std::optional<double> summonInNewProcess(int vanels)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(onceVariable), QString::number(vanels));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral("/proc/self/exe"),
                {QStringLiteral("--benchmark_format=json"),
                 QStringLiteral("--benchmark_filter=^%1/").arg(QString::fromLatin1(onceBenchmark))});
    if (!child.waitForFinished(60'000) || child.exitCode() != 0)
        return std::nullopt;
    const QJsonArray runs = QJsonDocument::fromJson(child.readAllStandardOutput()).object()[u"benchmarks"].toArray();
    if (runs.size() != 1 || runs[0][u"error_occurred"].toBool())
        return std::nullopt;
    return runs[0][u"real_time"].toDouble();
}

// The first summon of a process, as the user meets it: the app started and
// idle a moment, the summon key pressed for the first time. Each iteration is
// a process of its own; only its summon is timed.
void ringSummonFirstOfProcess(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server in DISPLAY");
        return;
    }
    for (auto _ : state) {
        const auto milliseconds = summonInNewProcess(int(state.range(0)));
        if (!milliseconds) {
            state.SkipWithError("the ring did not open in a new process");
            return;
        }
        state.SetIterationTime(*milliseconds / 1000);
    }
}

// The summon key alone, with no flower: from the press through the X server
// and the window manager to the app's summon call, the part of the ring's
// first frame that no drawing can save.
void summonKeyTrip(benchmark::State& state)
{
    if (!haveApplication()) {
        state.SkipWithError("needs an X server in DISPLAY");
        return;
    }
    XcbHotKeys hotKeys;
    HotkeyCoordinator hotkeys{hotKeys};
    bool summoned = false;
    hotkeys.onSummon = [&summoned] { summoned = true; };
    hotkeys.registerSummon(SummonShortcut::controlOptionSpace);
    SummonKeyPresser presser;
    for (auto _ : state) {
        summoned = false;
        QElapsedTimer elapsed;
        elapsed.start();
        presser.press();
        if (!serveUntil([&summoned] { return summoned; })) {
            state.SkipWithError("the summon key did not arrive");
            return;
        }
        state.SetIterationTime(double(elapsed.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        // The release of the keys is not part of the next press.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(summonKeyTrip)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(ringSummonCold)->Arg(5)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ringSummonCold)->Arg(10000)->Arg(50000)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(ringSummonFirstOfProcess)->Arg(1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ringSummonFirst)->Arg(5)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ringSummonAfterRebuild)->Arg(1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ringSummonAfterRebuildNearEdge)->Arg(1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ringSummonWarm)->Arg(5)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(ringSummonWarm)->Arg(10000)->Arg(50000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ringShapeFloor)->Arg(1000)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(ringSummonWhole)->Arg(5)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ringSummonOnScreen)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ringSummonSettled)->Arg(5)->Arg(100)->Arg(1000)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
