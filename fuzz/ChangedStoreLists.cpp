// A store's record list read again after another program changed it: what is
// taken from the earlier decode and what is read afresh must together be
// exactly what reading the new bytes alone gives. The input is the earlier
// file, a record separator (0x1E), and the later file.
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/JsonListDecode.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

namespace {

template <class T>
void checkList(const QByteArray& earlierBytes, const QByteArray& laterBytes)
{
    using List = std::vector<T>;
    const std::optional<List> earlier = Json::decode<List>(earlierBytes);
    if (!earlier)
        return;
    const std::optional<List> fresh = Json::decode<List>(laterBytes);
    std::vector<JsonDocument::Span> items;
    const auto copied = JsonListDecode<T>(earlierBytes, {}, *earlier).decode(laterBytes, items);
    fuzzCheck(copied == fresh, "a list read from an earlier one is what a fresh read gives", laterBytes);
    if (copied) {
        fuzzCheck(items.empty() || items.size() == copied->size(), "one text for each record", laterBytes);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QByteArray text = laterBytes.mid(items[i].offset, items[i].size);
            fuzzCheck(text.startsWith('{') && text.endsWith('}'), "a record's text is its object", text);
        }
    }
    List movable = *earlier;
    std::vector<JsonDocument::Span> movedItems;
    const auto moved = JsonListDecode<T>(earlierBytes, {}, movable).decode(laterBytes, movedItems);
    fuzzCheck(moved == fresh, "a list read by moving from an earlier one is what a fresh read gives", laterBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const bool vanels = input.choose(2) == 1;
    const QByteArray rest = input.rest();
    const qsizetype split = rest.indexOf('\x1e');
    const QByteArray earlier = split < 0 ? rest : rest.left(split);
    const QByteArray later = split < 0 ? rest : rest.mid(split + 1);
    if (vanels)
        checkList<Vanel>(earlier, later);
    else
        checkList<Board>(earlier, later);
    return 0;
}
