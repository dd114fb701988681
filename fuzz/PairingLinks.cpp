// Pairing and sign-in links scanned or pasted: a link that reads writes back
// into one that reads the same.
#include "OrvalinCore/Models/Account/PairInvite.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size);
    const QString text = input.restText();
    const auto invite = PairInvite::fromLink(text);
    fuzzCheck(!invite || PairInvite::isLink(text), "what reads as an invite is a link", text.toUtf8());
    if (!invite)
        return 0;
    fuzzCheck(invite->secret.size() == PairInvite::secretLength, "an invite holds a whole secret", text.toUtf8());
    const QString link = invite->link();
    const auto again = PairInvite::fromLink(link);
    fuzzCheck(again.has_value() && *again == *invite, "a pairing link survives a round trip", link.toUtf8());
    return 0;
}
