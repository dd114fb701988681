// Plan usage and status documents of the AI services, read from their web
// pages: every window read is a share of its allowance that resets at a real
// time, and a trouble line says something.
#include "OrvalinCore/AI/AIUsage.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"

namespace {

void checkWindows(const std::optional<std::vector<UsageWindow>>& windows, const QByteArray& page)
{
    if (!windows)
        return;
    for (const UsageWindow& window : *windows) {
        fuzzCheck(window.percentUsed >= 0 && window.percentUsed <= 100, "a window's share is a percentage", page);
        fuzzCheck(!window.resetsAt || window.resetsAt->isValid(), "a window resets at a real time", page);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const int page = input.choose(3);
    const QByteArray body = input.rest();
    if (page == 0) {
        checkWindows(AIUsage::claudeWindows(body), body);
    } else if (page == 1) {
        checkWindows(AIUsage::codexWindows(body), body);
    } else {
        AIUsage::status(body);
        AIUsage::isMaintenance(body);
        if (const auto line = AIUsage::troubleLine(body))
            fuzzCheck(!line->trimmed().isEmpty(), "a trouble line says something", body);
    }
    return 0;
}
