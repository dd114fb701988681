#pragma once

#include <QtGlobal>

#include <unordered_set>
#include <vector>

struct Vanel;

// The slots of one board or group, gathered once for an operation that places
// many vanels: each place taken is the lowest slot from 0 up that no vanel of
// the container holds, counting the places taken before it.
class FreeSlots {
public:
    explicit FreeSlots(const std::vector<Vanel>& holders);
    explicit FreeSlots(const std::vector<qint64>& usedSlots);

    void markUsed(qint64 slot);
    // The lowest free slot, left free.
    qint64 lowest();
    // The lowest free slot, now marked used.
    qint64 take();

private:
    std::unordered_set<qint64> m_used;
    // Every slot below it is used; places are only ever taken, never given back.
    qint64 m_lowestCandidate = 0;
};
