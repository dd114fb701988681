#include "bench/AppStartLine.h"
#include "bench/ManyVanels.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "tests/Support/AppHome.h"
#include "tests/Support/PrivateSessionBus.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A process's memory as the kernel counts it in one of its files, in MiB:
// resident (status, "VmRSS:") or its proportional share of what it shares
// with other processes (smaps_rollup, "Pss:").
double memoryMiB(qint64 pid, const char* file, const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0;
}

// The peer the idle memory is held to: CopyQ, a Qt clipboard manager, idle
// for the same two seconds under the same X server and home; 0 where it is
// not installed (ORVALIN_BENCH_COPYQ names its program elsewhere).
double peerIdlePssMiB(const QProcessEnvironment& environment)
{
    const QString program = qEnvironmentVariable("ORVALIN_BENCH_COPYQ", QStringLiteral("copyq"));
    QProcess peer;
    peer.setProcessEnvironment(environment);
    peer.start(program, {});
    if (!peer.waitForStarted(5000))
        return 0;
    QThread::sleep(3);
    const double pss = memoryMiB(peer.processId(), "smaps_rollup", "Pss:");
    peer.terminate();
    if (!peer.waitForFinished(5000))
        peer.kill();
    return pss;
}

// The app once it has long finished what it prepares while idle (its rings'
// names and unseen openings, which on a busy machine outlast the two seconds
// above): ten seconds after its start-up, its share, and its anonymous memory
// (heap, arenas, written pages), which unlike the share does not fall when
// other programs map the same libraries; zeros when it did not start.
struct Settled {
    double pss = 0;
    double anonymous = 0;
};

Settled settledMemory(const QProcessEnvironment& environment)
{
    QProcess app;
    app.setProcessEnvironment(environment);
    if (!startUntilStartedLine(app).contains("[orvalin] started "))
        return {};
    QThread::sleep(10);
    const Settled settled{memoryMiB(app.processId(), "smaps_rollup", "Pss:"),
                          memoryMiB(app.processId(), "smaps_rollup", "Anonymous:")};
    app.terminate();
    app.waitForFinished(5000);
    return settled;
}

// The milliseconds of each stage the app's "started" line names.
std::map<QString, double> stagesOf(const QByteArray& log)
{
    std::map<QString, double> stages;
    const qsizetype at = log.indexOf("[orvalin] started ");
    if (at < 0)
        return stages;
    const QString line = QString::fromUtf8(log.mid(at, log.indexOf('\n', at) - at));
    static const QRegularExpression pair(QStringLiteral("(\\w+)=([0-9.]+)"));
    for (auto match = pair.globalMatch(line); match.hasNext();) {
        const auto m = match.next();
        stages[m.captured(1)] = m.captured(2).toDouble();
    }
    return stages;
}

// From starting `orvalin` on a 1,000-vanel store to the end of its start-up
// (its "started" line), on the X server that DISPLAY names, with no session
// bus or with one of its own (range 1), where the accessibility bus is started
// on demand by the first start and found running by the later ones, as on a
// desktop. Counters: the mean milliseconds of each stage the app reports
// ("before_main" is the rest: loading the program and its libraries) and,
// after the last start, its resident memory and its share of it once it has
// idled for two seconds, beside CopyQ's share, and its share and anonymous
// memory once settled.
void appStartUp(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server in DISPLAY");
        return;
    }
    QTemporaryDir home;
    QProcessEnvironment environment = appHomeEnvironment(home.path());
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    std::unique_ptr<PrivateSessionBus> bus;
    if (state.range(1) == 1) {
        bus = std::make_unique<PrivateSessionBus>();
        if (bus->address().isEmpty()) {
            state.SkipWithError(qPrintable(bus->failure()));
            return;
        }
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus->address());
    }
    storeManyVanels(JSONFileStore(home.filePath(QStringLiteral("store"))), int(state.range(0)));
    double idle = 0;
    double idlePss = 0;
    std::map<QString, double> stageTotals;
    for (auto _ : state) {
        QProcess app;
        app.setProcessEnvironment(environment);
        QElapsedTimer elapsed;
        elapsed.start();
        const QByteArray log = startUntilStartedLine(app);
        const double seconds = double(elapsed.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        if (!log.contains("[orvalin] started ")) {
            state.SkipWithError("the app did not start");
            return;
        }
        double inMain = 0;
        for (const auto& [stage, ms] : stagesOf(log)) {
            stageTotals[stage] += ms;
            inMain += ms;
        }
        stageTotals[QStringLiteral("before_main")] += seconds * 1000 - inMain;
        QThread::sleep(2);
        idle = memoryMiB(app.processId(), "status", "VmRSS:");
        idlePss = memoryMiB(app.processId(), "smaps_rollup", "Pss:");
        app.terminate();
        app.waitForFinished(5000);
    }
    for (const auto& [stage, total] : stageTotals)
        state.counters[stage.toStdString() + "_ms"] = total / double(state.iterations());
    state.counters["idle_resident_MiB"] = idle;
    state.counters["idle_pss_MiB"] = idlePss;
    const Settled settled = settledMemory(environment);
    state.counters["settled_pss_MiB"] = settled.pss;
    state.counters["settled_anonymous_MiB"] = settled.anonymous;
    state.counters["copyq_idle_pss_MiB"] = peerIdlePssMiB(environment);
}

} // namespace

BENCHMARK(appStartUp)
    ->ArgNames({"vanels", "session_bus"})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
