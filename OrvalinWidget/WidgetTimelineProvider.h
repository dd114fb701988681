#pragma once

#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinWidget/WidgetEntry.h"
#include "OrvalinWidget/WidgetStore.h"
#include "OrvalinWidget/WidgetTimeline.h"

#include <optional>
#include <vector>

// Turns the store into what the widget shows: the default board's vanels
// and, for a short while after a copy, the banner. Every call reads the store
// and the copy marker afresh; nothing is kept between calls.
class WidgetTimelineProvider {
public:
    explicit WidgetTimelineProvider(WidgetStore store);

    // Now, an empty list and no banner.
    WidgetEntry placeholder() const;
    // The first entry of the timeline.
    WidgetEntry snapshot() const;
    // One entry, or two while a copy banner is live: the banner now and the
    // plain list from when it ends, which is also when to reload.
    WidgetTimeline timeline() const;

    // The first live default board in stored order, else the first live board.
    static std::optional<Board> shownBoard(const std::vector<Board>& boards);
    // The board's visible vanels that put text somewhere, by slot, equal slots
    // in stored order.
    static std::vector<Vanel> listed(const std::vector<Vanel>& vanels, const Board& board);

private:
    std::vector<WidgetEntry> load() const;
    std::vector<Vanel> readList() const;

    WidgetStore m_store;
};
