/*
 * Reduces a service's windows to the one percentage its flower shows. percentUsed() turns away an
 * empty list first, because both ways of picking a window below it need at least one element.
 */
#include "OrvalinCore/Models/Usage/UsageLimit.h"

#include <algorithm>

namespace {
// The list must not be empty, since front() is the fallback. If several windows share the span,
// the first one counts.
double percentOfSpan(UsageWindow::Span span, const std::vector<UsageWindow>& windows)
{
    const auto match = std::find_if(windows.begin(), windows.end(),
                                    [span](const UsageWindow& w) { return w.span == span; });
    return match != windows.end() ? match->percentUsed : windows.front().percentUsed;
}
} // namespace

std::optional<double> percentUsed(UsageLimit limit, const std::vector<UsageWindow>& windows)
{
    if (windows.empty())
        return std::nullopt;
    switch (limit) {
    case UsageLimit::session: return percentOfSpan(UsageWindow::Span::session, windows);
    case UsageLimit::week: return percentOfSpan(UsageWindow::Span::week, windows);
    case UsageLimit::higher:
        // With windows at 40 and 75 percent this gives 75, whichever span that belongs to.
        return std::max_element(windows.begin(), windows.end(),
                                [](const UsageWindow& a, const UsageWindow& b) {
                                    return a.percentUsed < b.percentUsed;
                                })
            ->percentUsed;
    }
    return std::nullopt;
}
