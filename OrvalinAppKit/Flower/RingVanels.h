#pragma once

#include "OrvalinAppKit/Flower/InnerRing.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/Clock.h"

#include <QStringList>

#include <optional>
#include <vector>

class VanelRepository;

// The vanel lists the open flower shows, for the board of the app in front:
// the outer ring with the clipboard opener among its vanels, the clipboard
// ring of the newest copied texts, and a group's members. `history` is the
// clipboard history, newest first.
class RingVanels {
public:
    explicit RingVanels(const VanelRepository& repository, const Clock& clock = Clock::system())
        : m_repository(repository), m_clock(clock)
    {
    }

    // The board's ring; while the history is on and holds text, the opener
    // stands at the settings' position (clamped to the ring), else last. The
    // other vanels keep their stored slots.
    std::vector<Vanel> outer(const Board& board, const QStringList& history) const;
    // One vanel per text for the first ten texts, slots counted from 0.
    std::vector<Vanel> clipboard(const Board& board, const QStringList& history) const;
    // The ring that `inner` names, or the outer ring without one.
    std::vector<Vanel> current(const Board& board, const std::optional<InnerRing>& inner,
                               const QStringList& history) const;

private:
    const VanelRepository& m_repository;
    const Clock& m_clock;
};
