/*
 * Each public read goes through `load`, which picks a board, filters and sorts its vanels and adds
 * the banner if one is live. `load` gives one or two entries, so taking the first needs no check.
 */
#include "OrvalinWidget/WidgetTimelineProvider.h"

#include "OrvalinGlance/VanelList/CopyFlash.h"

namespace {

const QString boardsFile = QStringLiteral("boards");
const QString vanelsFile = QStringLiteral("vanels");

} // namespace

WidgetTimelineProvider::WidgetTimelineProvider(WidgetStore store)
    : m_store(std::move(store))
{
}

WidgetEntry WidgetTimelineProvider::placeholder() const
{
    return WidgetEntry{m_store.clock.now(), VanelListState::vanels({}), std::nullopt};
}

WidgetEntry WidgetTimelineProvider::snapshot() const
{
    return load().front();
}

WidgetTimeline WidgetTimelineProvider::timeline() const
{
    std::vector<WidgetEntry> entries = load();
    std::optional<QDateTime> reloadAt;
    // With a banner at 12:00:00 that ends at 12:00:02, the second entry and the reload are both
    // due at 12:00:02.
    if (entries.size() > 1)
        reloadAt = entries[1].date;
    return WidgetTimeline{std::move(entries), reloadAt};
}

std::optional<Board> WidgetTimelineProvider::shownBoard(const std::vector<Board>& boards)
{
    // A deleted default does not count: of A (live), B (default, deleted) and C (default, live), C
    // is shown; without C, A.
    for (const Board& board : boards) {
        if (board.isDefault && !board.deletedAt)
            return board;
    }
    const auto live = std::find_if(boards.begin(), boards.end(), [](const Board& board) { return !board.deletedAt; });
    return live == boards.end() ? std::nullopt : std::optional(*live);
}

std::vector<Vanel> WidgetTimelineProvider::listed(const std::vector<Vanel>& vanels, const Board& board)
{
    std::vector<Vanel> shown;
    for (const Vanel& vanel : vanels) {
        if (vanel.boardID == board.id && vanel.isVisible() && vanel.actionType.isImplementedInV1())
            shown.push_back(vanel);
    }
    // Vanels a, b, c in slots 2, 1, 1 come out as b, c, a.
    std::stable_sort(shown.begin(), shown.end(), [](const Vanel& a, const Vanel& b) { return a.slot < b.slot; });
    return shown;
}

std::vector<Vanel> WidgetTimelineProvider::readList() const
{
    const JSONFileStore store = m_store.openStore();
    // Boards that cannot be loaded count as none, which gives an empty list instead of an error.
    const auto boards = store.load<std::vector<Board>>(boardsFile).value_or(std::vector<Board>{});
    const auto board = shownBoard(boards);
    if (!board)
        return {};
    return listed(store.load<std::vector<Vanel>>(vanelsFile).value_or(std::vector<Vanel>{}), *board);
}

std::vector<WidgetEntry> WidgetTimelineProvider::load() const
{
    const VanelListState state = VanelListState::vanels(readList());
    // One reading of the clock serves the banner, its expiry and the entry's date, so they agree.
    const QDateTime now = m_store.clock.now();
    if (const auto defaults = m_store.openDefaults ? m_store.openDefaults() : nullptr) {
        const auto banner = CopyFlash::current(*defaults, now);
        const auto expiry = banner ? CopyFlash::expiry(*defaults, now) : std::nullopt;
        // A banner without an expiry is not shown, as no reload would be due to take it down.
        if (banner && expiry)
            return {WidgetEntry{now, state, banner}, WidgetEntry{*expiry, state, std::nullopt}};
    }
    return {WidgetEntry{now, state, std::nullopt}};
}
