// Word and Excel files given to the import: our own zip and XML readers meet
// whatever another program wrote.
#include "fuzz/FuzzInput.h"
#include "fuzz/ImportedPrompts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzFolder folder;
    FuzzInput input(data, size);
    const QString fileName = input.choose(2) == 0 ? QStringLiteral("prompts.docx") : QStringLiteral("prompts.xlsx");
    const auto items = PromptImport::read(input.rest(), fileName);
    if (items)
        checkImportStored(*items, folder);
    return 0;
}
