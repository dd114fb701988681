/*
 * Hands out slots from a set of used ones through a candidate that only moves up, so repeated
 * takes never rescan from 0: with 0, 1 and 3 used, take gives 2, then 4.
 */
#include "OrvalinCore/Repository/FreeSlots.h"

#include "OrvalinCore/Models/Vanels/Vanel.h"

FreeSlots::FreeSlots(const std::vector<Vanel>& holders)
{
    m_used.reserve(holders.size());
    for (const Vanel& vanel : holders)
        m_used.insert(vanel.slot);
}

FreeSlots::FreeSlots(const std::vector<qint64>& usedSlots) : m_used(usedSlots.begin(), usedSlots.end()) {}

void FreeSlots::markUsed(qint64 slot)
{
    m_used.insert(slot);
}

qint64 FreeSlots::lowest()
{
    while (m_used.count(m_lowestCandidate))
        ++m_lowestCandidate;
    return m_lowestCandidate;
}

qint64 FreeSlots::take()
{
    const qint64 slot = lowest();
    m_used.insert(slot);
    return slot;
}
