#include "bench/ManyVanels.h"

#include <benchmark/benchmark.h>

// The MCP server and the widget read vanels.json afresh on every request, so
// reading a large store file is their main cost.
namespace {

void readVanelsFile(benchmark::State& state)
{
    const QByteArray file = Json::encode(manyVanels(static_cast<int>(state.range(0))),
                                         JsonWriter::storeFile());
    for (auto _ : state) {
        auto vanels = Json::decode<std::vector<Vanel>>(file);
        benchmark::DoNotOptimize(vanels);
    }
    state.SetBytesProcessed(state.iterations() * file.size());
    state.counters["fileKB"] = static_cast<double>(file.size()) / 1024.0;
}
BENCHMARK(readVanelsFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void writeVanelsFile(benchmark::State& state)
{
    const auto vanels = manyVanels(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QByteArray file = Json::encode(vanels, JsonWriter::storeFile());
        benchmark::DoNotOptimize(file);
    }
}
BENCHMARK(writeVanelsFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
