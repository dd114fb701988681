#include "OrvalinCore/MCP/PromptMCPServer.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Storage/DecodedFiles.h"
#include "bench/ManyVanels.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Every request that touches vanels reads the whole store afresh, so these
// measure a request as an AI app sees it over a store of a given size. "Cold"
// servers decode every file on every request; the program keeps the decoded
// files of earlier requests and decodes again only files whose bytes changed.
namespace {

struct ServerOverStore {
    explicit ServerOverStore(int count, bool keepsDecodedFiles)
    {
        storeManyVanels(JSONFileStore(folder.path()), count);
        DecodedFiles* kept = keepsDecodedFiles ? &decoded : nullptr;
        server = std::make_unique<PromptMCPServer>(QStringLiteral("1.0.0"), [this, kept] {
            return std::make_unique<VanelRepository>(JSONFileStore(folder.path()), Clock::system(), kept);
        });
    }

    QTemporaryDir folder;
    DecodedFiles decoded;
    std::unique_ptr<PromptMCPServer> server;
};

void handle(benchmark::State& state, bool keepsDecodedFiles, const char* line)
{
    ServerOverStore fixture(static_cast<int>(state.range(0)), keepsDecodedFiles);
    const QByteArray request(line);
    for (auto _ : state) {
        auto reply = fixture.server->reply(request);
        benchmark::DoNotOptimize(reply);
    }
}

const char* const listPromptsLine =
    R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"list_prompts"}})";
// The last prompt of the catalogue, so that matching walks all of it.
const char* const usePromptLine =
    R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"use_prompt",)"
    R"("arguments":{"name":"Café crème 9996","text":"Some text to work on."}}})";
const char* const promptsListLine = R"({"jsonrpc":"2.0","id":1,"method":"prompts/list"})";

void toolsList(benchmark::State& state)
{
    handle(state, false, R"({"jsonrpc":"2.0","id":1,"method":"tools/list"})");
}
BENCHMARK(toolsList)->Arg(1000)->Unit(benchmark::kMicrosecond);

void listPromptsCold(benchmark::State& state)
{
    handle(state, false, listPromptsLine);
}
BENCHMARK(listPromptsCold)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void listPrompts(benchmark::State& state)
{
    handle(state, true, listPromptsLine);
}
BENCHMARK(listPrompts)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void usePrompt(benchmark::State& state)
{
    handle(state, true, usePromptLine);
}
BENCHMARK(usePrompt)->Arg(10000)->Unit(benchmark::kMillisecond);

void promptsListCold(benchmark::State& state)
{
    handle(state, false, promptsListLine);
}
BENCHMARK(promptsListCold)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void promptsList(benchmark::State& state)
{
    handle(state, true, promptsListLine);
}
BENCHMARK(promptsList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The first list after a change, which no kept list stands for: an edit of
// the last prompt (not timed) before each list.
void promptsListAfterChange(benchmark::State& state)
{
    ServerOverStore fixture(static_cast<int>(state.range(0)), true);
    const QByteArray list(promptsListLine);
    int edits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray edit =
            R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"edit_prompt",)"
            R"("arguments":{"name":"Café crème 9996","prompt":"Say it in )"
            + QByteArray::number(++edits) + R"( words: {{selection}}"}}})";
        benchmark::DoNotOptimize(fixture.server->reply(edit));
        state.ResumeTiming();
        auto reply = fixture.server->reply(list);
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(promptsListAfterChange)->Arg(10000)->Unit(benchmark::kMillisecond);

// The first answer after another program rewrote the vanels file with one
// wording changed (not timed).
void afterOtherProgramsChange(benchmark::State& state, const char* line)
{
    ServerOverStore fixture(static_cast<int>(state.range(0)), true);
    const JSONFileStore store(fixture.folder.path());
    std::vector<Vanel> vanels = *store.load<std::vector<Vanel>>(QStringLiteral("vanels"));
    const QByteArray request(line);
    int edits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        vanels[vanels.size() / 2].templateText = QStringLiteral("Say it in %1 words: {{selection}}").arg(++edits);
        store.save(vanels, QStringLiteral("vanels"));
        state.ResumeTiming();
        auto reply = fixture.server->reply(request);
        benchmark::DoNotOptimize(reply);
    }
}

void promptsListAfterOtherProgramsChange(benchmark::State& state)
{
    afterOtherProgramsChange(state, promptsListLine);
}
BENCHMARK(promptsListAfterOtherProgramsChange)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void listPromptsAfterOtherProgramsChange(benchmark::State& state)
{
    afterOtherProgramsChange(state, listPromptsLine);
}
BENCHMARK(listPromptsAfterOtherProgramsChange)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Each add makes the store one vanel larger; the name is new every time.
void addPrompt(benchmark::State& state)
{
    ServerOverStore fixture(static_cast<int>(state.range(0)), true);
    int added = 0;
    for (auto _ : state) {
        const QByteArray request = QByteArray(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":)")
            + R"({"name":"add_prompt","arguments":{"name":"Added )" + QByteArray::number(++added)
            + R"(","prompt":"Shorter: {{selection}}"}}})";
        auto reply = fixture.server->reply(request);
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(addPrompt)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
