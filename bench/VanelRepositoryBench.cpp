#include "OrvalinCore/Storage/VanelRepository.h"
#include "bench/ManyVanels.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The MCP server builds a repository from the store for every request, and
// every change rewrites the whole vanels file.
namespace {

struct LargeStore {
    explicit LargeStore(int vanels) : store(folder.path()) { storeManyVanels(store, vanels); }
    QTemporaryDir folder;
    JSONFileStore store;
};

void openRepository(benchmark::State& state)
{
    const LargeStore large(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        VanelRepository repository(large.store);
        benchmark::DoNotOptimize(repository.defaultBoard());
    }
}
BENCHMARK(openRepository)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void upsertOneVanel(benchmark::State& state)
{
    const LargeStore large(static_cast<int>(state.range(0)));
    VanelRepository repository(large.store);
    Vanel vanel = repository.vanelsIn(DefaultVanels::boardID).front();
    for (auto _ : state) {
        vanel.name += u'.';
        repository.upsert(vanel, true);
    }
}
BENCHMARK(upsertOneVanel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// What the store's lock adds to every write: opening the lock file, flock and
// close, uncontended. Compare with upsertOneVanel/1000.
void takeStoreLock(benchmark::State& state)
{
    const LargeStore large(1000);
    for (auto _ : state) {
        const StoreLock lock(large.store.directory());
        benchmark::DoNotOptimize(lock.isHeld());
    }
}
BENCHMARK(takeStoreLock)->Unit(benchmark::kMicrosecond);

} // namespace
