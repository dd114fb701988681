#include "OrvalinCore/MCP/PromptMCPServer.h"
#include "OrvalinCore/Storage/VanelRepository.h"
#include "bench/ManyVanels.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Every request that touches vanels reads the whole store afresh, so these
// measure a request as an AI app sees it over a store of a given size.
namespace {

struct ServerOverStore {
    QTemporaryDir folder;
    PromptMCPServer server{QStringLiteral("1.0.0"),
                           [this] { return std::make_unique<VanelRepository>(JSONFileStore(folder.path())); }};

    explicit ServerOverStore(int count) { storeManyVanels(JSONFileStore(folder.path()), count); }
};

void handle(benchmark::State& state, const char* line)
{
    ServerOverStore fixture(static_cast<int>(state.range(0)));
    const QString request = QString::fromUtf8(line);
    for (auto _ : state) {
        auto reply = fixture.server.handle(request);
        benchmark::DoNotOptimize(reply);
    }
}

void toolsList(benchmark::State& state)
{
    handle(state, R"({"jsonrpc":"2.0","id":1,"method":"tools/list"})");
}
BENCHMARK(toolsList)->Arg(1000)->Unit(benchmark::kMicrosecond);

void listPrompts(benchmark::State& state)
{
    handle(state, R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"list_prompts"}})");
}
BENCHMARK(listPrompts)->Arg(1000)->Unit(benchmark::kMillisecond);

// The last prompt of the catalogue, so that matching walks all of it.
void usePrompt(benchmark::State& state)
{
    handle(state, R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"use_prompt",)"
                  R"("arguments":{"name":"summarize999","text":"Some text to work on."}}})");
}
BENCHMARK(usePrompt)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
