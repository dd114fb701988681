#include "OrvalinCore/Repository/VanelRepository.h"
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

// What opening a repository is measured against: reading and parsing its files.
void readAndParseStoreFiles(benchmark::State& state)
{
    const LargeStore large(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto boards = large.store.load<std::vector<Board>>(QStringLiteral("boards"));
        auto vanels = large.store.load<std::vector<Vanel>>(QStringLiteral("vanels"));
        benchmark::DoNotOptimize(boards);
        benchmark::DoNotOptimize(vanels);
    }
}
BENCHMARK(readAndParseStoreFiles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// ... and what a change is measured against: that, and writing the file once.
void readParseAndWriteVanelsFile(benchmark::State& state)
{
    const LargeStore large(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto vanels = large.store.load<std::vector<Vanel>>(QStringLiteral("vanels"));
        benchmark::DoNotOptimize(large.store.save(*vanels, QStringLiteral("vanels")));
    }
}
BENCHMARK(readParseAndWriteVanelsFile)->Arg(10000)->Unit(benchmark::kMillisecond);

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

// Every vanel on one slot: opening moves all but the first.
void openRepositoryWithOneSharedSlot(benchmark::State& state)
{
    QTemporaryDir folder;
    const JSONFileStore store(folder.path());
    auto vanels = manyVanels(static_cast<int>(state.range(0)));
    for (Vanel& vanel : vanels)
        vanel.slot = 0;
    store.save(std::vector<Board>{DefaultVanels::makeBoard()}, QStringLiteral("boards"));
    store.save(vanels, QStringLiteral("vanels"));
    for (auto _ : state) {
        VanelRepository repository(store);
        benchmark::DoNotOptimize(repository.defaultBoard());
    }
}
BENCHMARK(openRepositoryWithOneSharedSlot)->Arg(4000)->Unit(benchmark::kMillisecond);

// A table of rows in a few groups, each placed on the lowest free slot.
void importRows(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::vector<PromptImport::Item> items;
    for (int i = 0; i < count; ++i) {
        PromptImport::Item item;
        if (i % 2)
            item.group = QStringLiteral("Group %1").arg(i % 8);
        item.name = QStringLiteral("Row %1").arg(i);
        item.templateText = QStringLiteral("Answer politely: {{selection}} (%1)").arg(i);
        items.push_back(item);
    }
    for (auto _ : state) {
        state.PauseTiming();
        LargeStore empty(0);
        VanelRepository repository(empty.store);
        state.ResumeTiming();
        benchmark::DoNotOptimize(repository.importPrompts(items));
    }
}
BENCHMARK(importRows)->Arg(8000)->Unit(benchmark::kMillisecond)->Iterations(3);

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
