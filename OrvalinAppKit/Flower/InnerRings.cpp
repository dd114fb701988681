/*
 * Switches the open flower between the outer ring, a group's members and the clipboard history,
 * and steers the surface's animation between them. m_inner holds the inner ring shown and is
 * absent for the outer one; currentRingVanels derives the vanels from it. A change of ring calls
 * startMove first, which voids the steps still waiting in the scheduler, and then lays out the new
 * ring through the host, at once or after a morph.
 */
#include "OrvalinAppKit/Flower/InnerRings.h"

#include "OrvalinAppKit/Flower/RingSurface.h"
#include "OrvalinCore/Models/Vanels/StarterText.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinCore/Support/Localized.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinGlance/Style/GlanceText.h"

#include <cmath>

InnerRings::InnerRings(const VanelRepository& repository, RingSurface& surface, Scheduler& scheduler, Host host,
                       const Clock& clock)
    : m_repository(repository),
      m_surface(surface),
      m_scheduler(scheduler),
      m_host(std::move(host)),
      m_lists(repository, clock)
{
}

InnerRings::~InnerRings() = default;

QString InnerRings::emptyGroupMessage(const Vanel& group)
{
    return GlanceText::filled(
        //: %@ is the group's name
        GlanceText::tr("Nothing is in %@ yet. Add prompts to it in Settings.", "Error message"), {group.name});
}

QStringList InnerRings::history() const
{
    return m_host.clipboardHistory ? m_host.clipboardHistory() : QStringList();
}

std::vector<Vanel> InnerRings::ringVanels(const Board& board) const
{
    return m_lists.outer(board, history());
}

std::vector<Vanel> InnerRings::clipboardVanels(const Board& board) const
{
    return m_lists.clipboard(board, history());
}

std::vector<Vanel> InnerRings::currentRingVanels() const
{
    return m_lists.current(m_host.activeBoard(), m_inner, history());
}

void InnerRings::startMove()
{
    ++*m_move;
}

// Drops the step if another move began meanwhile or this object is gone, which is why steps may
// capture `this`. A step queued at count 3 finds 4 after the next startMove and does nothing.
void InnerRings::later(std::chrono::milliseconds delay, std::function<void()> step)
{
    std::weak_ptr<int> move = m_move;
    m_scheduler.after(delay, [move, started = *m_move, step = std::move(step)] {
        const auto alive = move.lock();
        if (alive && *alive == started)
            step();
    });
}

void InnerRings::reset()
{
    startMove();
    m_inner.reset();
    m_surface.setOpenGroup(std::nullopt);
}

void InnerRings::morph(const std::optional<QUuid>& target, std::function<void()> next)
{
    const double seconds = m_surface.effectiveDuration() * collapseShare;
    // Without animation `next` runs before morph returns, so callers set their state before
    // calling it.
    if (seconds <= 0) {
        next();
        return;
    }
    m_surface.collapseInto(target, seconds);
    later(std::chrono::milliseconds(std::llround(seconds * 1000)), std::move(next));
}

void InnerRings::grow(const std::vector<Vanel>& vanels, const QUuid& from)
{
    m_host.applyOpenFrame(vanels);
    m_surface.collapseInto(from, 0);
    // The second layout waits for a later turn of the scheduler, so that the ring opens out from
    // its folded state at `from`.
    later(std::chrono::milliseconds(0), [this, vanels] { m_host.applyOpenFrame(vanels); });
}

void InnerRings::enter(const Vanel& group)
{
    const std::vector<Vanel> members = m_repository.vanelsInGroup(group.id);
    // Checked before startMove, so an empty group leaves the ring shown and its pending steps
    // alone.
    if (members.empty()) {
        m_surface.setErrorMessage(emptyGroupMessage(group));
        return;
    }
    startMove();
    m_surface.setErrorMessage(std::nullopt);
    m_inner = InnerRing::group(group);
    m_surface.setBoardName(StarterText::name(group));
    // The group is copied, because the caller's reference may be gone when the step runs.
    morph(group.id, [this, group, members] {
        m_surface.setOpenGroup(group);
        m_host.applyOpenFrame(members);
    });
}

bool InnerRings::enterClipboard()
{
    const std::vector<Vanel> items = clipboardVanels(m_host.activeBoard());
    // Nothing has changed yet when this returns false.
    if (items.empty())
        return false;
    startMove();
    m_inner = InnerRing::clipboard();
    m_surface.setBoardName(Localized::tr(QStringLiteral("Clipboard")));
    m_host.applyOpenFrame(items);
    return true;
}

void InnerRings::leave()
{
    startMove();
    // Cleared before anything else is decided, so m_inner is absent even when the ring closes
    // below; `left` remembers what to fold.
    const std::optional<InnerRing> left = std::exchange(m_inner, std::nullopt);
    const Board board = m_host.activeBoard();
    const std::vector<Vanel> vanels = ringVanels(board);
    if (vanels.empty()) {
        m_host.closeRing();
        return;
    }
    m_surface.setBoardName(board.isDefault ? std::nullopt : std::optional<QString>(StarterText::boardName(board)));
    if (left && !left->isClipboard()) {
        const QUuid from = left->groupVanel()->id;
        morph(std::nullopt, [this, vanels, from] {
            m_surface.setOpenGroup(std::nullopt);
            grow(vanels, from);
        });
        return;
    }
    // Without a group there is no vanel to fold into or grow from, so the outer ring is laid out
    // directly.
    m_host.applyOpenFrame(vanels);
}
