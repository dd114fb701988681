#include "Platform/Linux/DesktopEntryMatcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// An applications folder of `count` entries, named as XDG_DATA_HOME and the
// only XDG_DATA_DIRS for the life of the run.
void installEntries(QTemporaryDir& data, int count)
{
    const QString folder = data.path() + QStringLiteral("/applications");
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QFile file(QStringLiteral("%1/org.example.App%2.desktop").arg(folder).arg(i));
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=App %1\nExec=app-%1 %U\n"
                                  "StartupWMClass=AppWindow%1\n")
                       .arg(i)
                       .toUtf8());
    }
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qputenv("XDG_DATA_DIRS", data.path().toUtf8());
}

// The question asked at every summon, the entries already read: a window
// its StartupWMClass names, one found by its program, and one nothing claims
// (pid 0, so no /proc read).
void BM_DesktopEntryMatcherEntryFor(benchmark::State& state)
{
    QTemporaryDir data;
    installEntries(data, static_cast<int>(state.range(0)));
    const DesktopEntryMatcher matcher;
    const DesktopEntryMatcher::Window windows[] = {
        {QStringLiteral("AppWindow7"), QStringLiteral("appwindow7"), 0},
        {QStringLiteral("Other"), QStringLiteral("app-9"), 0},
        {QStringLiteral("Unknown"), QStringLiteral("unknown"), 0},
    };
    const auto& window = windows[state.range(1)];
    if (!matcher.entryFor(window) && state.range(1) != 2)
        state.SkipWithError("no entry found");
    for (auto _ : state)
        benchmark::DoNotOptimize(matcher.entryFor(window));
    state.SetLabel(std::to_string(state.range(0)) + " entries");
}
BENCHMARK(BM_DesktopEntryMatcherEntryFor)->ArgsProduct({{500}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

// The first question, or one after an applications folder changed: every
// entry is read.
void BM_DesktopEntryMatcherFirstRead(benchmark::State& state)
{
    QTemporaryDir data;
    installEntries(data, static_cast<int>(state.range(0)));
    const DesktopEntryMatcher::Window window{QStringLiteral("Unknown"), QStringLiteral("unknown"), 0};
    for (auto _ : state) {
        const DesktopEntryMatcher matcher;
        benchmark::DoNotOptimize(matcher.entryFor(window));
    }
    state.SetLabel(std::to_string(state.range(0)) + " entries");
}
BENCHMARK(BM_DesktopEntryMatcherFirstRead)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
