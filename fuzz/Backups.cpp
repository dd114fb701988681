// Backups chosen by the user, written by this or an older version, or edited
// by hand: an archive that reads writes back the same, and importing or
// restoring it leaves a store that every program reads.
#include "OrvalinCore/ImportExport/VanelTransfer.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "fuzz/FixedClock.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/StableEncoding.h"
#include "fuzz/StoreReadable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzFolder folder;
    static const FixedClock clock;
    FuzzInput input(data, size);
    const bool restoring = input.choose(2) == 1;
    const QByteArray bytes = input.rest();

    const VanelTransfer transfer;
    const auto read = transfer.read(bytes, clock.now());
    if (const auto* archive = std::get_if<VanelArchive>(&read)) {
        checkStableEncoding(std::optional<VanelArchive>(*archive), "a backup writes back as it reads");
        const VanelTransfer::Materialized made = transfer.materialize(*archive, clock.now());
        checkStableEncoding(std::optional(made.boards), "materialized boards");
        checkStableEncoding(std::optional(made.vanels), "materialized vanels");
    }

    const JSONFileStore store(folder.emptied());
    {
        VanelRepository repository(store, clock);
        TransferError error;
        if (restoring)
            repository.restore(bytes, &error);
        else
            repository.importArchive(bytes, &error);
    }
    checkStoreReadable(store, clock, "the store reads after a backup is taken in");
    return 0;
}
