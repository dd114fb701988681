// Prompt lists of other tools in their text forms (plain text, Markdown, CSV,
// TSV, JSON), read as the import reads a file of that name.
#include "fuzz/FuzzInput.h"
#include "fuzz/ImportedPrompts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::array<const char*, 7> names{"prompts.txt", "prompts.text", "prompts.md", "prompts.markdown",
                                                  "prompts.csv", "prompts.tsv", "prompts.json"};
    static FuzzFolder folder;
    FuzzInput input(data, size);
    const QString fileName = QString::fromLatin1(names[input.choose(names.size())]);
    const auto items = PromptImport::read(input.rest(), fileName);
    if (items)
        checkImportStored(*items, folder);
    return 0;
}
