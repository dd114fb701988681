/*
 * Passes the controller's calls on to one ring model, which the child menu view draws, and answers
 * its questions from the same model. Besides that it prepares rings ahead of time in short timer
 * steps: names are placed first, ring by ring, and while a rehearsal is due each finished ring
 * then waits in m_unseen to have its first frame rehearsed. Placing a real ring empties both
 * queues and cancels the rehearsal. Look and diameters should be set before preparing, as the
 * preparation works from the model's current state.
 */
#include "OrvalinAppKit/Flower/VanelHostingView.h"

#include "OrvalinCore/Support/Log.h"
#include "OrvalinUI/Ring/RadialMenuView.h"
#include "OrvalinUI/Ring/RingRehearsal.h"
#include "OrvalinUI/Ring/VanelLabel.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <utility>

VanelHostingView::VanelHostingView(QWidget* parent)
    : QWidget(parent)
    , m_menu(new RadialMenuView(m_model, this))
{
    // No layout of its own: the menu view sizes itself to the model's panel,
    // and the panel's window must be free to shrink before the view follows.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // With both directions ignored, the size hint has no say in how large this widget becomes.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_menu->move(0, 0);
}

VanelHostingView::~VanelHostingView() = default;

// A rehearsal copies its look from this same model, so a change here reaches rings rehearsed later
// too.
void VanelHostingView::setLook(const Settings& settings)
{
    m_model.setBloom(settings.bloom);
    m_model.setStyle(settings.ringStyle);
    m_model.setTextScale(scale(settings.textSize));
    m_model.setVanelLabels(settings.vanelLabels);
    m_model.setShowsPreviewOnHover(settings.showsPreviewOnHover);
}

void VanelHostingView::setButtonDiameter(double diameter)
{
    m_model.setButtonDiameter(diameter);
}

void VanelHostingView::setVanelDiameter(double diameter)
{
    m_model.setVanelDiameter(diameter);
}

double VanelHostingView::buttonDiameter() const
{
    return m_model.buttonDiameter();
}

void VanelHostingView::setAnimationDuration(double seconds)
{
    m_model.setAnimationDuration(seconds);
}

double VanelHostingView::effectiveDuration() const
{
    return m_model.effectiveDuration();
}

// Empties the placed list, which leaves shownVanels() with nothing to route against. The open flag
// and the error message stay as they were.
void VanelHostingView::showButton(const QSizeF& panelSize, const QPointF& buttonPoint)
{
    m_model.setShowBlockedPill(false);
    m_model.setPanelSize(panelSize);
    m_model.setButtonPoint(buttonPoint);
    m_model.setRingCenter(buttonPoint);
    m_model.setPlaced({});
}

void VanelHostingView::setBlocked(bool blocked)
{
    m_model.setIsBlocked(blocked);
}

// The pill's text shares the model's error message, so a later setErrorMessage() replaces it, and
// hiding the pill does not clear it. The pill is switched on last, once its text, size and place
// are set.
void VanelHostingView::showBlockedPill(const QString& message, const QSizeF& panelSize,
                                       const QPointF& buttonPoint, double pillY)
{
    m_model.setErrorMessage(message);
    m_model.setPanelSize(panelSize);
    m_model.setButtonPoint(buttonPoint);
    m_model.setBlockedPillY(pillY);
    m_model.setShowBlockedPill(true);
}

void VanelHostingView::hideBlockedPill()
{
    m_model.setShowBlockedPill(false);
}

bool VanelHostingView::isBlockedPillShown() const
{
    return m_model.showBlockedPill();
}

void VanelHostingView::setBoardName(const std::optional<QString>& name)
{
    m_model.setBoardName(name);
}

void VanelHostingView::setHasSelection(bool hasSelection)
{
    m_model.setHasSelection(hasSelection);
}

void VanelHostingView::placeRing(const FlowerPlacement::RingLayout& layout, std::vector<Vanel> vanels)
{
    // The ring shown does what a rehearsal would.
    m_preparing.clear();
    // A timer may still be pending from the preparation; it finds both queues empty and ends
    // without starting another.
    m_unseen.clear();
    m_rehearsalDue = false;
    lay(m_model, layout, placedOf(layout, std::move(vanels)));
}

