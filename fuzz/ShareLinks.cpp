// Share links pasted or opened by users: a link that reads encodes into one
// that reads back the same.
#include "OrvalinCore/ImportExport/PromptLink.h"
#include "OrvalinCore/Support/UnicodeText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    const QString text = input.restText();
    const auto shared = PromptLink::read(text);
    if (!shared)
        return 0;
    fuzzCheck(UnicodeText::characterCount(shared->name) <= PromptLink::longestName
                  && UnicodeText::characterCount(shared->templateText) <= PromptLink::longestTemplate,
              "a read link keeps to the bounds", text.toUtf8());
    const auto encoded = PromptLink::encode(*shared);
    fuzzCheck(encoded.has_value(), "what a link held can be shared again", text.toUtf8());
    const auto again = PromptLink::read(*encoded);
    fuzzCheck(again.has_value() && *again == *shared, "a share link survives a round trip", encoded->toUtf8());
    return 0;
}
