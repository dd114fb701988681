/*
 * Builds the list of vanels for whichever ring is showing, afresh on each call from the repository
 * and the history passed in. An open inner ring decides between the clipboard texts and a group's
 * members; without one the outer ring is built.
 */
#include "OrvalinAppKit/Flower/RingVanels.h"

#include "OrvalinCore/Models/Settings/ClipboardHistory.h"
#include "OrvalinCore/Repository/VanelRepository.h"

#include <algorithm>

std::vector<Vanel> RingVanels::outer(const Board& board, const QStringList& history) const
{
    std::vector<Vanel> vanels = m_repository.ringVanels(board);
    if (!m_repository.clipboardHistoryOn() || history.isEmpty())
        return vanels;
    const qint64 count = static_cast<qint64>(vanels.size());
    // With 5 vanels, a saved position of 9 becomes 5, which is the end, and -1 becomes 0; no saved
    // position also gives 5.
    const qint64 position = std::clamp(m_repository.settings().clipboardVanelSlot.value_or(count), qint64(0), count);
    vanels.insert(vanels.begin() + position, Vanel::clipboardOpener(board.id, position, m_clock));
    return vanels;
}

std::vector<Vanel> RingVanels::clipboard(const Board& board, const QStringList& history) const
{
    std::vector<Vanel> vanels;
    const qint64 count = std::min(static_cast<qint64>(history.size()), ClipboardHistory::ringLimit);
    for (qint64 i = 0; i < count; ++i)
        vanels.push_back(Vanel::clipboardEntry(history.at(i), board.id, i, m_clock));
    return vanels;
}

std::vector<Vanel> RingVanels::current(const Board& board, const std::optional<InnerRing>& inner,
                                       const QStringList& history) const
{
    if (!inner)
        return outer(board, history);
    // Tested before the group is read, since the clipboard ring has no group to take an id from.
    if (inner->isClipboard())
        return clipboard(board, history);
    return m_repository.vanelsInGroup(inner->groupVanel()->id);
}
