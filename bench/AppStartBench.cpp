#include "bench/ManyVanels.h"
#include "tests/Support/AppHome.h"
#include "OrvalinCore/Storage/JSONFileStore.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <sys/stat.h>

namespace {

// The app's resident memory as the kernel counts it, in MiB.
double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0;
}

QProcessEnvironment appEnvironment(const QTemporaryDir& home)
{
    return appHomeEnvironment(home.path());
}

// From starting `orvalin` on a 1,000-vanel store to the end of its start-up
// (its "launch" event), on the X server that DISPLAY names; after the last
// start, the app's resident memory once it has idled for two seconds.
void appStartUp(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server in DISPLAY");
        return;
    }
    QTemporaryDir home;
    const QProcessEnvironment environment = appEnvironment(home);
    storeManyVanels(JSONFileStore(home.filePath(QStringLiteral("store"))), int(state.range(0)));
    double idle = 0;
    for (auto _ : state) {
        QProcess app;
        app.setProcessEnvironment(environment);
        app.setReadChannel(QProcess::StandardError);
        QElapsedTimer elapsed;
        elapsed.start();
        app.start(QStringLiteral(ORVALIN_APP_PROGRAM), {});
        QByteArray log;
        const QDeadlineTimer deadline(30'000);
        while (!log.contains("[orvalin] launch ") && !deadline.hasExpired() && app.state() != QProcess::NotRunning) {
            app.waitForReadyRead(100);
            log += app.readAllStandardError();
        }
        state.SetIterationTime(double(elapsed.nsecsElapsed()) / 1e9);
        if (!log.contains("[orvalin] launch ")) {
            state.SkipWithError("the app did not start");
            return;
        }
        QThread::sleep(2);
        idle = residentMiB(app.processId());
        app.terminate();
        app.waitForFinished(5000);
    }
    state.counters["idle_resident_MiB"] = idle;
}

} // namespace

BENCHMARK(appStartUp)->Arg(1000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
