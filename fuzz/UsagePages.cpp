// Plan usage and status documents of the AI services, read from their web
// pages: every window read is a share of its allowance that resets at a real
// time, and the status readers take any document.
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
        // An incident's name or a status description is passed on as the page
        // wrote it, blank or not: there is no property of the line to check.
        AIUsage::troubleLine(body);
    }
    return 0;
}
