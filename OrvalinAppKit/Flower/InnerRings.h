#pragma once

#include "OrvalinAppKit/Flower/InnerRing.h"
#include "OrvalinAppKit/Flower/RingVanels.h"
#include "OrvalinCore/Models/Vanels/Board.h"
#include "OrvalinCore/Models/Vanels/Vanel.h"
#include "OrvalinCore/Support/Clock.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class RingSurface;
class Scheduler;
class VanelRepository;

// The open flower's inner rings and the moves between rings: choosing a group
// shows its members in place of the outer ring (its vanel collapsing into the
// hub first), choosing the clipboard opener shows the newest copied texts,
// and leaving grows the outer ring back. Each step back leaves one level. A
// move's later halves are dropped once another move, a fresh ring or a close
// comes first, so that a late half never shows a ring that was left.
class InnerRings {
public:
    // What the panel controller lends.
    struct Host {
        // Lays the vanels out around the button and sizes the panel to them.
        std::function<void(const std::vector<Vanel>&)> applyOpenFrame;
        // Closes the whole flower.
        std::function<void()> closeRing;
        // The board of the app in front.
        std::function<Board()> activeBoard;
        // Newest first; absent counts as empty.
        std::function<QStringList()> clipboardHistory;
    };

    // Of the animation duration, the time a ring takes to collapse.
    static constexpr double collapseShare = 0.6;

    InnerRings(const VanelRepository& repository, RingSurface& surface, Scheduler& scheduler, Host host,
               const Clock& clock = Clock::system());
    ~InnerRings();
    InnerRings(const InnerRings&) = delete;
    InnerRings& operator=(const InnerRings&) = delete;

    const std::optional<InnerRing>& inner() const { return m_inner; }
    bool isOpen() const { return m_inner.has_value(); }

    // A ring shown afresh, or one that closes, is on the outer ring with no
    // group open; pending halves of a move are dropped.
    void reset();

    // A group without live, enabled members is not entered: the ring shows a
    // message and stays as it is.
    void enter(const Vanel& group);
    // False, and nothing changes, when the history holds no text.
    bool enterClipboard();
    // Back to the outer ring; when that has nothing to show, the flower closes.
    void leave();

    std::vector<Vanel> ringVanels(const Board& board) const;
    std::vector<Vanel> clipboardVanels(const Board& board) const;
    // The ring shown now, for the board of the app in front.
    std::vector<Vanel> currentRingVanels() const;

    static QString emptyGroupMessage(const Vanel& group);

private:
    QStringList history() const;
    void morph(const std::optional<QUuid>& target, std::function<void()> next);
    void grow(const std::vector<Vanel>& vanels, const QUuid& from);
    // A new move: the halves still pending from earlier ones are dropped.
    void startMove();
    void later(std::chrono::milliseconds delay, std::function<void()> step);

    const VanelRepository& m_repository;
    RingSurface& m_surface;
    Scheduler& m_scheduler;
    Host m_host;
    RingVanels m_lists;
    std::optional<InnerRing> m_inner;
    // Counts moves; a pending half runs only while its move is the last one
    // and this object lives.
    std::shared_ptr<int> m_move = std::make_shared<int>(0);
};
