/*
 * Carries out single edits from the open ring and writes them through the repository. Hiding and
 * dropping look up the live stored vanel first and write nothing without one, while duplicating
 * works from the vanel passed in. The result and the disk failure travel separately, so an edit
 * can count as done and still report a failure.
 */
#include "OrvalinAppKit/Flower/RingVanelEdits.h"

#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Repository/VanelRepository.h"

#include <set>

namespace {

std::optional<Vanel> liveVanel(const VanelRepository& repository, const QUuid& id)
{
    std::optional<Vanel> stored = repository.vanel(id);
    if (stored && stored->deletedAt)
        return std::nullopt;
    return stored;
}

// Counts upward past taken slots: with 2, 3 and 5 taken and 2 asked for, the result is 4.
qint64 firstFreeSlot(const std::vector<Vanel>& boardVanels, qint64 from)
{
    std::set<qint64> taken;
    for (const Vanel& v : boardVanels)
        taken.insert(v.slot);
    qint64 slot = from;
    while (taken.count(slot))
        ++slot;
    return slot;
}

// A null target means the caller does not want the failure. A success writes an empty value, which
// clears an older failure held there.
void reportRingEdit(std::optional<StoreFileError>* to, const std::optional<StoreFileError>& failure)
{
    if (to)
        *to = failure;
}

} // namespace

bool RingVanelEdits::hide(const Vanel& vanel, std::optional<StoreFileError>* failure)
{
    if (!liveVanel(m_repository, vanel.id))
        return false;
    reportRingEdit(failure, m_repository.setEnabled(false, vanel.id));
    return true;
}

std::optional<Vanel> RingVanelEdits::duplicate(const Vanel& vanel, std::optional<StoreFileError>* failure)
{
    if (vanel.id == Vanel::clipboardOpenerID)
        return std::nullopt;
    const QDateTime now = m_clock.now();
    Vanel copy = vanel;
    copy.id = QUuid::createUuid();
    copy.slot = firstFreeSlot(m_repository.allVanelsIn(vanel.boardID), vanel.slot);
    // A starter's or a pack's texts are shown translated; once the copy is the
    // user's own it is shown as stored, so it keeps what the user saw.
    copy.name = StarterText::name(vanel) + QStringLiteral(" copy");
    copy.templateText = StarterText::templateText(vanel);
    copy.sourceID.reset();
    copy.createdAt = now;
    copy.updatedAt = now;
    copy.revision = 0;
    reportRingEdit(failure, m_repository.upsert(copy, true));
    // Read back, so that the caller gets the repository's record and not the local copy.
    return m_repository.vanel(copy.id);
}

bool RingVanelEdits::drop(const QUuid& draggedID, const std::vector<Vanel>& shown, int position,
                          std::optional<StoreFileError>* failure)
{
    if (position < 0 || position >= static_cast<int>(shown.size()) || shown[position].id == draggedID)
        return false;
    const std::optional<Vanel> dragged = liveVanel(m_repository, draggedID);
    const std::optional<Vanel> target = liveVanel(m_repository, shown[position].id);
    // Slots are compared as stored, because a position in the shown ring need not equal the
    // vanel's slot.
    if (!dragged || !target || dragged->boardID != target->boardID || dragged->groupID != target->groupID
        || dragged->slot == target->slot)
        return false;
    reportRingEdit(failure, m_repository.move(draggedID, target->slot));
    return true;
}
