#pragma once

#include "OrvalinCore/ImportExport/PromptImport.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "fuzz/FixedClock.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/StoreReadable.h"

// Whatever an import reads goes into the store as vanels that every program
// reads back: the same number of them, under names that are not blank.
inline void checkImportStored(const std::vector<PromptImport::Item>& items, FuzzFolder& folder)
{
    for (const PromptImport::Item& item : items)
        fuzzCheck(!item.name.trimmed().isEmpty(), "an imported prompt has a name", item.templateText.toUtf8());
    // Enough to meet groups and slots; larger lists only cost time.
    if (items.empty() || items.size() > 40)
        return;
    static const FixedClock clock;
    const JSONFileStore store(folder.emptied());
    VanelRepository repository(store, clock);
    const std::size_t before = repository.everyVanel().size();
    VanelRepository::WriteFailure failure;
    const ArchiveCounts counts = repository.importPrompts(items, &failure);
    fuzzCheck(!failure, "the import is stored");
    const auto stored = store.load<std::vector<Vanel>>(QStringLiteral("vanels"));
    fuzzCheck(stored.has_value(), "vanels.json reads after an import");
    // Groups the import makes are vanels too.
    fuzzCheck(stored->size() >= before + static_cast<std::size_t>(counts.vanels), "every counted vanel is stored");
    checkStoreReadable(store, clock, "the store reads after an import");
}