// Used for the shown model and for the rehearsal's own, so that both are laid out alike. Button
// and ring centre get the same point, which keeps the hub test in the middle of the ring.
void VanelHostingView::lay(RingModel& model, const FlowerPlacement::RingLayout& layout,
                           std::vector<RingModel::Placed> placed)
{
    model.setLabelWidth(VanelLabel::maximumWidth);
    model.setPanelSize(layout.frame.size());
    model.setRingCenter(layout.ringCenter);
    model.setButtonPoint(layout.ringCenter);
    model.setRingRadius(layout.radius);
    model.setRings(layout.rings);
    model.setPlaced(std::move(placed));
}

void VanelHostingView::prepareRings(const std::vector<FlowerPlacement::RingLayout>& layouts,
                                    const std::vector<Vanel>& vanels)
{
    // Asked before the queues are cleared. If preparation is under way, its pending timer goes on
    // with the new rings, and a second one would run beside it.
    const bool idle = !isPreparingRing();
    m_preparing.clear();
    m_unseen.clear();
    m_largestFrame = {};
    for (const FlowerPlacement::RingLayout& layout : layouts) {
        m_preparing.push_back({layout, placedOf(layout, vanels)});
        // Width and height grow separately: 300 by 200 and 250 by 260 give 300 by 260, a size that
        // holds each of the rings.
        m_largestFrame = m_largestFrame.expandedTo(layout.frame.size());
    }
    // Counts the names done in the front ring, so it must restart whenever that ring changes.
    m_prepared = 0;
    if (idle && !m_preparing.empty())
        QTimer::singleShot(0, this, &VanelHostingView::prepareSomeNames);
}

// One timer step of the preparation. It places names until the batch's time is up, or rehearses
// one ring when no names are left, and then books the next step if work remains.
void VanelHostingView::prepareSomeNames()
{
    if (m_preparing.empty()) {
        rehearseRing();
        return;
    }
    // A summon waits behind the batch under way: a millisecond of work,
    // however long one name takes on this machine.
    constexpr qint64 batchNanoseconds = 1'000'000;
    QElapsedTimer batch;
    batch.start();
    // The time is checked between names, so the last one may overrun: at 0.4 ms a name, three are
    // placed and the batch ends at 1.2 ms.
    while (!m_preparing.empty() && batch.nsecsElapsed() < batchNanoseconds) {
        m_model.placeNamesAhead(m_preparing.front().placed, m_prepared, 1);
        // The comparison also finishes a ring without vanels, where the count is 1 against a size
        // of 0.
        if (++m_prepared >= m_preparing.front().placed.size()) {
            // Once no rehearsal is due, a ring is dropped as soon as its names are placed.
            if (m_rehearsalDue)
                m_unseen.push_back(std::move(m_preparing.front()));
            m_preparing.erase(m_preparing.begin());
            m_prepared = 0;
        }
    }
    // The next batch comes a millisecond later: a summon key that came
    // during this one is taken in between, not only after the next one too,
    // which an event loop serves before its sockets.
    if (isPreparingRing())
        QTimer::singleShot(1, Qt::PreciseTimer, this, &VanelHostingView::prepareSomeNames);
}

// Draws the first frame of one waiting ring from a model of its own, so the ring on screen is not
// touched.
void VanelHostingView::rehearseRing()
{
    if (m_unseen.empty())
        return;
    RingModel ring;
    ring.takeLookOf(m_model);
    lay(ring, m_unseen.front().layout, std::move(m_unseen.front().placed));
    // Removed before the test for the last ring below. That test clears the due flag only when the
    // queue is empty, and does so even if no callback is set.
    m_unseen.erase(m_unseen.begin());
    QElapsedTimer rehearsal;
    rehearsal.start();
    RingRehearsal::firstFrame(ring, m_menu->findsDrawnArea());
    ++m_rehearsals;
    // After the last: the window is readied once what every rehearsal made
    // and dropped can be given back.
    if (m_unseen.empty() && std::exchange(m_rehearsalDue, false) && onRingRehearsed)
        onRingRehearsed(m_largestFrame);
    // One ring per turn of the event loop: a summon that came meanwhile is
    // served before the next. Rings prepared again meanwhile are the same
    // loop's to place first.
    if (isPreparingRing())
        QTimer::singleShot(1, Qt::PreciseTimer, this, &VanelHostingView::prepareSomeNames);
    // The time is read here, so for the last ring it includes the callback. Nanoseconds become
    // milliseconds: 2,500,000 is logged as 2.5.
    if (Log::isEnabled())
        Log::event(QStringLiteral("ring_rehearsed"), {{QStringLiteral("ms"), rehearsal.nsecsElapsed() / 1e6},
                                                      {QStringLiteral("vanels"), double(ring.placed().size())},
                                                      {QStringLiteral("w"), m_largestFrame.width()},
                                                      {QStringLiteral("h"), m_largestFrame.height()}});
}

