#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/AI/AIKeyStore.h"
#include "OrvalinServices/Execution/ExecutionCoordinator.h"
#include "Platform/Fakes/FakeKeychain.h"
#include "Platform/Fakes/FakeWorkspace.h"
#include "bench/ManyVanels.h"
#include "tests/Support/FakeTextDesk.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// From a click on a vanel to its finished text handed to the insertion
// service, with the desktop faked: the text lands at once through the
// accessibility fake, so the time is the coordinator's own.
namespace {

// A store of that many vanels and the text road over a faked desktop, where
// the focused field takes text through accessibility at once.
class Desk {
public:
    explicit Desk(int vanels) : store(storeFolder.path())
    {
        storeManyVanels(store, vanels);
        text.frontApp.front = RunningApp{QStringLiteral("org.example.Editor"), QStringLiteral("Editor"), 42, 7};
        text.accessibility.selection = QStringLiteral("the words the user selected, with a café and 世界");
        text.clipboard.contents = {{{QStringLiteral("text/plain"), "what the user copied"}}};
    }

    QTemporaryDir storeFolder;
    JSONFileStore store;
    VanelRepository repository{store};
    FakeTextDesk text;
    FakeKeychain keychain;
    AIKeyStore aiKeys{keychain};
    QNetworkAccessManager network;
    FakeWorkspace workspace;
    ExecutionCoordinator coordinator{{repository, text.selection, text.insertion, text.activeApp, aiKeys, network,
                                      workspace, text.scheduler, text.clock}};
};

void executeToInsertion(benchmark::State& state)
{
    Desk desk(static_cast<int>(state.range(0)));
    const std::vector<Vanel> vanels = desk.repository.vanelsIn(DefaultVanels::boardID);
    std::size_t next = 0;
    for (auto _ : state) {
        desk.text.accessibility.written.clear();
        desk.coordinator.snapshotContext();
        bool done = false;
        desk.coordinator.execute(vanels[next++ % vanels.size()], [&done](std::optional<QString>) { done = true; });
        if (!done || desk.text.accessibility.written.size() != 1)
            state.SkipWithError("the text did not reach the insertion service at once");
    }
}
BENCHMARK(executeToInsertion)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