// Pairs vanels with placements by index, and that index becomes the slot, whatever slot the vanel
// has stored. The list is taken by value because its vanels are moved out.
std::vector<RingModel::Placed> VanelHostingView::placedOf(const FlowerPlacement::RingLayout& layout,
                                                          std::vector<Vanel> vanels)
{
    std::vector<RingModel::Placed> placed;
    // The shorter list decides: 8 vanels with 6 placements give 6 placed, and the last two are
    // left out.
    const size_t count = std::min(vanels.size(), layout.placements.size());
    placed.reserve(count);
    for (size_t j = 0; j < count; ++j) {
        const RingArrangement::Placement& p = layout.placements[j];
        Vanel& v = vanels[j];
        // Copied before the vanel is moved from in the call below.
        const QUuid id = v.id;
        placed.emplace_back(id, std::move(v), layout.panelPoint(int(j)), p.angle, p.length, p.siblings, int(j),
                            p.ring);
    }
    return placed;
}

void VanelHostingView::setOpen(bool open, double)
{
    // The view animates every change over the model's own duration.
    m_model.setIsOpen(open);
}

void VanelHostingView::showChangesNow()
{
    m_menu->takeInNow();
}

void VanelHostingView::setErrorMessage(const std::optional<QString>& message)
{
    m_model.setErrorMessage(message);
}

void VanelHostingView::setExecutingVanel(const std::optional<QUuid>& id)
{
    m_model.setExecutingVanelID(id);
}

void VanelHostingView::setPeekVanel(const std::optional<Vanel>& vanel)
{
    m_model.setPeekVanel(vanel);
}

bool VanelHostingView::hasPeekVanel() const
{
    return m_model.peekVanel().has_value();
}

bool VanelHostingView::isDraggingVanel() const
{
    return m_model.draggingVanelID().has_value();
}

void VanelHostingView::setOpenGroup(const std::optional<Vanel>& group)
{
    m_model.setOpenGroup(group);
}

void VanelHostingView::collapseInto(const std::optional<QUuid>& id, double)
{
    // The view moves the kept vanel into the hub over the model's own duration.
    std::vector<RingModel::Placed> kept;
    // From A, B, C with B's id only B is kept, moved to the hub. Without an id, or with one that
    // is not placed, the list ends up empty.
    for (const RingModel::Placed& p : m_model.placed())
        if (id && p.id == *id)
            kept.push_back(m_model.atHub(p));
    m_model.setPlaced(kept);
}

// Reads the placed list without looking at the open flag, so after a collapse it returns just the
// kept vanel, at its hub position.
std::vector<RingSurface::ShownVanel> VanelHostingView::shownVanels() const
{
    std::vector<ShownVanel> shown;
    for (const RingModel::Placed& p : m_model.placed())
        shown.push_back({p.slot, p.point, p.vanel});
    return shown;
}

std::optional<int> VanelHostingView::slotAt(const QPointF& point) const
{
    return m_model.slot(point);
}

// Measured from the button's point with its current diameter, so a change to either moves the
// border between hub and ring.
bool VanelHostingView::isOnHub(const QPointF& point) const
{
    const QPointF hub = m_model.buttonPoint();
    return RadialGeometry::isOnHub({point.x(), point.y()}, {hub.x(), hub.y()}, m_model.buttonDiameter());
}

// The id alone is the drag state: while it is set isDraggingVanel() is true, and an absent id ends
// the drag. The drag point is kept apart and is not reset here.
void VanelHostingView::setDraggingVanel(const std::optional<QUuid>& id)
{
    m_model.setDraggingVanelID(id);
}

std::optional<QUuid> VanelHostingView::draggingVanelID() const
{
    return m_model.draggingVanelID();
}

void VanelHostingView::setDragPoint(const QPointF& point)
{
    m_model.setDragPoint(point);
}

void VanelHostingView::setHighlightedSlot(const std::optional<int>& slot)
{
    m_model.setHighlightedSlot(slot);
}

std::optional<int> VanelHostingView::highlightedSlot() const
{
    return m_model.highlightedSlot();
}

bool VanelHostingView::isOpen() const
{
    return m_model.isOpen();
}

QPointF VanelHostingView::ringCenter() const
{
    return m_model.ringCenter();
}

double VanelHostingView::ringRadius() const
{
    return m_model.ringRadius();
}

double VanelHostingView::vanelDiameter() const
{
    return m_model.vanelDiameter();
}
